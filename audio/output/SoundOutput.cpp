/*
 * Stores a source's settings and tells the backend about changes through virtual hooks, which run
 * after the new value is stored so that they can read it back through the getters.
 */
#include "audio/output/SoundOutput.h"

#include <utility>

namespace MyManager::GameElements::AudioSystem {

void SoundOutput::SetEnabled(bool value) {
    if (enabled_ == value) return;
    // Stop comes before the flag changes, so the backend still sees the source as enabled while
    // stopping.
    if (!value) Stop();
    enabled_ = value;
    EnabledChanged();
}

void SoundOutput::SetClip(SoundClipPtr clip) {
    // Setting the same clip object again does not interrupt playback.
    if (clip_ == clip) return;
    Stop();
    clip_ = std::move(clip);
    ClipChanged();
}

void SoundOutput::SetOutputGroup(const std::string& group) {
    outputGroup_ = group;
    SettingsChanged();
}

// Each use defines one setter: (Volume, float, volume_) gives SetVolume(float). Values are stored
// as given, and the hook runs even when the value is the same.
#define ZORVIK_SOUND_SETTER(Name, Type, member) \
    void SoundOutput::Set##Name(Type value) {   \
        member = value;                         \
        SettingsChanged();                      \
    }

ZORVIK_SOUND_SETTER(Loop, bool, loop_)
ZORVIK_SOUND_SETTER(Volume, float, volume_)
ZORVIK_SOUND_SETTER(Pitch, float, pitch_)
ZORVIK_SOUND_SETTER(BypassEffects, bool, bypassEffects_)
ZORVIK_SOUND_SETTER(BypassListenerEffects, bool, bypassListenerEffects_)
ZORVIK_SOUND_SETTER(BypassReverbZones, bool, bypassReverbZones_)
ZORVIK_SOUND_SETTER(StereoPan, float, stereoPan_)
ZORVIK_SOUND_SETTER(SpatialBlend, float, spatialBlend_)
ZORVIK_SOUND_SETTER(ReverbZoneMix, float, reverbZoneMix_)
ZORVIK_SOUND_SETTER(DopplerLevel, float, dopplerLevel_)
ZORVIK_SOUND_SETTER(Spread, float, spread_)
ZORVIK_SOUND_SETTER(RolloffMode, AudioRolloffMode, rolloffMode_)
ZORVIK_SOUND_SETTER(MinDistance, float, minDistance_)
ZORVIK_SOUND_SETTER(MaxDistance, float, maxDistance_)

#undef ZORVIK_SOUND_SETTER

}  // namespace MyManager::GameElements::AudioSystem
