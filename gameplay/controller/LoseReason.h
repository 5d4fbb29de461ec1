/*
 * Tells why a level was lost, with None for no reason.
 */
#pragma once

namespace MyManager::Gameplay {

enum class LoseReason { None = 0, NoSpace = 1, TimeOut = 2 };

}  // namespace MyManager::Gameplay
