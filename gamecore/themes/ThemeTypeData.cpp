#include "gamecore/themes/ThemeTypeData.h"

void ThemeTypeData::WriteJson(MyManager::DataSystem::JsonFieldWriter& w) const {
    w.Write("currentTheme", currentTheme);
    w.Write("selectedTheme", selectedTheme);
    w.Write("totalAdsCount", totalAdsCount);
    w.Write("themeTypeElementDatas", themeTypeElementDatas);
}

void ThemeTypeData::ReadJson(const MyManager::DataSystem::JsonFieldReader& r) {
    r.Read("currentTheme", currentTheme);
    r.Read("selectedTheme", selectedTheme);
    r.Read("totalAdsCount", totalAdsCount);
    r.Read("themeTypeElementDatas", themeTypeElementDatas);
}
