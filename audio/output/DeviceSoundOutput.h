#pragma once

#include <memory>

#include "audio/output/SoundOutput.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"

namespace MyManager::GameElements::AudioSystem {

// A voice's engine source on the audio device. Volume, pitch, loop, pan and the mixer group reach
// the device; the bypass and positional settings have no meaning for its flat output.
class DeviceSoundOutput : public SoundOutput {
  public:
    DeviceSoundOutput(std::unique_ptr<engine::AudioSource> source, engine::AudioMixer& mixer);

    void Play() override;
    void PlayDelayed(double seconds) override;
    void Pause() override { source_->Pause(); }
    void UnPause() override { source_->UnPause(); }
    void Stop() override { source_->Stop(); }
    bool IsPlaying() const override { return source_->IsPlaying(); }

    const engine::AudioSource& EngineSource() const { return *source_; }

  protected:
    void SettingsChanged() override;
    void ClipChanged() override;

  private:
    std::unique_ptr<engine::AudioSource> source_;
    engine::AudioMixer& mixer_;
};

}  // namespace MyManager::GameElements::AudioSystem
