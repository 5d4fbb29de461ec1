/*
 * Mirrors a voice's stored settings and clip onto an engine source it owns; the base class setters
 * call the change hooks here, which push the values on.
 */
#include "audio/output/DeviceSoundOutput.h"

#include <utility>

#include "audio/output/DeviceSoundClip.h"

namespace MyManager::GameElements::AudioSystem {

DeviceSoundOutput::DeviceSoundOutput(std::unique_ptr<engine::AudioSource> source, engine::AudioMixer& mixer)
    : source_(std::move(source)), mixer_(mixer) {
    // Gives the new source the base defaults, such as volume 1, before any setter runs.
    SettingsChanged();
}

void DeviceSoundOutput::Play() {
    if (Enabled()) source_->Play();
}

void DeviceSoundOutput::PlayDelayed(double seconds) {
    if (Enabled()) source_->PlayDelayed(seconds);
}

void DeviceSoundOutput::SettingsChanged() {
    source_->SetVolume(Volume());
    source_->SetPitch(Pitch());
    source_->SetLoop(Loop());
    source_->SetStereoPan(StereoPan());
    source_->SetGroup(OutputGroup().empty() ? nullptr : mixer_.FindGroup(OutputGroup()));
}

void DeviceSoundOutput::ClipChanged() {
    // A null clip, or one of another backend's type, fails the cast and clears the source's clip.
    const auto* clip = dynamic_cast<const DeviceSoundClip*>(Clip().get());
    source_->SetClip(clip ? clip->EngineClip() : nullptr);
}

}  // namespace MyManager::GameElements::AudioSystem
