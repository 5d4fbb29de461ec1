#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene2d/Sprite.h"
#include "gamecore/themes/BackgroundFxType.h"
#include "gamecore/themes/IThemeInfo.h"
#include "gamecore/themes/TapFxType.h"

// One background theme: its shop entry, its ambient effect and tap effect. The picture is
// named after the shop icon.
class ThemeBgInfo : public IThemeInfo {
  public:
    std::string themeName;
    engine::SpritePtr shopIcon;
    BackgroundFxType backgroundFXType = BackgroundFxType::None;
    ::TapFxType tapFxType = ::TapFxType::Leaf;
    ThemePurchaseType themePurchaseType = ThemePurchaseType::Free;
    int themePurchaseCost = 0;
    std::string themePurchaseDescription;
    // The shop icon's name ("bg_meadow") and the picture named after it.
    std::string shopIconName;
    std::string picturePath;

    const std::string& ThemeName() const override { return themeName; }
    const engine::SpritePtr& IconSpr() const override { return shopIcon; }
    ThemePurchaseType GetThemePurchaseType() const override { return themePurchaseType; }
    int ThemePurchaseCost() const override { return themePurchaseCost; }
    const std::string& ThemePurchaseDescription() const override { return themePurchaseDescription; }
    BackgroundFxType BackgroundFXType() const { return backgroundFXType; }
    ::TapFxType TapFxType() const { return tapFxType; }

    // Reads the background list ("data/backgrounds.json"); a missing or malformed file is logged
    // and gives an empty list, a bad entry an empty slot.
    static std::vector<std::shared_ptr<ThemeBgInfo>> LoadAll(const std::string& path = kDefaultPath);

    static constexpr const char* kDefaultPath = "data/backgrounds.json";
    static constexpr const char* kPictureFolder = "Themes BG/";
};
