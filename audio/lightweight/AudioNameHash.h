#pragma once

#include <cstdint>
#include <string_view>

namespace MyManager::GameElements::AudioSystem::LightweightSystem {

// The id of a sound, sound table or bus: a hash of its name's UTF-16 code units. Stored ids were
// made by the authoring tools with the same hash, so names and ids agree.
class AudioNameHash {
  public:
    // The name is UTF-8; malformed bytes count as U+FFFD, and a NUL unit ends the name.
    static int32_t Compute(std::string_view name);
};

}  // namespace MyManager::GameElements::AudioSystem::LightweightSystem
