#include "gamecore/records/GameplayDataAbstract.h"

namespace MyManager::Gameplay {}  // namespace MyManager::Gameplay
