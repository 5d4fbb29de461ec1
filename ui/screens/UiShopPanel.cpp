/*
 * Builds the shop screen in code and handles its clicks. Build creates the widgets, connects them
 * to the panel's handlers and collects the product buttons in storeButtons, which UiUpdate later
 * walks to refresh their texts. The free-coin offer runs from the click through a rewarded ad to
 * UiScreenFlow::PayFreeCoins.
 */
#include "ui/screens/UiShopPanel.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiBuilder.h"
#include "monetisation/ads/AdsID.h"
#include "monetisation/ads/AdsManager.h"
#include "monetisation/iap/IapCatalog.h"
#include "ui/popups/UiPopupSettingPanel.h"
#include "ui/screens/UiMainPanel.h"
#include "ui/screens/UiProductCard.h"
#include "ui/screens/UiScreenFlow.h"
#include "ui/screens/UiScreenKit.h"
#include "uiframework/UiKit.h"
#include "uiframework/UiManager.h"
#include "uiframework/UiPanelAnimations.h"

namespace GameFlows::Main::UI {

using MyManager::GameUI::UiKit;
using MyManager::GameUI::UiPanelAnimations;
using Orvane::MonetSystem::AdsManager;

void UiShopPanel::UiUpdate() {
    // The list holds references, not owners, so a button that no longer exists is skipped.
    for (auto& button : storeButtons)
        if (auto* b = button.Get()) b->UpdateText();
}

void UiShopPanel::OnClick_SettingBt() {
    if (auto* ui = GetUiManager()) ui->OpenPanel<UiPopupSettingPanel>();
}

void UiShopPanel::OnClick_HomeBt() {
    if (auto* ui = GetUiManager()) ui->SwitchPanel<UiMainPanel>();
}

void UiShopPanel::OnClick_BuyFreeCoinBt() {
    // The click itself grants nothing; the coins are paid from the reward callback.
    AdsManager::Instance()->ShowRewardedAd([this] { OnAdsRewarded_FreeCoin(); }, AdsID::Shop_FreeCoin);
}

void UiShopPanel::OnAdsRewarded_FreeCoin() {
    UiScreenFlow::PayFreeCoins(kFreeCoinAmount);
}

UiShopPanel* UiShopPanel::Build(engine::GameObject* parent) {
    auto* node = UiKit::Node(parent, "UiShopPanel");
    auto* panel = node->AddComponent<UiShopPanel>();
    UiPanelAnimations::Attach(*node, UiPanelAnimations::Menu());

    auto* back = UiKit::IconButton(node, "BackBt", "button_round_orange", "glyph_arrow_left");
    UiKit::Place(&back->gameObject(), {0, 1}, {96, 96}, {66, -70});
    // OnClick_BackBt is not declared by this class, so the base panel's handler runs.
    back->onClick.AddListener([panel] { panel->OnClick_BackBt(); });
    auto coins = UiScreenKit::MakeCoinPill(node, {0.5f, 1}, {-40, -70});
    // The shop shows the balance but does not use the pill's plus button, so no listener is
    // attached.
    coins.plus->gameObject().SetActive(false);
    auto* home = UiKit::IconButton(node, "HomeBt", "button_round_blue", "glyph_home");
    UiKit::Place(&home->gameObject(), {1, 1}, {96, 96}, {-176, -70});
    home->onClick.AddListener([panel] { panel->OnClick_HomeBt(); });
    auto* settings = UiKit::IconButton(node, "SettingBt", "button_round_blue", "glyph_settings");
    UiKit::Place(&settings->gameObject(), {1, 1}, {96, 96}, {-66, -70});
    settings->onClick.AddListener([panel] { panel->OnClick_SettingBt(); });

    auto* title = UiKit::Title(node, "Title", "Shop", 80);
    UiKit::Place(&title->gameObject(), {0.5f, 1}, {600, 110}, {0, -190});
    title->outlineWidth = 5;

    // the products, two to a row, in a list that scrolls
    auto* scroll = engine::ui::UiBuilder::CreateScrollView("Products", node->transform(), {660, 880});
    UiKit::Place(&scroll->gameObject(), {0.5f, 1}, {660, 880}, {0, -700});
    engine::GameObject* content = &scroll->content->gameObject();
    auto* grid = content->AddComponent<engine::ui::GridLayoutGroup>();
    // Two cells fill the list's width exactly: 2 x 310 plus a gap of 20 plus padding of 2 x 10 is
    // 660. Change the cell, gap, padding and view sizes together.
    grid->cellSize = {310, 300};
    grid->spacing = {20, 20};
    grid->padding = {10, 10, 10, 10};
    grid->constraint = engine::ui::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 2;
    // The content grows with its rows, which is what makes the list scroll: three rows need 3 x
    // 300 + 2 x 20 + 20 = 960, more than the 880 that are visible.
    content->AddComponent<engine::ui::ContentSizeFitter>()->verticalFit =
        engine::ui::ContentSizeFitter::FitMode::PreferredSize;

    // the free coins come first
    auto* free = UiKit::Image(content, "FreeCoin", "panel_inner");
    // These figures repeat by hand what UiProductCard derives from a 310 x 300 cell: icon 150,
    // icon offset -90, title offset -36, button width 270. A new cell size must be carried over
    // here.
    UiKit::Icon(&free->gameObject(), "Icon", "icon_coin", {150, 150}, {0.5f, 1}, {0, -90});
    // The number is written into the text, so it has to be changed along with kFreeCoinAmount.
    auto* freeTitle = UiKit::Label(&free->gameObject(), "Title", "30 Free Coins", 26);
    UiKit::Place(&freeTitle->gameObject(), {0.5f, 0.5f}, {290, 60}, {0, -36});
    auto* freeBt = UiKit::TextButton(&free->gameObject(), "FreeCoinBt", "button_orange", "Watch ad", 30);
    UiKit::Place(&freeBt->gameObject(), {0.5f, 0}, {270, 70}, {0, 50});
    freeBt->onClick.AddListener([panel] { panel->OnClick_BuyFreeCoinBt(); });
    UiKit::Icon(&freeBt->gameObject(), "Ad", "icon_ad_badge", {44, 44}, {0, 0.5f}, {30, 0});

    for (const std::string& id : MyManager::Plugin::IAP::IapCatalog::Default().Shop("UiShopPanel"))
        panel->storeButtons.emplace_back(UiProductCard::Build(content, id, grid->cellSize));

    // A child of the screen and not of the list, so it stays put while the products scroll. It is
    // not put in storeButtons either, so UiUpdate leaves its caption alone.
    auto* restore = UiProductCard::BuildRestore(node);
    UiKit::Place(&restore->gameObject(), {0.5f, 0}, {360, 90}, {0, 70});
    return panel;
}

}  // namespace GameFlows::Main::UI
