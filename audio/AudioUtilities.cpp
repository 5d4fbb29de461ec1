/*
 * Converts volumes between the linear and the decibel scale.
 */
#include "audio/AudioUtilities.h"

#include <cmath>

namespace MyManager::GameElements::AudioSystem {

float AudioUtilities::LinearToDecibel(float linear) {
    // 0.5 gives about -6.02. Zero is split off because its logarithm is minus infinity.
    return linear != 0 ? 20.0f * std::log10(linear) : -144.0f;
}

float AudioUtilities::DecibelToLinear(float decibels) {
    return std::pow(10.0f, decibels / 20.0f);
}

}  // namespace MyManager::GameElements::AudioSystem
