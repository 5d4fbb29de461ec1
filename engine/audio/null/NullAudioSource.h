#pragma once

#include <memory>

#include "engine/audio/AudioSource.h"

namespace engine {

// A source that only counts: position moves by dt x pitch, wraps when looping, ends at the clip's end.
class NullAudioSource : public AudioSource {
  public:
    explicit NullAudioSource(std::shared_ptr<AudioHub> hub) : AudioSource(std::move(hub)) {}

  protected:
    void StartVoice() override { position_ = 0; }
    void PauseVoice() override {}
    void ResumeVoice() override {}
    void StopVoice() override { position_ = 0; }
    bool AdvanceVoice(double dt) override;
    double VoicePosition() const override { return position_; }

  private:
    double position_ = 0;
};

}  // namespace engine
