#pragma once

#include "engine/core/Event.h"

// Placeholder of the application manager: only the events and the test switch the player record and
// the finance manager use. The start-up issue completes it (start-up, focus handling, saving, quitting).
class GameManager {
  public:
    // Raised when the application loses focus.
    inline static engine::Event<> OnAppFocus_False;
    // Raised by every save of the game's data.
    inline static engine::Event<> OnSaveGameDatas;

    // The authors' test switch. Only test-mode builds ever read it.
    static bool EnableTestMode() { return enableTestMode; }
    static void SetEnableTestMode(bool value) { enableTestMode = value; }

  private:
    inline static bool enableTestMode = false;
};
