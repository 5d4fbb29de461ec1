#include "gamecore/themes/ThemeTypeElementData.h"

void ThemeTypeElementData::WriteJson(MyManager::DataSystem::JsonFieldWriter& w) const {
    w.Write("isUnlock", isUnlock);
    w.Write("adsCount", adsCount);
}

void ThemeTypeElementData::ReadJson(const MyManager::DataSystem::JsonFieldReader& r) {
    r.Read("isUnlock", isUnlock);
    r.Read("adsCount", adsCount);
}
