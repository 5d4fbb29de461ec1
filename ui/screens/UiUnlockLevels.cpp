/*
 * Reads four unlock levels from PlayerPrefs, passing each key's own default for when nothing is
 * stored.
 */
#include "ui/screens/UiUnlockLevels.h"

#include "engine/core/PlayerPrefs.h"

namespace GameFlows::Main::UI {

int UiUnlockLevels::DailyChallengeUnlockIconLevel() {
    return engine::PlayerPrefs::GetInt(kDailyChallengeUnlockIconLevel, kDefaultDailyChallengeUnlockIconLevel);
}

// With nothing stored this gives 50 while the icon level above gives 6, so the two must not be
// interchanged.
int UiUnlockLevels::DailyChallengeUnlockLevel() {
    return engine::PlayerPrefs::GetInt(kDailyChallengeUnlockLevel, kDefaultDailyChallengeUnlockLevel);
}

int UiUnlockLevels::ThemeUnlockIconLevel() {
    return engine::PlayerPrefs::GetInt(kThemeUnlockIconLevel, kDefaultThemeUnlockIconLevel);
}

int UiUnlockLevels::ThemeUnlockLevel() {
    return engine::PlayerPrefs::GetInt(kThemeUnlockLevel, kDefaultThemeUnlockLevel);
}

}  // namespace GameFlows::Main::UI
