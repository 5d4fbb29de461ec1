/*
 * Sells the player more of one item type, for coins or for watching a rewarded ad. Setup stores
 * the type and fills the labels from the inventory's record; the buy handlers look that record up
 * again through Info, so the type set last decides what is bought. Both routes meet in Deliver,
 * which adds the items, closes the pop-up and refreshes the play screen. Resuming the game is left
 * to OnCloseCompleted.
 */
#include "ui/popups/UiPopupPurchaseItemsPanel.h"

#include "gamecore/GameCoreAPI.h"
#include "gamecore/inventory/InventoryManager.h"
#include "gamecore/inventory/ItemInfo.h"
#include "gameplay/main/MainManager.h"
#include "monetisation/ads/AdsID.h"
#include "monetisation/ads/AdsManager.h"
#include "ui/popups/UiPopupShopMiniPanel.h"
#include "ui/screens/UiPlayPanel.h"
#include "uiframework/UiKit.h"
#include "uiframework/UiManager.h"
#include "uiframework/UiPanelAnimations.h"

namespace GameFlows::Main::UI {

using MyManager::GameUI::UiKit;
using MyManager::GameUI::UiManager;
using MyManager::GameUI::UiPanelAnimations;
using Orvane::MonetSystem::AdsManager;

namespace {
void Show(const engine::Ref<engine::GameObject>& node, bool on) {
    if (auto* n = node.Get()) n->SetActive(on);
}
void Toast(const char* text) {
    auto* main = MainManager::Instance();
    if (auto* toast = main ? main->UiOtherQuickNotification() : nullptr) toast->Setup(text);
}
}  // namespace

UiPopupPurchaseItemsPanel::UiPopupPurchaseItemsPanel() {
    uiPanelType = MyManager::GameUI::UiPanelType::Popup;
}

// Null when there is no inventory manager, and otherwise whatever GetItem gives for the current
// type, so callers check before they read prices.
const ItemInfo* UiPopupPurchaseItemsPanel::Info() const {
    InventoryManager* inventory = InventoryManager::Instance();
    return inventory ? inventory->GetItem(itemType) : nullptr;
}

void UiPopupPurchaseItemsPanel::Setup(ItemType type) {
    // Stored before anything else because Info() below looks up itemType, not the argument.
    itemType = type;
    // For Hint, the shared pack node and the hint node are shown and the undo and shuffle nodes
    // hidden. A type outside these three hides all four.
    const bool booster = type == ItemType::Undo || type == ItemType::Hint || type == ItemType::Shuffle;
    Show(quickItemPack, booster);
    Show(quickItemUndoPack, type == ItemType::Undo);
    Show(quickItemHintPack, type == ItemType::Hint);
    Show(quickItemShufferPack, type == ItemType::Shuffle);
    const ItemInfo* info = Info();
    auto set = [](const engine::Ref<engine::ui::Text>& label, const std::string& text) {
        if (auto* t = label.Get()) t->SetText(text);
    };
    // With no record, the labels show the placeholder and the sprites are cleared, so nothing from
    // the previously offered item stays on screen.
    if (!info) {
        for (auto* image : {coinIcon_Img.Get(), adsIcon_Img.Get()})
            if (image) image->sprite = nullptr;
        set(coinAmount_TMP, kNull);
        set(coinCost_TMP, kNull);
        set(adsAmount_TMP, kNull);
        return;
    }
    for (auto* image : {coinIcon_Img.Get(), adsIcon_Img.Get()})
        if (image) image->sprite = info->IconSpr();
    // An amount of 3 becomes "x<size=90>3": the tag affects the number after it and not the x, and
    // needs a label that reads rich text.
    stringBuilder = std::string(kAmountPrefix) + std::to_string(info->BuyCoin_Amount());
    set(coinAmount_TMP, stringBuilder);
    set(coinCost_TMP, std::to_string(info->BuyCoin_Cost()));
    stringBuilder = std::string(kAmountPrefix) + std::to_string(info->BuyAds_Amount());
    set(adsAmount_TMP, stringBuilder);
}

void UiPopupPurchaseItemsPanel::Deliver(int amount) {
    // The items are added before the UI lookup, so a missing UI manager skips just the closing and
    // the refresh, not the delivery. The refresh comes last, when the new count is in place.
    GameCoreAPI::IncreaseItem(itemType, amount);
    UiManager* ui = GetUiManager();
    if (!ui) return;
    ui->ClosePanel(this);
    if (auto* play = ui->GetPanel<UiPlayPanel>()) play->UiUpdate();
}

void UiPopupPurchaseItemsPanel::OnClick_BuyItemByCoinBt() {
    const ItemInfo* info = Info();
    // Checked before paying, so an item without a record takes no coins.
    if (!info) return Toast(kNotAvailable);
    // This call takes the coins and also reports whether it could, so its result alone decides
    // between delivery and the mini shop.
    if (GameCoreAPI::DecreaseFinance(FinanceType::Coin, info->BuyCoin_Cost(), ""))
        return Deliver(info->BuyCoin_Amount());
    // too few coins: the mini shop opens over this offer
    if (auto* ui = GetUiManager()) ui->OpenPanel<UiPopupShopMiniPanel>();
}

void UiPopupPurchaseItemsPanel::OnClick_BuyItemByAdsBt() {
    // Nothing is granted here; the reward callback does that. It captures this and reads itemType
    // when it runs, so the panel must still exist and its type must be unchanged since the click.
    AdsManager::Instance()->ShowRewardedAd([this] { OnAdsRewarded_BuyItemByAdsBt(); },
                                           AdsID::PurchaseItem_GetItem);
}

void UiPopupPurchaseItemsPanel::OnAdsRewarded_BuyItemByAdsBt() {
    const ItemInfo* info = Info();
    if (!info) return Toast(kNotAvailable);
    Deliver(info->BuyAds_Amount());
}

// Tied to the end of closing, not to a button, so a purchase and a plain back press need no resume
// call of their own.
void UiPopupPurchaseItemsPanel::OnCloseCompleted() {
    UiPanelAbstract::OnCloseCompleted();
    if (auto* main = MainManager::Instance()) main->ResumeGame();
}

UiPopupPurchaseItemsPanel* UiPopupPurchaseItemsPanel::Build(engine::GameObject* parent) {
    auto* node = UiKit::Node(parent, "UiPopupPurchaseItemsPanel");
    auto* panel = node->AddComponent<UiPopupPurchaseItemsPanel>();
    UiPanelAnimations::Attach(*node, UiPanelAnimations::Popup());
    auto* window = UiKit::PopupWindow(node, {640, 760}, "More boosters");

    auto* close = UiKit::IconButton(window, "CloseBt", "button_round_red", "glyph_close");
    UiKit::Place(&close->gameObject(), {1, 1}, {84, 84}, {-20, -20});
    close->onClick.AddListener([panel] { panel->OnClick_BackBt(); });

    auto* pack = UiKit::Node(window, "QuickItemPack");
    UiKit::Place(pack, {0.5f, 1}, {300, 240}, {0, -250});
    UiKit::Image(pack, "Glow", "panel_inner");
    // The order here fixes the indexes used below: 0 is undo, 1 hint and 2 shuffle.
    const std::pair<const char*, const char*> packs[] = {{"QuickItemUndoPack", "icon_booster_undo"},
                                                         {"QuickItemHintPack", "icon_booster_hint"},
                                                         {"QuickItemShufferPack", "icon_booster_shuffle"}};
    engine::GameObject* packNodes[3] = {};
    for (int i = 0; i < 3; ++i) {
        packNodes[i] = UiKit::Node(pack, packs[i].first);
        UiKit::Icon(packNodes[i], "Icon", packs[i].second, {200, 200});
    }

    // for coins: the amount, then the price on the button
    auto* coinRow = UiKit::Node(window, "ByCoin");
    // Offsets of 260 here and 120 for the ad row put the two 140 apart, which leaves a gap of 30
    // between rows 110 high.
    UiKit::Place(coinRow, {0.5f, 0}, {560, 110}, {0, 260});
    auto* coinIcon = UiKit::Icon(coinRow, "ItemIcon", "icon_booster_undo", {90, 90}, {0, 0.5f}, {55, 0});
    auto* coinAmount =
        UiKit::Label(coinRow, "Amount", "", 44, UiKit::kInk, true, engine::ui::Text::Alignment::MiddleLeft);
    UiKit::Place(&coinAmount->gameObject(), {0, 0.5f}, {170, 100}, {190, 0});
    auto* buyCoin = UiKit::TextButton(coinRow, "BuyItemByCoinBt", "button_green", "", 40);
    UiKit::Place(&buyCoin->gameObject(), {1, 0.5f}, {250, 100}, {-125, 0});
    buyCoin->onClick.AddListener([panel] { panel->OnClick_BuyItemByCoinBt(); });
    UiKit::Icon(&buyCoin->gameObject(), "Coin", "icon_coin", {56, 56}, {0, 0.5f}, {44, 4});
    // TextButton returns the button, so its label is fetched from the children, to be fitted
    // beside the coin icon and later given the price by Setup.
    auto* coinCost = buyCoin->gameObject().GetComponentInChildren<engine::ui::Text>(true);
    UiKit::Stretch(&coinCost->gameObject(), 70, 10, 6, 14);

    // for an ad: the smaller amount
    auto* adsRow = UiKit::Node(window, "ByAds");
    UiKit::Place(adsRow, {0.5f, 0}, {560, 110}, {0, 120});
    auto* adsIcon = UiKit::Icon(adsRow, "ItemIcon", "icon_booster_undo", {90, 90}, {0, 0.5f}, {55, 0});
    auto* adsAmount =
        UiKit::Label(adsRow, "Amount", "", 44, UiKit::kInk, true, engine::ui::Text::Alignment::MiddleLeft);
    UiKit::Place(&adsAmount->gameObject(), {0, 0.5f}, {170, 100}, {190, 0});
    auto* buyAds = UiKit::TextButton(adsRow, "BuyItemByAdsBt", "button_orange", "Free", 40);
    UiKit::Place(&buyAds->gameObject(), {1, 0.5f}, {250, 100}, {-125, 0});
    buyAds->onClick.AddListener([panel] { panel->OnClick_BuyItemByAdsBt(); });
    UiKit::Icon(&buyAds->gameObject(), "Ad", "icon_ad_badge", {56, 56}, {0, 0.5f}, {44, 4});
    UiKit::Stretch(&buyAds->gameObject().GetComponentInChildren<engine::ui::Text>(true)->gameObject(), 70, 10,
                   6, 14);

    panel->quickItemPack = pack;
    panel->quickItemUndoPack = packNodes[0];
    panel->quickItemHintPack = packNodes[1];
    panel->quickItemShufferPack = packNodes[2];
    panel->coinIcon_Img = coinIcon;
    panel->adsIcon_Img = adsIcon;
    panel->coinAmount_TMP = coinAmount;
    panel->coinCost_TMP = coinCost;
    panel->adsAmount_TMP = adsAmount;
    // Has to come after the references above: Show and the label helper skip unset ones silently,
    // so an earlier call would leave the dialog unfilled.
    panel->Setup(ItemType::Undo);
    return panel;
}

}  // namespace GameFlows::Main::UI
