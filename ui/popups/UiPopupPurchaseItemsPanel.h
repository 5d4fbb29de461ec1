#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gamecore/inventory/ItemType.h"
#include "uiframework/UiPanelAbstract.h"

class ItemInfo;

namespace GameFlows::Main::UI {

// Offered by the play screen when a booster runs out: a pack of it for coins, or a smaller one
// for a rewarded ad. The play screen pauses before opening it; every way out resumes play.
class UiPopupPurchaseItemsPanel : public MyManager::GameUI::UiPanelAbstract {
  public:
    static constexpr const char* kNotAvailable = "This item is not available!";
    static constexpr const char* kNull = "NULL";
    static constexpr const char* kAmountPrefix = "x<size=90>";

    ItemType itemType = ItemType::Undo;
    engine::Ref<engine::ui::Image> coinIcon_Img;
    engine::Ref<engine::ui::Image> adsIcon_Img;
    engine::Ref<engine::GameObject> quickItemPack;
    engine::Ref<engine::GameObject> quickItemUndoPack;
    engine::Ref<engine::GameObject> quickItemHintPack;
    engine::Ref<engine::GameObject> quickItemShufferPack;
    engine::Ref<engine::ui::Text> coinAmount_TMP;
    engine::Ref<engine::ui::Text> coinCost_TMP;
    engine::Ref<engine::ui::Text> adsAmount_TMP;
    std::string stringBuilder;

    UiPopupPurchaseItemsPanel();

    void Setup(ItemType type);
    ItemType GetItemType() const { return itemType; }
    void OnClick_BuyItemByCoinBt();
    void OnClick_BuyItemByAdsBt();
    void OnAdsRewarded_BuyItemByAdsBt();

    static UiPopupPurchaseItemsPanel* Build(engine::GameObject* parent);

  protected:
    void OnCloseCompleted() override;

  private:
    const ItemInfo* Info() const;
    // Adds the boosters, closes and refreshes the play screen.
    void Deliver(int amount);
};

}  // namespace GameFlows::Main::UI
