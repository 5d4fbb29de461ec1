/*
 * Multiplies linear gains up the parent chain, which adds their decibels: -6 dB under a parent at
 * -14 dB gives -20 dB, or 0.1.
 */
#include "engine/audio/MixerGroup.h"

#include "engine/audio/Decibel.h"

namespace engine {

MixerGroup::MixerGroup(std::string name, MixerGroup* parent, float volumeDb)
    : name_(std::move(name)), parent_(parent), defaultDb_(volumeDb) {}

float MixerGroup::Gain() const {
    float gain = 1.0f;
    for (const MixerGroup* group = this; group; group = group->parent_)
        gain *= Decibel::ToLinear(group->VolumeDb());
    return gain;
}

}  // namespace engine
