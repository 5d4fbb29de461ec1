#pragma once

namespace Gameplays::Zorvik {

// What a level asks of the play screen: the countdown bar, the pet offer and the room its
// top bar leaves for the board. The screen
// implements it and installs a provider on the level controller; no provider, no screen.
class IUiPlayPanel {
  public:
    virtual ~IUiPlayPanel() = default;
    virtual void ActiveTime(bool active) = 0;
    virtual void SetMaxTime(float maxTime) = 0;
    virtual void SetTime(float time) = 0;
    // True when a pet offer is now shown.
    virtual bool ActivePet() = 0;
    // How far the screen's top bar reaches down from the canvas's top (canvas units); the
    // board is laid out below it.
    virtual float BoardTopInset() const { return 0; }
};

}  // namespace Gameplays::Zorvik
