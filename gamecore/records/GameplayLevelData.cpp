#include "gamecore/records/GameplayLevelData.h"

namespace MyManager::Gameplay {}  // namespace MyManager::Gameplay
