#pragma once

#include <memory>

#include "engine/audio/AudioSource.h"

namespace engine {

class OpenAlContext;

// A source that sounds through one OpenAL source.
class OpenAlAudioSource : public AudioSource {
  public:
    OpenAlAudioSource(std::shared_ptr<AudioHub> hub, std::shared_ptr<OpenAlContext> context, unsigned int id);
    ~OpenAlAudioSource() override;

  protected:
    void StartVoice() override;
    void PauseVoice() override;
    void ResumeVoice() override;
    void StopVoice() override;
    bool AdvanceVoice(double dt) override;
    double VoicePosition() const override;
    void ClipChanged() override;
    void SettingsChanged() override;

  private:
    std::shared_ptr<OpenAlContext> context_;
    unsigned int id_;
    // What OpenAL was last told, so a frame's refresh sends only changes.
    float gain_ = -1;
    float pitch_ = -1;
    float pan_ = -2;
    int loop_ = -1;
};

}  // namespace engine
