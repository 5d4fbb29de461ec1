#include "gamecore/themes/ThemeData.h"

#include "gamecore/themes/ThemeManager.h"

ThemeData* ThemeData::Instance() {
    ThemeManager* manager = ThemeManager::Instance();
    return manager ? manager->ThemeData() : nullptr;
}

void ThemeData::WriteJson(MyManager::DataSystem::JsonFieldWriter& w) const {
    w.Write("isUnlock", isUnlock);
    w.Write("themeBGData", themeBGData);
    w.Write("themeIconData", themeIconData);
}

void ThemeData::ReadJson(const MyManager::DataSystem::JsonFieldReader& r) {
    r.Read("isUnlock", isUnlock);
    r.Read("themeBGData", themeBGData);
    r.Read("themeIconData", themeIconData);
}
