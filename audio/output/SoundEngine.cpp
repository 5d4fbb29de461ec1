/*
 * Keeps one process-wide, non-owning engine pointer, null until set; whoever installs an engine
 * must remove it before destroying it.
 */
#include "audio/output/SoundEngine.h"

namespace MyManager::GameElements::AudioSystem {
namespace {
SoundEngine* g_current = nullptr;
}

SoundEngine* SoundEngine::Current() {
    return g_current;
}

void SoundEngine::SetCurrent(SoundEngine* engine) {
    g_current = engine;
}

}  // namespace MyManager::GameElements::AudioSystem
