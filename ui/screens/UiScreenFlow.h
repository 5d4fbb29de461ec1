#pragma once

#include <functional>
#include <string>

#include "framework/remote/GameRemoteAdConfig.h"

namespace GameFlows::Main::UI {

// How the end-of-level and pause screens leave: through an interstitial when the remote flag
// asks for one, directly otherwise (a flag that is off must never leave the player stuck), and
// back to the screen the mode came from.
class UiScreenFlow {
  public:
    static constexpr const char* kLogNoModeHome = "UiScreenFlow: no daily-challenge screen, going home";

    // The current advertising row, or the row's defaults before the remote records are loaded.
    static const MyManager::GameRemote::GameRemoteAdConfig& AdConfig();

    // With `ask` the continuation is the interstitial's close action (it runs whether or not an
    // ad shows); without, it runs at once.
    static void Leave(bool ask, const std::string& placement, const std::function<void()>& next);
    // Normal mode: the home screen; daily challenge: the daily-challenge screen (the home screen
    // while that one is missing); both clear the level once the current screen has closed.
    // Other modes: nothing.
    static void SwitchToModeHome();
    // A free-coin ad has paid: counts it on the shared free-coin counter, grants the coins and
    // shows them in the reward pop-up when it is there.
    static void PayFreeCoins(int amount);
};

}  // namespace GameFlows::Main::UI
