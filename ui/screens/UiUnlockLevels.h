#pragma once

namespace GameFlows::Main::UI {

// The levels from which the daily challenge and the themes open (and their buttons show during
// the first launch), read from the preference store the remote configuration writes. One
// default per key, so the home and win screens never disagree about when a feature opens.
class UiUnlockLevels {
  public:
    static constexpr const char* kDailyChallengeUnlockIconLevel = "DailyChallenge_UnlockIconLevel";
    static constexpr const char* kDailyChallengeUnlockLevel = "DailyChallenge_UnlockLevel";
    static constexpr const char* kThemeUnlockIconLevel = "Theme_UnlockIconLevel";
    static constexpr const char* kThemeUnlockLevel = "Theme_UnlockLevel";
    static constexpr int kDefaultDailyChallengeUnlockIconLevel = 6;
    static constexpr int kDefaultDailyChallengeUnlockLevel = 50;
    static constexpr int kDefaultThemeUnlockIconLevel = 6;
    static constexpr int kDefaultThemeUnlockLevel = 6;

    static int DailyChallengeUnlockIconLevel();
    static int DailyChallengeUnlockLevel();
    static int ThemeUnlockIconLevel();
    static int ThemeUnlockLevel();
};

}  // namespace GameFlows::Main::UI
