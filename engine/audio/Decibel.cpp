/*
 * Converts between linear gain and decibels; the negated comparison sends NaN to kSilence too.
 */
#include "engine/audio/Decibel.h"

#include <cmath>

namespace engine {

float Decibel::FromLinear(float linear) {
    if (!(linear > 0.0f)) return kSilence;
    return 20.0f * std::log10(linear);
}

float Decibel::ToLinear(float decibels) {
    return std::pow(10.0f, decibels / 20.0f);
}

}  // namespace engine
