#include "platform/haptics/Haptics.h"

namespace platform {
namespace {
bool g_enabled = true;
}

void Haptics::Play(HapticType type) {
    if (g_enabled) played().Invoke(type);
}

void Haptics::SetEnabled(bool enabled) {
    g_enabled = enabled;
}

bool Haptics::IsEnabled() {
    return g_enabled;
}

engine::Event<HapticType>& Haptics::played() {
    static engine::Event<HapticType> event;
    return event;
}

}  // namespace platform
