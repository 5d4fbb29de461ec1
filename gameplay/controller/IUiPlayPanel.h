#pragma once

namespace Gameplays::Zorvik {

// What a level asks of the play screen: the countdown bar and the pet offer. The screen
// implements it and installs a provider on the level controller; no provider, no screen.
class IUiPlayPanel {
  public:
    virtual ~IUiPlayPanel() = default;
    virtual void ActiveTime(bool active) = 0;
    virtual void SetMaxTime(float maxTime) = 0;
    virtual void SetTime(float time) = 0;
    // True when a pet offer is now shown.
    virtual bool ActivePet() = 0;
};

}  // namespace Gameplays::Zorvik
