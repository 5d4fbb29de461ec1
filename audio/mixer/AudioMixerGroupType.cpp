/*
 * Gives each group its name, from which AudioMixerManager builds the exposed parameter, for
 * example "BGM_Volume".
 */
#include "audio/mixer/AudioMixerGroupType.h"

namespace MyManager::GameElements::AudioSystem::MixerSystem {

std::string AudioMixerGroupName(AudioMixerGroupType type) {
    // There is no default case, so compilers can warn about an enumerator without a name; values
    // outside the enumeration fall through to the empty string.
    switch (type) {
        case AudioMixerGroupType::Master:
            return "Master";
        case AudioMixerGroupType::BGM:
            return "BGM";
        case AudioMixerGroupType::Ambient:
            return "Ambient";
        case AudioMixerGroupType::SFX:
            return "SFX";
        case AudioMixerGroupType::UI:
            return "UI";
        case AudioMixerGroupType::Voice:
            return "Voice";
    }
    return {};
}

}  // namespace MyManager::GameElements::AudioSystem::MixerSystem
