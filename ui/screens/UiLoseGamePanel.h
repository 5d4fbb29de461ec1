#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "gameplay/main/ScreenInterfaces.h"
#include "uiframework/UiPanelAbstract.h"

namespace GameFlows::Main::UI {

// After a lost level: why it was lost (tray full or time out) with a hint, continuing the level
// for a rewarded ad or for coins, free coins for a rewarded ad, replay and back.
class UiLoseGamePanel : public MyManager::GameUI::UiPanelAbstract, public IUiLoseGamePanel {
  public:
    static constexpr int kReviveCoins = 50;
    static constexpr int kFreeCoins = 50;
    // The texts of the two reasons; each a key of the "Ui" table.
    static constexpr const char* kNoSpaceReason = "Out of space!";
    static constexpr const char* kNoSpaceSolution =
        "The tray is full. Boosters clear room before it fills up.";
    static constexpr const char* kTimeOutReason = "Time's up!";
    static constexpr const char* kTimeOutSolution = "Match faster, or let a hint show the way.";

    engine::Ref<engine::ui::Text> loseReasonTMP;
    engine::Ref<engine::ui::Text> loseSolutionTMP;
    engine::Ref<engine::GameObject> btnRevive;

    void Setup() override;
    void OnClick_BackBt() override;

    void OnClick_ReviveByAdsBt();
    void OnClick_ReviveByCoinBt();
    void OnClick_MoreCoinByAdsBt();
    void OnClick_ReplayBt();
    void OnAdsRewarded_ReviveByAds();
    void OnAdsRewarded_MoreCoin();

    void OnStringUpdate_NoSpaceReasonTMP(const std::string& value);
    void OnStringUpdate_NoSpaceSolutionTMP(const std::string& value);
    void OnStringUpdate_TimeOutReasonTMP(const std::string& value);
    void OnStringUpdate_TimeOutSolutionTMP(const std::string& value);

    static UiLoseGamePanel* Build(engine::GameObject* parent);

  private:
    void Revive(bool useCoin);
    // A revive or replay may only start while nothing else is under way on this screen.
    bool CanLeave() const;
};

}  // namespace GameFlows::Main::UI
