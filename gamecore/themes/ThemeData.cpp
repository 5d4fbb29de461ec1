/*
 * Reaches the player's theme record through the theme manager.
 */
#include "gamecore/themes/ThemeData.h"

#include "gamecore/themes/ThemeManager.h"

ThemeData* ThemeData::Instance() {
    ThemeManager* manager = ThemeManager::Instance();
    return manager ? manager->ThemeData() : nullptr;
}
