#pragma once

#include <string>

#include "engine/scene2d/Sprite.h"
#include "gamecore/themes/ThemePurchaseType.h"

// What the theme screen shows and sells of a theme, background or icon set alike.
class IThemeInfo {
  public:
    virtual ~IThemeInfo() = default;
    virtual const std::string& ThemeName() const = 0;
    virtual const engine::SpritePtr& IconSpr() const = 0;
    virtual ThemePurchaseType GetThemePurchaseType() const = 0;
    // The coin price of a Coin theme.
    virtual int ThemePurchaseCost() const = 0;
    // The store product of an Iap theme; the shown text of a Special one.
    virtual const std::string& ThemePurchaseDescription() const = 0;
};
