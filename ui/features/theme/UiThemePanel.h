#pragma once

#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "gamecore/themes/ThemeTypeData.h"
#include "ui/features/theme/ThemePanelType.h"
#include "uiframework/UiPanelAbstract.h"

class IThemeInfo;

namespace engine::ui {
class RectTransform;
}

namespace GameFlows::Main::UI::Theme {

class UiThemeBtScr;

// The theme screen: a background tab and a tile-icon tab, each listing its themes with their
// prices. Tapping an owned theme puts it in use; tapping a background not owned previews it until
// the screen closes. The price button buys for free, coins, a rewarded ad or a store purchase.
class UiThemePanel : public MyManager::GameUI::UiPanelAbstract {
  public:
    static constexpr const char* kLogTrackFailed = "UiThemePanel: theme event not logged: ";
    static constexpr const char* kLogAlreadyOwned = "UiThemePanel: purchase for an owned theme ignored: ";
    static constexpr const char* kSuccessTitle = "Success";
    static constexpr const char* kSuccessMessage = "Theme unlocked!";

    ThemePanelType themePanelType = ThemePanelType::Background;
    engine::Ref<engine::GameObject> bgBtOnObj, bgBtOffObj, iconBtOnObj, iconBtOffObj;
    std::function<UiThemeBtScr*(engine::GameObject* parent)> uiThemeBtScrPrf;
    engine::Ref<engine::GameObject> uiThemeBtScrsParent;
    std::vector<engine::Ref<UiThemeBtScr>> uiThemeBtScrs;

    ThemeTypeData* GetThemeTypeData() const { return GetThemeTypeData(themePanelType); }
    static ThemeTypeData* GetThemeTypeData(ThemePanelType type);
    ThemeTypeElementData* GetThemeTypeElementData(int index) const;

    void Initialized() override;
    void Close(bool isSwitch) override;
    void UiUpdate() override;

    void OnClick_BackgroundTypeBt();
    void OnClick_IconTypeBt();
    void OnClick_ThemeBt(int index);
    void OnClick_ThemePurchaseBt(int index);
    void OnAdsRewarded_PurchaseTheme(ThemePanelType type, int index);
    void OnIAPRewarded_PurchaseTheme(ThemePanelType type, int index);
    static void ChangeTheme(ThemePanelType type, const ThemeTypeData* themeTypeData);

    static UiThemePanel* Build(engine::GameObject* parent);

  private:
    enum class ThemeAction { View, Buy, Use };
    enum class Completion { Ad, Purchase };
    const IThemeInfo* ThemeInfoOf(int index) const;
    int ThemeCount() const;
    void Purchased(ThemePanelType type, int index);
    void Complete(ThemePanelType type, int index, Completion completion);
    static void LogThemeStatus(ThemePanelType type, ThemeAction action, int index);
    void FitList(int count);
};

}  // namespace GameFlows::Main::UI::Theme
