#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vec.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gamecore/themes/IThemeInfo.h"

namespace GameFlows::Main::UI::Theme {

class UiThemePanel;

// One theme in the theme screen's list: name, picture, the price button while the theme is not
// owned and a frame while it is the selected one.
class UiThemeBtScr : public engine::Component {
  public:
    static constexpr const char* kFree = "Free";
    static constexpr const char* kWatchAd = "Watch Ad";
    static constexpr const char* kCoinGlyph = " <sprite=0>";
    static constexpr engine::Vec2 kIconBox{160, 200};
    static constexpr float kIconBleed = 4;

    int index = 0;
    engine::Ref<engine::ui::Text> titleTMP;
    engine::Ref<engine::ui::Image> iconImg;
    engine::Ref<engine::GameObject> outlineObj;
    engine::Ref<engine::GameObject> purchaseBtObj;
    engine::Ref<engine::ui::Text> purchaseCostTMP;

    void Initialized(int buttonIndex) { index = buttonIndex; }
    // Shows the theme; a missing description or record hides the button.
    void Setup(UiThemePanel* panel, const IThemeInfo* themeInfo);
    void OnClick_Bt();
    void OnClick_PurchaseBt();

    // The price text of a theme.
    static std::string PriceText(const IThemeInfo& themeInfo);

    // The button template.
    static UiThemeBtScr* Build(engine::GameObject* parent, UiThemePanel* panel);

  private:
    static void FitIconClip(engine::ui::Image* icon);
    UiThemePanel* panel_ = nullptr;
};

}  // namespace GameFlows::Main::UI::Theme
