#pragma once

#include <memory>

#include "framework/data/RecordFields.h"
#include "gamecore/themes/ThemeTypeData.h"

// Themes inside the player record: whether the feature is open, and the background and icon kinds.
class ThemeData {
  public:
    bool isUnlock = false;
    std::unique_ptr<ThemeTypeData> themeBGData;
    std::unique_ptr<ThemeTypeData> themeIconData;

    bool IsUnlock() const { return isUnlock; }
    void SetIsUnlock(bool v) { isUnlock = v; }
    ThemeTypeData* ThemeBGData() const { return themeBGData.get(); }
    ThemeTypeData* ThemeIconData() const { return themeIconData.get(); }

    // The record held by the theme manager; none without one.
    static ThemeData* Instance();

    template <class Self, class F>
    static void Fields(Self& self, F&& field) {
        field("isUnlock", self.isUnlock);
        field("themeBGData", self.themeBGData);
        field("themeIconData", self.themeIconData);
    }
};
