/*
 * Runs the screen shown after a lost level and turns its buttons into a revive, free coins, a
 * replay or the way back. Build makes the widgets, wires each button to a handler and binds four
 * loss texts, of which the callbacks write only the pair matching the end-of-game reason. Reviving
 * by ad and by coin meet in Revive, which switches to the play panel and has MainManager go on
 * from the switch callback. Replay and back go through UiScreenFlow::Leave with the interLose
 * flag. CanLeave guards the clicks that leave the screen.
 */
#include "ui/screens/UiLoseGamePanel.h"

#include <vector>

#include "framework/remote/GameRemoteAdConfig.h"
#include "framework/settings/GameSettingData.h"
#include "gamecore/GameCoreAPI.h"
#include "gamecore/inventory/RewardedManager.h"
#include "gameplay/main/MainManager.h"
#include "monetisation/ads/AdsID.h"
#include "monetisation/ads/AdsManager.h"
#include "ui/popups/UiPopupRewardedPanel.h"
#include "ui/popups/UiPopupShopMiniPanel.h"
#include "ui/screens/UiPlayPanel.h"
#include "ui/screens/UiScreenFlow.h"
#include "uiframework/UiKit.h"
#include "uiframework/UiLocal.h"
#include "uiframework/UiManager.h"
#include "uiframework/UiPanelAnimations.h"

namespace GameFlows::Main::UI {

using MyManager::Gameplay::GameplayType;
using MyManager::Gameplay::LoseReason;
using MyManager::GameRemote::GameRemoteAdConfig;
using MyManager::GameSetting::GameSettingData;
using MyManager::GameUI::UiKit;
using MyManager::GameUI::UiLocal;
using MyManager::GameUI::UiManager;
using MyManager::GameUI::UiPanelAnimations;
using Orvane::MonetSystem::AdsManager;

namespace {

// Reads the reason afresh at each call instead of keeping a copy. A missing MainManager or
// controller gives None, which matches neither pair of texts, so the labels then keep what they
// show.
LoseReason Reason() {
    MainManager* main = MainManager::Instance();
    auto* controller = main ? main->GameplayController() : nullptr;
    return controller ? controller->GameplayEndGameResult().LoseReason() : LoseReason::None;
}

void SetText(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
    if (auto* t = text.Get()) t->text = value;
}

}  // namespace

void UiLoseGamePanel::Setup() {
    // The ad revive needs both a cap above zero and a count below it. With RWRevive at 2 the
    // button shows at counts 0 and 1 and is hidden at 2. Only the ad button is switched here; the
    // coin button stays as built.
    const GameRemoteAdConfig& ads = UiScreenFlow::AdConfig();
    if (auto* revive = btnRevive.Get())
        revive->SetActive(ads.RWRevive > 0 && GameSettingData::Ads_RWReviveCount() < ads.RWRevive);
}

// --- loss texts: every entry is bound; only the pair of the actual reason is written

void UiLoseGamePanel::OnStringUpdate_NoSpaceReasonTMP(const std::string& value) {
    if (Reason() == LoseReason::NoSpace) SetText(loseReasonTMP, value);
}

void UiLoseGamePanel::OnStringUpdate_NoSpaceSolutionTMP(const std::string& value) {
    if (Reason() == LoseReason::NoSpace) SetText(loseSolutionTMP, value);
}

void UiLoseGamePanel::OnStringUpdate_TimeOutReasonTMP(const std::string& value) {
    if (Reason() == LoseReason::TimeOut) SetText(loseReasonTMP, value);
}

void UiLoseGamePanel::OnStringUpdate_TimeOutSolutionTMP(const std::string& value) {
    if (Reason() == LoseReason::TimeOut) SetText(loseSolutionTMP, value);
}

// --- buttons

bool UiLoseGamePanel::CanLeave() const {
    // The manager must exist and be free, this panel must be free, and it must be the current
    // activity panel. The null test comes first because two of the later ones call through ui.
    UiManager* ui = GetUiManager();
    return ui && ui->IsFree() && IsFree() && ui->GetCurrentActivityPanel() == this;
}

void UiLoseGamePanel::OnClick_ReviveByAdsBt() {
    if (!CanLeave()) return;
    // CanLeave is asked before the ad, not after it: once the reward callback runs, the use is
    // counted and the revive goes ahead.
    AdsManager::Instance()->ShowRewardedAd([this] { OnAdsRewarded_ReviveByAds(); }, AdsID::LoseGame_Revive);
}

void UiLoseGamePanel::OnAdsRewarded_ReviveByAds() {
    // The count goes up before the button is set, so the comparison already includes this ad. With
    // a cap of 2 and a count of 1, the count becomes 2 and the button is hidden.
    GameSettingData::SetAds_RWReviveCount(GameSettingData::Ads_RWReviveCount() + 1);
    if (auto* revive = btnRevive.Get())
        revive->SetActive(GameSettingData::Ads_RWReviveCount() < UiScreenFlow::AdConfig().RWRevive);
    Revive(false);
}

void UiLoseGamePanel::OnClick_ReviveByCoinBt() {
    // Paid only when the revive goes through: a second tap while the first one switches away
    // would otherwise take the coins again for nothing.
    if (!CanLeave()) return;
    // When the payment is refused no revive starts; the mini shop opens instead and this panel's
    // revive can be tapped again later.
    if (!GameCoreAPI::DecreaseFinance(FinanceType::Coin, kReviveCoins)) {
        if (auto* ui = GetUiManager()) ui->OpenPanel<UiPopupShopMiniPanel>();
        return;
    }
    Revive(true);
}

// The revive is requested from the switch callback, as part of the move to the play panel. useCoin
// is captured by value because the callback may run after this method has returned. Without a
// UiManager neither the switch nor the revive happens.
void UiLoseGamePanel::Revive(bool useCoin) {
    if (auto* ui = GetUiManager())
        ui->SwitchPanel<UiPlayPanel>([useCoin] {
            if (auto* main = MainManager::Instance()) main->Revive(useCoin);
        });
}

void UiLoseGamePanel::OnClick_MoreCoinByAdsBt() {
    AdsManager::Instance()->ShowRewardedAd([this] { OnAdsRewarded_MoreCoin(); }, AdsID::LoseGame_FreeCoin);
}

void UiLoseGamePanel::OnAdsRewarded_MoreCoin() {
    UiScreenFlow::PayFreeCoins(kFreeCoins);
}

void UiLoseGamePanel::OnClick_ReplayBt() {
    if (!CanLeave()) return;
    // The lambda captures nothing and looks MainManager up when it runs, so it doesn't depend on
    // this panel still being there. A normal level is created again from the manager's own level
    // numbers, a daily challenge from its date; another mode matches neither branch and starts
    // nothing.
    UiScreenFlow::Leave(UiScreenFlow::AdConfig().interLose, AdsID::LoseGame, [] {
        MainManager* main = MainManager::Instance();
        if (!main) return;
        if (main->GameplayType() == GameplayType::Normal)
            main->CreateLevelAtPlayPanel(GameplayType::Normal, main->LevelIndex(), main->FakeLevelIndex());
        else if (main->GameplayType() == GameplayType::DailyChallenged)
            main->CreateDailyChallengeLevelAtPlay("", main->DailyChallengeDate());
    });
}

void UiLoseGamePanel::OnClick_BackBt() {
    if (!CanLeave()) return;
    UiScreenFlow::Leave(UiScreenFlow::AdConfig().interLose, AdsID::LoseGame,
                        [] { UiScreenFlow::SwitchToModeHome(); });
}

// --- layout

UiLoseGamePanel* UiLoseGamePanel::Build(engine::GameObject* parent) {
    auto* node = UiKit::Node(parent, "UiLoseGamePanel");
    auto* panel = node->AddComponent<UiLoseGamePanel>();
    UiPanelAnimations::Attach(*node, UiPanelAnimations::Popup());
    auto* window = UiKit::PopupWindow(node, {640, 960}, "Level Failed");

    auto* heart = UiKit::Icon(window, "Heart", "icon_heart", {170, 170}, {0.5f, 1}, {0, -220});
    heart->color = engine::Color(1, 1, 1, 0.95f);
    auto* reason = UiKit::Label(window, "Reason", kNoSpaceReason, 46, UiKit::kInk, true);
    UiKit::Place(&reason->gameObject(), {0.5f, 1}, {560, 64}, {0, -350});
    auto* solution = UiKit::Label(window, "Solution", kNoSpaceSolution, 28, UiKit::kInkSoft);
    UiKit::Place(&solution->gameObject(), {0.5f, 1}, {540, 90}, {0, -430});

    auto* reviveAd = UiKit::TextButton(window, "ReviveByAdsBt", "button_green", "Continue", 42);
    UiKit::Place(&reviveAd->gameObject(), {0.5f, 1}, {420, 110}, {0, -560});
    UiKit::Stretch(&reviveAd->gameObject().GetComponentInChildren<engine::ui::Text>(true)->gameObject(), 80,
                   20, 6, 14);
    UiKit::Icon(&reviveAd->gameObject(), "Ad", "icon_ad_badge", {68, 68}, {0, 0.5f}, {52, 4});
    reviveAd->onClick.AddListener([panel] { panel->OnClick_ReviveByAdsBt(); });

    // The 50 in the caption is plain text and doesn't follow kReviveCoins, so a new price has to
    // be changed in both places. The "+50" below stands in the same relation to kFreeCoins.
    auto* reviveCoin = UiKit::TextButton(window, "ReviveByCoinBt", "button_orange", "Continue  50", 40);
    UiKit::Place(&reviveCoin->gameObject(), {0.5f, 1}, {420, 110}, {0, -690});
    UiKit::Stretch(&reviveCoin->gameObject().GetComponentInChildren<engine::ui::Text>(true)->gameObject(), 20,
                   80, 6, 14);
    UiKit::Icon(&reviveCoin->gameObject(), "Coin", "icon_coin", {70, 70}, {1, 0.5f}, {-56, 4});
    reviveCoin->onClick.AddListener([panel] { panel->OnClick_ReviveByCoinBt(); });

    auto* freeCoin = UiKit::IconButton(window, "MoreCoinByAdsBt", "button_round_green", "icon_coin", 0.6f);
    UiKit::Place(&freeCoin->gameObject(), {0.5f, 0}, {120, 120}, {200, 110});
    UiKit::Icon(&freeCoin->gameObject(), "Ad", "icon_ad_badge", {50, 50}, {1, 1}, {-6, -6});
    auto* freeText = UiKit::Title(&freeCoin->gameObject(), "Caption", "+50", 28);
    UiKit::Place(&freeText->gameObject(), {0.5f, 0}, {140, 36}, {0, -14});
    freeCoin->onClick.AddListener([panel] { panel->OnClick_MoreCoinByAdsBt(); });

    auto* home = UiKit::IconButton(window, "BackBt", "button_round_blue", "glyph_home");
    UiKit::Place(&home->gameObject(), {0.5f, 0}, {120, 120}, {-200, 110});
    home->onClick.AddListener([panel] { panel->OnClick_BackBt(); });
    auto* replay = UiKit::IconButton(window, "ReplayBt", "button_round_orange", "glyph_retry");
    UiKit::Place(&replay->gameObject(), {0.5f, 0}, {120, 120}, {0, 110});
    replay->onClick.AddListener([panel] { panel->OnClick_ReplayBt(); });
    auto* replayText = UiKit::Title(&replay->gameObject(), "Caption", "Retry", 28);
    UiKit::Place(&replayText->gameObject(), {0.5f, 0}, {140, 36}, {0, -14});

    // The references are filled before the bindings below, so a callback that runs during Bind
    // already finds its labels.
    panel->loseReasonTMP = reason;
    panel->loseSolutionTMP = solution;
    panel->btnRevive = &reviveAd->gameObject();
    UiLocal::Bind(node, kNoSpaceReason,
                  [panel](const std::string& v) { panel->OnStringUpdate_NoSpaceReasonTMP(v); });
    UiLocal::Bind(node, kNoSpaceSolution,
                  [panel](const std::string& v) { panel->OnStringUpdate_NoSpaceSolutionTMP(v); });
    UiLocal::Bind(node, kTimeOutReason,
                  [panel](const std::string& v) { panel->OnStringUpdate_TimeOutReasonTMP(v); });
    UiLocal::Bind(node, kTimeOutSolution,
                  [panel](const std::string& v) { panel->OnStringUpdate_TimeOutSolutionTMP(v); });
    return panel;
}

}  // namespace GameFlows::Main::UI
