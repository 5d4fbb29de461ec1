#pragma once

#include <vector>

#include "framework/data/RecordFields.h"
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

    template <class Self, class F>
    static void Fields(Self& self, F&& field) {
        field("currentTheme", self.currentTheme);
        field("selectedTheme", self.selectedTheme);
        field("totalAdsCount", self.totalAdsCount);
        field("themeTypeElementDatas", self.themeTypeElementDatas);
    }
};
