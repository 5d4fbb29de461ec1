#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "framework/core/DontDestroySingletonAbstract.h"

namespace MyManager::GameElements::AudioSystem {

// Drives the mixer from the player's sound settings, and silences and pauses every sound while the
// application is in the background. Lives for the whole run.
class AudioManager : public DontDestroySingletonAbstract<AudioManager> {
  public:
    // Editor-set: silence the game while it is in the background.
    bool enableDisableAudioWhenFocus = true;

    bool IsDisableAudioWhenFocus() const { return isDisableAudioWhenFocus; }

    // Subscribes to the settings events and sets the mixer from the settings, once.
    void LateStart() override;
    void Start() override;
    void OnApplicationFocus(bool focus) override;
    void OnApplicationQuit() override { SetIsQuitting(true); }

  protected:
    void LateAwake() override;

  private:
    static bool SettingsReady();
    engine::Task<void> TLateStartWhenReady();

    bool isDisableAudioWhenFocus = false;
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace MyManager::GameElements::AudioSystem
