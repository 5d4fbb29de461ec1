#include "ui/screens/UiScreenFlow.h"

#include "engine/core/Log.h"
#include "gameplay/main/MainManager.h"
#include "monetisation/ads/AdsManager.h"
#include "ui/features/dailychallenge/UiDailyChallengePanel.h"
#include "ui/framework/UiManager.h"
#include "ui/screens/UiMainPanel.h"

namespace GameFlows::Main::UI {

using MyManager::Gameplay::GameplayType;
using MyManager::GameUI::UiManager;
using MyManager::GameUI::UiPanelAbstract;

const MyManager::GameRemote::GameRemoteAdConfig& UiScreenFlow::AdConfig() {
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

}  // namespace GameFlows::Main::UI
