/*
 * Holds the exits and the free-coin payout that several screens share, as static functions that
 * find the managers anew on each call. Leave decides whether an interstitial comes first, and its
 * continuation usually ends in a panel switch such as SwitchToModeHome.
 */
#include "ui/screens/UiScreenFlow.h"

#include "engine/core/Log.h"
#include "framework/settings/GameSettingData.h"
#include "gamecore/inventory/RewardedManager.h"
#include "gameplay/main/MainManager.h"
#include "monetisation/ads/AdsManager.h"
#include "ui/features/dailychallenge/UiDailyChallengePanel.h"
#include "ui/popups/UiPopupRewardedPanel.h"
#include "ui/screens/UiMainPanel.h"
#include "uiframework/UiManager.h"

namespace GameFlows::Main::UI {

using MyManager::Gameplay::GameplayType;
using MyManager::GameUI::UiManager;
using MyManager::GameUI::UiPanelAbstract;

const MyManager::GameRemote::GameRemoteAdConfig& UiScreenFlow::AdConfig() {
    // The result is a reference, so the fallback is static: it has to outlive the call.
    static const MyManager::GameRemote::GameRemoteAdConfig fallback;
    auto* current = MyManager::GameRemote::GameRemoteAdConfig::Instance();
    return current ? *current : fallback;
}

void UiScreenFlow::Leave(bool ask, const std::string& placement, const std::function<void()>& next) {
    if (!ask) {
        if (next) next();
        return;
    }
    Orvane::MonetSystem::AdsManager::Instance()->ShowInterstitialAd(next, placement);
}

void UiScreenFlow::SwitchToModeHome() {
    MainManager* main = MainManager::Instance();
    UiManager* ui = UiManager::Instance();
    if (!main || !ui) return;
    // Runs after the switch has been asked for, so it looks the manager up again instead of
    // keeping the pointer.
    const auto clearGame = [] {
        if (auto* m = MainManager::Instance()) m->ClearGame();
    };
    if (main->GameplayType() == GameplayType::Normal) {
        ui->SwitchPanel<UiMainPanel>(clearGame);
        return;
    }
    if (main->GameplayType() != GameplayType::DailyChallenged) return;
    if (UiPanelAbstract* daily = ui->GetPanel<DailyChallenge::UiDailyChallengePanel>()) {
        ui->SwitchPanel(daily, clearGame);
        return;
    }
    engine::Log::Warning(kLogNoModeHome);
    ui->SwitchPanel<UiMainPanel>(clearGame);
}

void UiScreenFlow::PayFreeCoins(int amount) {
    using MyManager::GameSetting::GameSettingData;
    // Counting and granting come before the pop-up, so a missing pop-up costs the player only the
    // display, not the coins.
    GameSettingData::SetAds_RWFreeCoinCount(GameSettingData::Ads_RWFreeCoinCount() + 1);
    const std::vector<RewardedInfo> reward = {{ItemType::Coin, amount}};
    RewardedManager::Rewarded(reward);
    auto* ui = MyManager::GameUI::UiManager::Instance();
    if (auto* popup = ui ? ui->GetPanel<UiPopupRewardedPanel>() : nullptr) {
        popup->Setup("", reward);
        ui->OpenPanel(popup);
    }
}

}  // namespace GameFlows::Main::UI
