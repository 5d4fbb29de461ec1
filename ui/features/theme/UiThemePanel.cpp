/*
 * Runs the theme screen: two tabs, backgrounds and icons, share one list of cards, and taps on a
 * card preview, select or buy a theme. In each tab's record selectedTheme is the framed theme and
 * currentTheme the one in use; they differ while a theme that is not owned is being previewed.
 * Handlers change the records first, then call ChangeTheme to apply them to the game and UiUpdate
 * to redraw the cards. Free and coin purchases finish at once through Purchased, while ads and the
 * store answer later through Complete. Close drops a preview that is still open.
 */
#include "ui/features/theme/UiThemePanel.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiBuilder.h"
#include "framework/app/GameManager.h"
#include "gamecore/GameCoreAPI.h"
#include "gamecore/GameCoreDataManager.h"
#include "gamecore/themes/BackgroundManager.h"
#include "gamecore/themes/ThemeData.h"
#include "gamecore/themes/ThemeManager.h"
#include "gameplay/tiles/TileAssetController.h"
#include "monetisation/ads/AdsID.h"
#include "monetisation/ads/AdsManager.h"
#include "monetisation/iap/IAPManager.h"
#include "services/analytics/Feature_THEME_STATUS.h"
#include "services/analytics/Tracker.h"
#include "ui/features/theme/UiThemeBtScr.h"
#include "ui/popups/UiPopupNotificationPanel.h"
#include "ui/screens/UiScreenKit.h"
#include "uiframework/UiKit.h"
#include "uiframework/UiManager.h"
#include "uiframework/UiPanelAnimations.h"

namespace GameFlows::Main::UI::Theme {

using MyManager::GameUI::UiKit;
using MyManager::GameUI::UiPanelAnimations;
using MyManager::Plugin::IAP::IAPManager;
using Orvane::MonetSystem::AdsManager;

namespace {
constexpr int kColumns = 3;
// Three cards and two gaps take 3 * 200 + 2 * 16 = 632 of the 660 width, leaving 14 at either
// side.
constexpr float kCellWidth = 200, kCellHeight = 330, kSpacing = 16, kListWidth = 660;
}  // namespace

// --- records

ThemeTypeData* UiThemePanel::GetThemeTypeData(ThemePanelType type) {
    ThemeData* data = ThemeData::Instance();
    if (!data) return nullptr;
    return type == ThemePanelType::Background ? data->ThemeBGData() : data->ThemeIconData();
}

// Reads from the tab now shown. Code that runs after an ad or a store answer must choose by its
// own stored type instead, as Complete does.
ThemeTypeElementData* UiThemePanel::GetThemeTypeElementData(int index) const {
    const ThemeManager* themes = ThemeManager::Instance();
    if (!themes) return nullptr;
    return themePanelType == ThemePanelType::Background ? themes->GetThemeBgElementData(index)
                                                        : themes->GetThemeIconElementData(index);
}

const IThemeInfo* UiThemePanel::ThemeInfoOf(int index) const {
    const ThemeManager* themes = ThemeManager::Instance();
    if (!themes) return nullptr;
    if (themePanelType == ThemePanelType::Background) return themes->GetThemeBgInfo(index);
    return themes->GetThemeIconInfo(index);
}

int UiThemePanel::ThemeCount() const {
    const ThemeManager* themes = ThemeManager::Instance();
    if (!themes) return 0;
    return themePanelType == ThemePanelType::Background ? themes->GetThemeBgCount()
                                                        : themes->GetThemeIconCount();
}

// --- panel

void UiThemePanel::Initialized() {
    UiPanelAbstract::Initialized();
    // the button list is shared by both tabs and grows on demand
}

// Redraws everything from the records, so handlers call it after they have changed them. Each tab
// has two looks, and exactly one of them is active at a time.
void UiThemePanel::UiUpdate() {
    const bool background = themePanelType == ThemePanelType::Background;
    if (auto* o = bgBtOnObj.Get()) o->SetActive(background);
    if (auto* o = iconBtOffObj.Get()) o->SetActive(background);
    if (auto* o = bgBtOffObj.Get()) o->SetActive(!background);
    if (auto* o = iconBtOnObj.Get()) o->SetActive(!background);
    // Every existing card is refreshed, also those past the end of a shorter tab; Setup hides a
    // card whose description or record comes back null.
    for (size_t i = 0; i < uiThemeBtScrs.size(); ++i)
        if (UiThemeBtScr* bt = uiThemeBtScrs[i].Get()) bt->Setup(this, ThemeInfoOf(static_cast<int>(i)));
    const int count = ThemeCount();
    while (static_cast<int>(uiThemeBtScrs.size()) < count && uiThemeBtScrPrf) {
        UiThemeBtScr* bt = uiThemeBtScrPrf(uiThemeBtScrsParent.Get());
        // Stops the loop when the template makes no card, since the list would otherwise never
        // reach count.
        if (!bt) break;
        // The index is the list size before the append, so it equals the card's slot, and Setup
        // below relies on it.
        bt->Initialized(static_cast<int>(uiThemeBtScrs.size()));
        uiThemeBtScrs.emplace_back(bt);
        bt->Setup(this, ThemeInfoOf(bt->index));
    }
    FitList(count);
}

// The list's content is as tall as its rows, so the scroll view knows how far it goes.
void UiThemePanel::FitList(int count) {
    engine::GameObject* parent = uiThemeBtScrsParent.Get();
    if (!parent) return;
    auto* content = UiKit::Rect(parent);
    // Rounds up to whole rows: 7 themes give (7 + 2) / 3 = 3 rows and a height of 3 * 346 + 16 =
    // 1054.
    const int rows = (count + kColumns - 1) / kColumns;
    content->sizeDelta.y = rows * (kCellHeight + kSpacing) + kSpacing;
    for (size_t i = 0; i < uiThemeBtScrs.size(); ++i) {
        UiThemeBtScr* bt = uiThemeBtScrs[i].Get();
        if (!bt) continue;
        const int column = static_cast<int>(i) % kColumns, row = static_cast<int>(i) / kColumns;
        // Columns are centred on the middle one, at -216, 0 and 216.
        const float x = (column - (kColumns - 1) / 2.0f) * (kCellWidth + kSpacing);
        // Measured down from the top edge to the card's centre: row 0 lies at -181 and row 1 at
        // -527.
        const float y = -(kSpacing + kCellHeight / 2 + row * (kCellHeight + kSpacing));
        UiKit::Place(&bt->gameObject(), {0.5f, 1}, {kCellWidth, kCellHeight}, {x, y});
    }
}

void UiThemePanel::Close(bool isSwitch) {
    UiPanelAbstract::Close(isSwitch);
    // a previewed theme that was not bought ends with the screen
    for (ThemePanelType type : {ThemePanelType::Background, ThemePanelType::Icon}) {
        ThemeTypeData* data = GetThemeTypeData(type);
        if (!data || data->selectedTheme == data->currentTheme) continue;
        // Has to come before ChangeTheme, which reads selectedTheme for backgrounds.
        data->selectedTheme = data->currentTheme;
        ChangeTheme(type, data);
    }
}

// Applies a record to the game. Backgrounds follow selectedTheme, so a preview is seen at once.
// Icons follow currentTheme, so tapping an icon theme that is not owned moves the frame while the
// tiles stay with the theme in use.
void UiThemePanel::ChangeTheme(ThemePanelType type, const ThemeTypeData* themeTypeData) {
    if (!themeTypeData) return;
    if (type == ThemePanelType::Background) {
        if (BackgroundManager* background = BackgroundManager::Instance())
            background->SetupThemeBg(themeTypeData->selectedTheme);
        return;
    }
    const ThemeManager* themes = ThemeManager::Instance();
    const auto* icons = themes ? themes->GetThemeIconInfo(themeTypeData->currentTheme) : nullptr;
    auto* tiles = Gameplays::Zorvik::TileAssetController::Instance();
    if (icons && tiles) tiles->SetupThemeIcon(icons->IconThemes());
}

// --- tabs and taps

void UiThemePanel::OnClick_BackgroundTypeBt() {
    themePanelType = ThemePanelType::Background;
    UiUpdate();
}

void UiThemePanel::OnClick_IconTypeBt() {
    themePanelType = ThemePanelType::Icon;
    UiUpdate();
}

// Selects an owned theme for good or previews one that is not owned. With theme 2 in use, tapping
// an unowned 3 leaves selectedTheme at 3 and currentTheme at 2, and Close later brings
// selectedTheme back to 2. A tap on the theme already selected does nothing.
void UiThemePanel::OnClick_ThemeBt(int index) {
    ThemeTypeData* data = GetThemeTypeData();
    const ThemeTypeElementData* element = GetThemeTypeElementData(index);
    if (!data || !element || data->selectedTheme == index) return;
    data->selectedTheme = index;
    const bool owned = element->isUnlock;
    if (owned) data->currentTheme = index;
    ChangeTheme(themePanelType, data);
    UiUpdate();
    // the theme in use survives a quit; a preview is never kept
    if (owned)
        if (GameCoreDataManager* record = GameCoreDataManager::Instance()) record->SaveData();
    LogThemeStatus(themePanelType, owned ? ThemeAction::Use : ThemeAction::View, index);
}

// Starts the kind of purchase the theme asks for. Nothing is unlocked here directly: free and coin
// themes go on to Purchased, ad and store themes wait for their callback.
void UiThemePanel::OnClick_ThemePurchaseBt(int index) {
    const ThemeTypeData* data = GetThemeTypeData();
    const ThemeTypeElementData* element = GetThemeTypeElementData(index);
    const IThemeInfo* info = ThemeInfoOf(index);
    if (!data || !element || element->isUnlock || !info) return;
    // Copied because the player may switch tabs before an ad or the store answers; the callbacks
    // carry this type along with the index. They also hold the panel as a plain pointer, so it has
    // to outlive the wait.
    const ThemePanelType type = themePanelType;
    switch (info->GetThemePurchaseType()) {
        case ThemePurchaseType::Free:
            Purchased(type, index);
            return;
        case ThemePurchaseType::Coin:
            // not enough coins: nothing happens
            if (GameCoreAPI::DecreaseFinance(FinanceType::Coin, info->ThemePurchaseCost()))
                Purchased(type, index);
            return;
        case ThemePurchaseType::Ads:
            AdsManager::Instance()->ShowRewardedAd(
                [this, type, index] { OnAdsRewarded_PurchaseTheme(type, index); },
                type == ThemePanelType::Background ? AdsID::Theme_PurchaseThemeBg
                                                   : AdsID::Theme_PurchaseThemeIcon);
            return;
        case ThemePurchaseType::Iap:
            // The description serves as the product id, the same string UiThemeBtScr::PriceText
            // uses to ask for the price.
            if (IAPManager* iap = IAPManager::Instance())
                iap->PurchaseProduct(info->ThemePurchaseDescription(),
                                     [this, type, index] { OnIAPRewarded_PurchaseTheme(type, index); });
            return;
        // These themes cannot be bought here; their price button only shows the description.
        case ThemePurchaseType::Special:
            return;
    }
}

void UiThemePanel::Purchased(ThemePanelType type, int index) {
    ThemeManager* themes = ThemeManager::Instance();
    if (!themes) return;
    if (type == ThemePanelType::Background)
        themes->PurchaseBg(index);
    else
        themes->PurchaseIcon(index);
    // The record is read after the purchase, so ChangeTheme works with what ThemeManager has left
    // in it.
    ChangeTheme(type, GetThemeTypeData(type));
    UiUpdate();
    LogThemeStatus(type, ThemeAction::Buy, index);
}

void UiThemePanel::OnAdsRewarded_PurchaseTheme(ThemePanelType type, int index) {
    Complete(type, index, Completion::Ad);
}

void UiThemePanel::OnIAPRewarded_PurchaseTheme(ThemePanelType type, int index) {
    Complete(type, index, Completion::Purchase);
}

// The shared end of ad and store purchases. It looks the theme up by the type it was given,
// unlocks it, puts it in use and redraws, whichever tab is open by then.
void UiThemePanel::Complete(ThemePanelType type, int index, Completion completion) {
    ThemeManager* themes = ThemeManager::Instance();
    ThemeTypeData* data = GetThemeTypeData(type);
    const ThemeTypeElementData* element = !themes ? nullptr
                                          : type == ThemePanelType::Background
                                              ? themes->GetThemeBgElementData(index)
                                              : themes->GetThemeIconElementData(index);
    if (!data || !element) return;
    // a restore or a repeated store answer for a theme already owned must not switch themes again
    if (element->isUnlock) {
        engine::Log::Info(std::string(kLogAlreadyOwned) + std::to_string(index));
        return;
    }
    if (type == ThemePanelType::Background)
        themes->PurchaseBg(index);
    else
        themes->PurchaseIcon(index);
    // Setting both indices leaves no preview behind, so Close finds nothing to undo.
    data->currentTheme = index;
    data->selectedTheme = index;
    ChangeTheme(type, data);
    UiUpdate();
    // Only a store purchase is saved and announced here; a theme earned with an ad goes straight
    // on to the log entry.
    if (completion == Completion::Purchase) {
        GameManager::SaveGameDatas();
        // the store paid: the player hears so, whatever the store's own pop-up said
        auto* ui = GetUiManager();
        if (auto* notice = ui ? ui->GetPanel<UiPopupNotificationPanel>() : nullptr) {
            // The notice gets its texts before it is opened.
            notice->Setup(kSuccessTitle, kSuccessMessage);
            ui->OpenPanel(notice);
        }
    }
    LogThemeStatus(type, ThemeAction::Buy, index);
}

void UiThemePanel::LogThemeStatus(ThemePanelType type, ThemeAction action, int index) {
    using E = Analytics::Feature_THEME_STATUS;
    // Tracking runs after the theme change is done, and a standard exception from it ends in the
    // error log instead of breaking the tap or purchase that led here.
    try {
        E e;
        e.action_type =
            type == ThemePanelType::Background ? E::ACTION_TYPE::_background : E::ACTION_TYPE::_icon;
        e.action_name = action == ThemeAction::Buy   ? E::ACTION_NAME::_buy
                        : action == ThemeAction::Use ? E::ACTION_NAME::_use
                                                     : E::ACTION_NAME::_view;
        e.theme_index = std::to_string(index);
        Analytics::Tracker::LogEvent(e);
    } catch (const std::exception& ex) {
        engine::Log::Error(std::string(kLogTrackFailed) + ex.what());
    }
}

// --- layout

namespace {
// A tab: its coloured look when shown, a grey one otherwise; both take the tap.
void Tab(engine::GameObject* parent, const std::string& name, const std::string& caption, float x,
         const std::function<void()>& onClick, engine::Ref<engine::GameObject>& on,
         engine::Ref<engine::GameObject>& off) {
    // Both looks are full buttons on the same spot with the same listener; UiUpdate decides which
    // one is visible. Tapping the tab already shown just redraws the list.
    auto* onBt = UiKit::TextButton(parent, name + "On", "button_purple", caption, 36);
    auto* offBt = UiKit::TextButton(parent, name, "button_grey", caption, 36);
    for (engine::ui::Button* b : {onBt, offBt}) {
        UiKit::Place(&b->gameObject(), {0.5f, 1}, {300, 96}, {x, -300});
        b->onClick.AddListener(onClick);
    }
    // The caller's references are filled in so that UiUpdate can switch the two looks later.
    on = &onBt->gameObject();
    off = &offBt->gameObject();
}
}  // namespace

// Builds the screen without any theme cards; UiUpdate makes those through the template stored at
// the end.
UiThemePanel* UiThemePanel::Build(engine::GameObject* parent) {
    auto* node = UiKit::Node(parent, "UiThemePanel");
    auto* panel = node->AddComponent<UiThemePanel>();
    UiPanelAnimations::Attach(*node, UiPanelAnimations::Menu());

    UiScreenKit::MenuHeader(node, "Themes", 72, [panel] { panel->OnClick_BackBt(); });

    Tab(
        node, "BackgroundTypeBt", "Backgrounds", -160, [panel] { panel->OnClick_BackgroundTypeBt(); },
        panel->bgBtOnObj, panel->bgBtOffObj);
    Tab(
        node, "IconTypeBt", "Icons", 160, [panel] { panel->OnClick_IconTypeBt(); }, panel->iconBtOnObj,
        panel->iconBtOffObj);

    // the list sits low, so a previewed background shows above it
    auto* window = UiKit::Image(node, "ListWindow", "panel");
    // Positions refer to the centre, so 450 is half the window's height and 20 the gap to the
    // bottom edge.
    UiKit::Place(&window->gameObject(), {0.5f, 0}, {700, 900}, {0, 450 + 20});
    auto* scroll =
        engine::ui::UiBuilder::CreateScrollView("ThemeList", window->transform(), {kListWidth, 860}, true);
    // The scroll view is 40 smaller than the window both ways, a margin of 20 on each side.
    UiKit::Place(&scroll->gameObject(), {0.5f, 0.5f}, {kListWidth, 860}, {0, 0});
    scroll->movementType = engine::ui::ScrollRect::MovementType::Clamped;
    // Cards go straight into the scroll content, the same node whose height FitList sets.
    panel->uiThemeBtScrsParent = &scroll->content->gameObject();
    panel->uiThemeBtScrPrf = [panel](engine::GameObject* p) { return UiThemeBtScr::Build(p, panel); };
    return panel;
}

}  // namespace GameFlows::Main::UI::Theme
