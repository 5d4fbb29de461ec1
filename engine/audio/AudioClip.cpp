/*
 * Builds a clip that starts Unloaded and holds no sound data.
 */
#include "engine/audio/AudioClip.h"

namespace engine {

AudioClip::AudioClip(std::string name, std::string path) : name_(std::move(name)), path_(std::move(path)) {}

}  // namespace engine
