/*
 * Converts linear volumes to decibels and writes them to the mixer's exposed parameters, at once
 * or frame by frame. ieFades holds one routine id per group, and each fade method stops the
 * group's running fade first, so that two fades do not write the same parameter. The slots are
 * created in LateAwake; fades asked for earlier are ignored. Set_Volume does not stop a fade, so
 * the next fade step overwrites its value.
 */
#include "audio/mixer/AudioMixerManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "audio/output/SoundEngine.h"
#include "engine/core/Time.h"

namespace MyManager::GameElements::AudioSystem::MixerSystem {
namespace {
// A finite floor for volume 0, whose logarithm would be minus infinity. It reads back as about
// 0.00000006, not exactly 0.
constexpr float kSilenceDb = -144.0f;

size_t Slot(AudioMixerGroupType type) {
    return static_cast<size_t>(type);
}
bool InRange(AudioMixerGroupType type) {
    const int i = static_cast<int>(type);
    // Tested before Slot is used, since a negative value cast to size_t would become a huge index.
    return i >= 0 && i < kAudioMixerGroupCount;
}
}  // namespace

void AudioMixerManager::LateAwake() {
    ieFades.assign(kAudioMixerGroupCount, 0);
}

void AudioMixerManager::Start() {
    SetInitialized(true);
}

SoundMixer* AudioMixerManager::Mixer() const {
    // The editor-set mixer wins; otherwise the engine is asked on every call, so a change of
    // current engine is followed.
    if (audioMixer) return audioMixer;
    SoundEngine* engine = SoundEngine::Current();
    return engine ? &engine->Mixer() : nullptr;
}

void AudioMixerManager::Set_Volume(AudioMixerGroupType type, float volume) {
    SoundMixer* mixer = Mixer();
    if (!mixer || !InRange(type)) return;
    const float v = std::clamp(volume, 0.0f, 1.0f);
    // Volume 1 gives 0 dB and 0.5 gives about -6 dB.
    const float db = v == 0.0f ? kSilenceDb : 20.0f * std::log10(v);
    mixer->SetFloat(ParameterName(type), db);
}

float AudioMixerManager::Get_Volume(AudioMixerGroupType type) const {
    SoundMixer* mixer = Mixer();
    float db = 0;
    // Without a mixer, a valid group or a readable parameter, db stays 0 and the result is 1, full
    // volume. -20 dB reads as 0.1, and anything above 0 dB is clamped to 1.
    if (mixer && InRange(type) && !mixer->GetFloat(ParameterName(type), db)) db = 0;
    return std::clamp(std::pow(10.0f, db / 20.0f), 0.0f, 1.0f);
}

void AudioMixerManager::Clear_Volume(AudioMixerGroupType type) {
    SoundMixer* mixer = Mixer();
    if (mixer && InRange(type)) mixer->ClearFloat(ParameterName(type));
}

void AudioMixerManager::StopFade(AudioMixerGroupType type) {
    if (!InRange(type) || ieFades.size() <= Slot(type)) return;
    // The slot is cleared here because a stopped routine does not reach its own last line, which
    // would do it.
    if (int id = std::exchange(ieFades[Slot(type)], 0)) StopCoroutine(id);
}

void AudioMixerManager::FadeTo(AudioMixerGroupType type, float volume, float duration, bool unscaleTime) {
    StopFade(type);
    // Read after the old fade has stopped, so the new one carries on from the level reached.
    StartFade(type, Get_Volume(type), volume, duration, unscaleTime);
}

void AudioMixerManager::FadeIn(AudioMixerGroupType type, float duration, bool unscaleTime) {
    StopFade(type);
    // Starts from 0 whatever the current volume is, so a group that is already audible drops
    // first.
    StartFade(type, 0, 1, duration, unscaleTime);
}

void AudioMixerManager::FadeOut(AudioMixerGroupType type, float duration, bool unscaleTime) {
    StopFade(type);
    StartFade(type, Get_Volume(type), 0, duration, unscaleTime);
}

void AudioMixerManager::StartFade(AudioMixerGroupType type, float start, float target, float duration,
                                  bool unscaleTime) {
    if (!InRange(type) || ieFades.size() <= Slot(type)) return;
    const int id = StartCoroutine(IEFade(type, start, target, duration, unscaleTime));
    ieFades[Slot(type)] = id;
}

engine::Task<void> AudioMixerManager::IEFade(AudioMixerGroupType type, float start, float target,
                                             float duration, bool unscaleTime) {
    float remaining = duration;
    while (remaining > 0) {
        const float step = unscaleTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
        remaining = std::max(0.0f, remaining - step);
        // Linear in volume, not in decibels. Fading 1 to 0 over 2 seconds, a first step of 0.5
        // leaves 1.5 and sets 0.75. The clamp of remaining to 0 makes the last step land on the
        // target, and the loop condition keeps duration above 0 for the division.
        Set_Volume(type, start + (target - start) * (1 - remaining / duration));
        co_await engine::NextFrame();
    }
    ieFades[Slot(type)] = 0;
}

}  // namespace MyManager::GameElements::AudioSystem::MixerSystem
