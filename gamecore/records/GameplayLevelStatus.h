#pragma once

namespace MyManager::Gameplay {

// Saved as its number; only ever raised.
enum class GameplayLevelStatus { Lock = 0, Unlock = 1, Skip = 2, Completed = 3 };

}  // namespace MyManager::Gameplay
