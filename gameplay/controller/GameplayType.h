#pragma once

namespace MyManager::Gameplay {

// Only None, Normal and DailyChallenged are played.
enum class GameplayType {
    None = -1,
    Normal = 0,
    DailyChallenged = 1,
    Challenged2 = 2,
    Challenged3 = 3,
    Challenged4 = 4
};

}  // namespace MyManager::Gameplay
