#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "monetisation/iap/MyIAPButton.h"
#include "uiframework/UiPanelAbstract.h"

namespace GameFlows::Main::UI {

// The mini shop over a level: a few coin packs of the store and free coins for a rewarded ad.
class UiPopupShopMiniPanel : public MyManager::GameUI::UiPanelAbstract {
  public:
    static constexpr int kFreeCoinAmount = 30;

    std::vector<engine::Ref<MyManager::Plugin::IAP::MyIAPButton>> storeButtons;

    UiPopupShopMiniPanel();
    void UiUpdate() override;
    void OnClick_BuyFreeCoinBt();
    void OnAdsRewarded_FreeCoin();

    static UiPopupShopMiniPanel* Build(engine::GameObject* parent);
};

}  // namespace GameFlows::Main::UI
