#include "gamecore/themes/ThemeManager.h"

#include "gamecore/GameCoreData.h"

void ThemeManager::LateStart() {
    themeData = GameCoreData::TakeSubRecord(&GameCoreData::themeData);
    if (!themeData->themeBGData) themeData->themeBGData = std::make_unique<ThemeTypeData>();
    if (!themeData->themeIconData) themeData->themeIconData = std::make_unique<ThemeTypeData>();
    isInitialized = true;
}
