#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "monetisation/iap/MyIAPButton.h"
#include "uiframework/UiPanelAbstract.h"

namespace GameFlows::Main::UI {

// The shop screen: the store's products, a free-coin offer paid by a rewarded ad, and the way back.
class UiShopPanel : public MyManager::GameUI::UiPanelAbstract {
  public:
    static constexpr int kFreeCoinAmount = 30;

    // The store buttons of the screen (editor content); their texts follow the store.
    std::vector<engine::Ref<MyManager::Plugin::IAP::MyIAPButton>> storeButtons;

    void UiUpdate() override;
    void OnClick_SettingBt();
    void OnClick_HomeBt();
    void OnClick_BuyFreeCoinBt();
    void OnAdsRewarded_FreeCoin();

    static UiShopPanel* Build(engine::GameObject* parent);
};

}  // namespace GameFlows::Main::UI
