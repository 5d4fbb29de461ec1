#pragma once

#include <vector>

#include "framework/data/JsonFieldReader.h"
#include "framework/data/JsonFieldWriter.h"
#include "gamecore/themes/ThemeTypeElementData.h"

// One kind of theme (backgrounds or tile icons): the theme in use, the one selected on the theme
// screen, and one entry per theme of the kind's list.
class ThemeTypeData {
  public:
    int currentTheme = 0;
    int selectedTheme = 0;
    int totalAdsCount = 0;
    std::vector<ThemeTypeElementData> themeTypeElementDatas;

    int CurrentTheme() const { return currentTheme; }
    void SetCurrentTheme(int v) { currentTheme = v; }
    int SelectedTheme() const { return selectedTheme; }
    void SetSelectedTheme(int v) { selectedTheme = v; }
    int TotalAdsCount() const { return totalAdsCount; }
    void SetTotalAdsCount(int v) { totalAdsCount = v; }
    std::vector<ThemeTypeElementData>& ThemeTypeElementDatas() { return themeTypeElementDatas; }

    void WriteJson(MyManager::DataSystem::JsonFieldWriter& w) const;
    void ReadJson(const MyManager::DataSystem::JsonFieldReader& r);
};
