#pragma once

#include <string>
#include <vector>

#include "engine/scene2d/Sprite.h"
#include "gamecore/themes/ThemePurchaseType.h"

namespace Gameplays::Zorvik {

// One icon theme: its shop entry and the tile icons, in type order before the per-run shuffle.
// Lives with the player's theme data so the theme manager can hold the list.
class ThemeIconInfo {
  public:
    std::string themeName;
    engine::SpritePtr iconSpr;
    ThemePurchaseType themePurchaseType = ThemePurchaseType::Free;
    int themePurchaseCost = 0;
    std::string themePurchaseDescription;
    std::vector<engine::SpritePtr> iconThemes;

    const std::string& ThemeName() const { return themeName; }
    const engine::SpritePtr& IconSpr() const { return iconSpr; }
    ThemePurchaseType GetThemePurchaseType() const { return themePurchaseType; }
    int ThemePurchaseCost() const { return themePurchaseCost; }
    const std::string& ThemePurchaseDescription() const { return themePurchaseDescription; }
    const std::vector<engine::SpritePtr>& IconThemes() const { return iconThemes; }

    // Reads the theme list ("data/theme_icons.json"); a missing or malformed file is logged and
    // gives what could be read.
    static std::vector<ThemeIconInfo> LoadAll(const std::string& path = kDefaultPath);

    static constexpr const char* kDefaultPath = "data/theme_icons.json";
    static constexpr const char* kLogMissing = "Theme icon list not found: ";
    static constexpr const char* kLogMalformed = "Theme icon list unreadable: ";
};

}  // namespace Gameplays::Zorvik
