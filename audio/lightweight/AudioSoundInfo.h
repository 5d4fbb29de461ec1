#pragma once

#include <string>
#include <vector>

#include "audio/output/SoundClip.h"
#include "audio/output/SoundOutput.h"
#include "engine/math/Color.h"
#include "engine/math/Vec.h"

namespace MyManager::GameElements::AudioSystem::LightweightSystem {

// One sound entry of a sound table: which clip or clips, how loud, how high, how late, on which
// bus, and which of the bus's output settings it overrides. The public fields are its saved form.
struct AudioSoundInfo {
    std::string busName;
    int busId = 0;
    std::string soundName;
    int soundId = 0;
    bool edit = false;  // authoring state only

    bool randomizeClip = false;
    SoundClipPtr audioClip;
    std::vector<SoundClipPtr> audioClips;
    bool loop = false;

    bool randomizeVolume = false;
    engine::Vec2 volumeRange{0, 1};
    float volume = 1;
    bool randomizePitch = false;
    engine::Vec2 pitchRange{0, 1};
    float pitch = 1;
    bool randomizeDelay = false;
    engine::Vec2 delayRange{0, 1};
    float delay = 0;

    // group 1: output
    bool overrideOutput = false;
    std::string audioMixerGroup;
    // group 2: bypass
    bool overrideByPass = false;
    bool byPassEffects = false;
    bool byPassListenerEffects = false;
    bool byPassReverbZones = false;
    // group 3: panning
    bool overrideMode = false;
    float stereoPan = 0;
    float spatialBlend = 0;
    float reverbZoneMix = 1;
    // group 4: positional
    bool override3D = false;
    float dopplerLevel = 1;
    float spread = 1;
    AudioRolloffMode audioRolloffMode = AudioRolloffMode::Logarithmic;
    float minDistance = 1;
    float maxDistance = 500;

    // Authoring operations.
    void Edit() { edit = !edit; }
    engine::Color EditColor() const;
    void StartEdit() { edit = false; }
    void OnValueChange_Bus();
    void OnValueChange_Name();
};

}  // namespace MyManager::GameElements::AudioSystem::LightweightSystem
