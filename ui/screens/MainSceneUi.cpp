/*
 * Assembles the main scene's interface under one canvas that stays inactive until it is complete.
 * Build creates the two parents, runs each builder of the Registry table under one of them, adds
 * the panel manager, installs the hooks and activates the canvas; the toast and the loading
 * overlay follow, built from the world rather than under the canvas. The hooks are callbacks
 * through which the panel manager and the purchase layer reach analytics, the ads state and the
 * pop-ups.
 */
#include "ui/screens/MainSceneUi.h"

#include <memory>

#include "engine/ui/RectTransform.h"
#include "engine/ui/TextSpriteAsset.h"
#include "gamecore/finance/UiEffectFinanceCollect.h"
#include "monetisation/ads/AdsManager.h"
#include "monetisation/iap/IapAPI.h"
#include "services/gameanalytics/GameAnalyticsManager.h"
#include "ui/features/dailychallenge/UiDailyChallengePanel.h"
#include "ui/features/jigsaw/UiJigsawPanel.h"
#include "ui/features/theme/UiThemePanel.h"
#include "ui/features/unlimitrewards/UiUnlimitedRewardsPanel.h"
#include "ui/popups/UiPopupChestRewardedPanel.h"
#include "ui/popups/UiPopupDailyChallangeRewardedPanel.h"
#include "ui/popups/UiPopupNotificationPanel.h"
#include "ui/popups/UiPopupPurchaseItemsPanel.h"
#include "ui/popups/UiPopupPurchaseRemoveAdsPanel.h"
#include "ui/popups/UiPopupQuitGamePanel.h"
#include "ui/popups/UiPopupRatePanel.h"
#include "ui/popups/UiPopupRewardedPanel.h"
#include "ui/popups/UiPopupSettingPanel.h"
#include "ui/popups/UiPopupShopMiniPanel.h"
#include "ui/popups/UiPopupUnlockRewardedPanel.h"
#include "ui/popups/UiPopupWelcombackPanel.h"
#include "ui/screens/UiLoseGamePanel.h"
#include "ui/screens/UiMainPanel.h"
#include "ui/screens/UiPausePanel.h"
#include "ui/screens/UiPlayPanel.h"
#include "ui/screens/UiShopPanel.h"
#include "ui/screens/UiWinGamePanel.h"
#include "uiframework/UiKit.h"

namespace GameFlows::Main::UI {

using MyManager::GameUI::UiKit;
using MyManager::GameUI::UiManager;
using MyManager::GameUI::UiPanelAbstract;

// The table is made on the first call and then shared. Each entry gives a name, the pop-up flag
// and a builder; true puts the panel under Popups, false under Menus. A new panel needs an entry
// here for Build to create it.
const std::vector<MainSceneUi::PanelEntry>& MainSceneUi::Registry() {
    static const std::vector<PanelEntry> registry = {
        {"UiMainPanel", false,
         [](engine::GameObject* p) -> UiPanelAbstract* { return UiMainPanel::Build(p); }},
        {"UiPlayPanel", false,
         [](engine::GameObject* p) -> UiPanelAbstract* { return UiPlayPanel::Build(p); }},
        {"UiWinGamePanel", false,
         [](engine::GameObject* p) -> UiPanelAbstract* { return UiWinGamePanel::Build(p); }},
        {"UiLoseGamePanel", false,
         [](engine::GameObject* p) -> UiPanelAbstract* { return UiLoseGamePanel::Build(p); }},
        {"UiPausePanel", false,
         [](engine::GameObject* p) -> UiPanelAbstract* { return UiPausePanel::Build(p); }},
        {"UiThemePanel", false,
         [](engine::GameObject* p) -> UiPanelAbstract* { return Theme::UiThemePanel::Build(p); }},
        {"UiUnlimitedRewardsPanel", false,
         [](engine::GameObject* p) -> UiPanelAbstract* {
             return UnlimitRewards::UiUnlimitedRewardsPanel::Build(p);
         }},
        {"UiDailyChallengePanel", false,
         [](engine::GameObject* p) -> UiPanelAbstract* {
             return DailyChallenge::UiDailyChallengePanel::Build(p);
         }},
        {"UiJigsawPanel", false,
         [](engine::GameObject* p) -> UiPanelAbstract* { return Jigsaw::UiJigsawPanel::Build(p); }},
        {"UiPopupNotificationPanel", true,
         [](engine::GameObject* p) -> UiPanelAbstract* { return UiPopupNotificationPanel::Build(p); }},
        {"UiPopupRewardedPanel", true,
         [](engine::GameObject* p) -> UiPanelAbstract* { return UiPopupRewardedPanel::Build(p); }},
        {"UiPopupUnlockRewardedPanel", true,
         [](engine::GameObject* p) -> UiPanelAbstract* { return UiPopupUnlockRewardedPanel::Build(p); }},
        {"UiPopupDailyChallangeRewardedPanel", true,
         [](engine::GameObject* p) -> UiPanelAbstract* {
             return UiPopupDailyChallangeRewardedPanel::Build(p);
         }},
        {"UiPopupWelcombackPanel", true,
         [](engine::GameObject* p) -> UiPanelAbstract* { return UiPopupWelcombackPanel::Build(p); }},
        {"UiPopupChestRewardedPanel", true,
         [](engine::GameObject* p) -> UiPanelAbstract* { return UiPopupChestRewardedPanel::Build(p); }},
        {"UiShopPanel", false,
         [](engine::GameObject* p) -> UiPanelAbstract* { return UiShopPanel::Build(p); }},
        {"UiPopupPurchaseItemsPanel", true,
         [](engine::GameObject* p) -> UiPanelAbstract* { return UiPopupPurchaseItemsPanel::Build(p); }},
        {"UiPopupShopMiniPanel", true,
         [](engine::GameObject* p) -> UiPanelAbstract* { return UiPopupShopMiniPanel::Build(p); }},
        {"UiPopupPurchaseRemoveAdsPanel", true,
         [](engine::GameObject* p) -> UiPanelAbstract* { return UiPopupPurchaseRemoveAdsPanel::Build(p); }},
        {"UiPopupSettingPanel", true,
         [](engine::GameObject* p) -> UiPanelAbstract* { return UiPopupSettingPanel::Build(p); }},
        {"UiPopupQuitGamePanel", true,
         [](engine::GameObject* p) -> UiPanelAbstract* { return UiPopupQuitGamePanel::Build(p); }},
        {"UiPopupRatePanel", true,
         [](engine::GameObject* p) -> UiPanelAbstract* { return UiPopupRatePanel::Build(p); }},
    };
    return registry;
}

void MainSceneUi::InstallHooks(UiManager& uiManager) {
    uiManager.screenReporter = [](const std::string& screenName) {
        MyManager::GameAnalytics::GameAnalyticsManager::SetCurrentScreen(screenName);
    };
    uiManager.adsShowing = [] {
        using Orvane::MonetSystem::AdsManager;
        // The existence check comes first, so Instance() is reached only when there is an ads
        // manager; without one the answer is false. The flag is read at each call, not when the
        // hook is installed.
        return AdsManager::IsInstanceExisting() && AdsManager::Instance()->isAdsShowing;
    };
    InstallPurchaseHooks();
    // A default glyph set already in place is kept, so installing the hooks again doesn't replace
    // it.
    if (!engine::ui::TextSpriteAsset::Default()) {
        auto glyphs = std::make_shared<engine::ui::TextSpriteAsset>();
        glyphs->sprites.push_back(UiKit::Sprite("icon_coin"));
        engine::ui::TextSpriteAsset::SetDefault(glyphs);
    }
}

// Both callbacks capture nothing and look up the UiManager when they run, so they hold no pointer
// to a scene that may since be gone. They return false if the manager or the pop-up can't be
// found, and otherwise pass on the result of OpenPanel.
void MainSceneUi::InstallPurchaseHooks() {
    using MyManager::Plugin::IAP::IapAPI;
    IapAPI::showRewardedPopup = [](const std::string& info, const std::vector<RewardedInfo>& rewards) {
        UiManager* ui = UiManager::Instance();
        auto* popup = ui ? ui->GetPanel<UiPopupRewardedPanel>() : nullptr;
        if (!popup) return false;
        // Filled before it is opened, so the panel has its rewards by the time it shows.
        popup->Setup(info, rewards);
        return ui->OpenPanel(popup);
    };
    IapAPI::showNotification = [](const std::string& title, const std::string& message) {
        UiManager* ui = UiManager::Instance();
        auto* popup = ui ? ui->GetPanel<UiPopupNotificationPanel>() : nullptr;
        if (!popup) return false;
        popup->Setup(title, message);
        return ui->OpenPanel(popup);
    };
}

MainSceneUi::Objects MainSceneUi::Build(engine::World& world) {
    Objects out;
    auto* root = world.CreateGameObject("UiCanvas");
    // The manager registers its panels as it wakes, so it must not wake before the panels,
    // menusParent and popupsParent are in place. Keeping the root inactive holds that back until
    // SetActive(true) below.
    root->SetActive(false);
    root->AddComponent<engine::ui::RectTransform>();
    out.canvas = root->AddComponent<engine::ui::Canvas>();
    out.canvas->sortingOrder = kCanvasOrder;
    // Menus is created ahead of Popups and the coin effect after both, so that the later siblings
    // draw on top.
    out.menus = UiKit::Node(root, "Menus");
    out.popups = UiKit::Node(root, "Popups");
    // A builder that returns null is left out, so panels has no null entries; its order is that of
    // the table.
    for (const PanelEntry& entry : Registry())
        if (UiPanelAbstract* panel = entry.build(entry.popup ? out.popups : out.menus))
            out.panels.push_back(panel);
    // flying coins pass over every screen and pop-up
    UiEffectFinanceCollect::Build(root);
    out.uiManager = root->AddComponent<UiManager>();
    out.uiManager->menusParent = out.menus;
    out.uiManager->popupsParent = out.popups;
    // Installed while the canvas is still inactive, so the hooks are there when the manager wakes.
    InstallHooks(*out.uiManager);
    root->SetActive(true);
    // Sorting orders 10, 400 and 500 place the toast over the canvas and the loading overlay over
    // both.
    out.toast = UiOtherQuickNotification::Build(world, kToastOrder);
    out.loadingCanvas = My_Manager::Game_UI::Scripts::LoadingCanvas::Build(world, kLoadingOrder);
    return out;
}

}  // namespace GameFlows::Main::UI
