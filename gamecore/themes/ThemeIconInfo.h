#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene2d/Sprite.h"
#include "gamecore/themes/IThemeInfo.h"

namespace Gameplays::Zorvik {

// One icon theme: its shop entry and the tile icons, in type order before the per-run shuffle.
// Lives with the player's theme data so the theme manager can hold the list.
class ThemeIconInfo : public IThemeInfo {
  public:
    std::string themeName;
    engine::SpritePtr iconSpr;
    ThemePurchaseType themePurchaseType = ThemePurchaseType::Free;
    int themePurchaseCost = 0;
    std::string themePurchaseDescription;
    std::vector<engine::SpritePtr> iconThemes;

    const std::string& ThemeName() const override { return themeName; }
    const engine::SpritePtr& IconSpr() const override { return iconSpr; }
    ThemePurchaseType GetThemePurchaseType() const override { return themePurchaseType; }
    int ThemePurchaseCost() const override { return themePurchaseCost; }
    const std::string& ThemePurchaseDescription() const override { return themePurchaseDescription; }
    const std::vector<engine::SpritePtr>& IconThemes() const { return iconThemes; }

    // Reads the theme list ("data/theme_icons.json"); a missing or malformed file is logged and
    // gives an empty list, a bad entry an empty slot.
    static std::vector<std::shared_ptr<ThemeIconInfo>> LoadAll(const std::string& path = kDefaultPath);

    static constexpr const char* kDefaultPath = "data/theme_icons.json";
};

}  // namespace Gameplays::Zorvik
