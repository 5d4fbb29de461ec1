/*
 * Pays out a won level and then leads on to whatever the win has made due. Setup arms a one-time
 * payout; the next UiUpdate grants stars and coins, draws the bonus multiplier and sets the
 * canOpen flags. Those flags are used up by two later events, the end of the chest bar's tween and
 * OnOpenCompleted, with the chest taking precedence over the unlock pop-ups. The buttons then
 * leave through UiScreenFlow, and Close drops whatever is still pending.
 */
#include "ui/screens/UiWinGamePanel.h"

#include <vector>

#include "audio/lightweight/AudioLightweightManager.h"
#include "engine/core/Random.h"
#include "engine/core/Tween.h"
#include "framework/app/GameManager.h"
#include "framework/remote/GameRemoteAdConfig.h"
#include "framework/remote/GameRemoteDataManager.h"
#include "framework/settings/GameSettingData.h"
#include "gamecore/GameCoreAPI.h"
#include "gamecore/chests/ChestData.h"
#include "gamecore/chests/ChestManager.h"
#include "gamecore/dailychallenge/DailyChallengeData.h"
#include "gamecore/inventory/RewardedManager.h"
#include "gamecore/themes/ThemeData.h"
#include "gameplay/main/MainManager.h"
#include "monetisation/ads/AdsID.h"
#include "monetisation/ads/AdsManager.h"
#include "platform/haptics/Haptics.h"
#include "ui/features/dailychallenge/UiDailyChallengePanel.h"
#include "ui/features/jigsaw/UiJigsawPanel.h"
#include "ui/popups/UiPopupChestRewardedPanel.h"
#include "ui/popups/UiPopupUnlockRewardedPanel.h"
#include "ui/screens/UiScreenFlow.h"
#include "ui/screens/UiScreenKit.h"
#include "ui/screens/UiUnlockLevels.h"
#include "uiframework/UiKit.h"
#include "uiframework/UiLocal.h"
#include "uiframework/UiManager.h"
#include "uiframework/UiPanelAnimations.h"

namespace GameFlows::Main::UI {

using MyManager::GameElements::AudioSystem::LightweightSystem::AudioLightweightManager;
using MyManager::Gameplay::GameplayType;
using MyManager::GameRemote::GameRemoteAdConfig;
using MyManager::GameRemote::GameRemoteDataManager;
using MyManager::GameSetting::GameSettingData;
using MyManager::GameUI::UiKit;
using MyManager::GameUI::UiLocal;
using MyManager::GameUI::UiManager;
using MyManager::GameUI::UiPanelAnimations;
using Orvane::MonetSystem::AdsManager;

namespace {

// Without a manager the mode is None, so none of the mode-specific branches below run.
GameplayType Mode() {
    MainManager* main = MainManager::Instance();
    return main ? main->GameplayType() : GameplayType::None;
}

// A feature whose record is missing (its manager is not there) has nothing to unlock, so it never
// holds the screen.
bool DailyChallengeLocked() {
    const DailyChallengeData* data = DailyChallengeData::Instance();
    return data && !data->isUnlock;
}

bool ThemesLocked() {
    const ThemeData* data = ThemeData::Instance();
    return data && !data->isUnlock;
}

// An unset or destroyed node is ignored, which lets Setup switch parts on and off without checking
// each one.
void ShowNode(const engine::Ref<engine::GameObject>& node, bool active) {
    if (auto* n = node.Get()) n->SetActive(active);
}

}  // namespace

// --- setup and refresh

void UiWinGamePanel::Setup() {
    // Setup has to run before the refresh that should pay: UiUpdate grants the winnings only while
    // this flag is up, and takes it down again.
    isSetup = true;
    isBonusable = true;
    // The panel can be set up again for another mode, so the mode-specific parts are all hidden
    // first; otherwise a daily win after a normal one would still show the banner and the picture.
    ShowNode(victoryBannerObj, false);
    ShowNode(jigsawObj, false);
    ShowNode(cupObj, false);
    ShowNode(btn_dailyChallenge, false);
    MainManager* main = MainManager::Instance();
    if (Mode() == GameplayType::Normal) {
        ShowNode(victoryBannerObj, true);
        ShowNode(jigsawObj, true);
        if (auto* grid = uiJigsawPictureScrEndGame.Get()) {
            UiManager* ui = GetUiManager();
            grid->Setup(ui ? ui->GetPanel<Jigsaw::UiJigsawPanel>() : nullptr);
            grid->UiUpdateEndGame();
        }
        auto* progress = main ? main->GetGameplayData(GameplayType::Normal) : nullptr;
        // With no progress record the index is -1, which matches neither of the values tested
        // below.
        const int highest = progress ? progress->HighestLevelIndex() : -1;
        const int user = GameSettingData::Type_User();
        // Both tests are for equality, so the swap is requested only while the highest index
        // stands exactly at 50 or 100.
        if ((highest == 50 && user == 1) || (highest == 100 && user == 3))
            if (auto* remote = GameRemoteDataManager::Instance()) remote->SwapGameRemoteTypeUser(2);
    } else if (Mode() == GameplayType::DailyChallenged) {
        ShowNode(cupObj, true);
        ShowNode(btn_dailyChallenge, true);
    }
    const GameRemoteAdConfig& ads = UiScreenFlow::AdConfig();
    // A configured limit of zero or less hides the bonus button whatever the count is.
    ShowNode(btn_bonus, ads.RWWinBonus > 0 && GameSettingData::Ads_RWWinBonusCount() <= ads.RWWinBonus);
}

int UiWinGamePanel::BaseCoins() const {
    return GameCoreAPI::CoinPerGame + GameCoreAPI::CoinInGame;
}

void UiWinGamePanel::ShowCoins(int amount) {
    // The tag draws an inline sprite after the number, so this label needs rich text, unlike the
    // store texts on the product cards.
    stringBuilder = "+" + std::to_string(amount) + " <sprite=0>";
    if (auto* t = coin_TMP.Get()) t->text = stringBuilder;
}

void UiWinGamePanel::UiUpdate() {
    // Kept in a local because the flag is cleared at once, while ChestStep still has to know
    // whether this is the first refresh.
    const bool first = isSetup;
    // A screen may be refreshed several times while it is open. Anything that grants or draws
    // belongs inside this block, or it would be repeated at every refresh.
    if (first) {
        isSetup = false;
        GameCoreAPI::IncreaseFinance(FinanceType::Star, GameCoreAPI::StarInGame);
        // The sum is stored because the rewarded bonus multiplies it later and has to work from
        // the same amount that was paid here.
        baseCoins = BaseCoins();
        GameCoreAPI::IncreaseFinanceWithEffect(FinanceType::Coin, baseCoins);
        ShowCoins(baseCoins);
        const int multiplier = engine::Random::Range(2, 6);
        // OnAdsRewarded_Bonus reads the multiplier back with GetBonus, so the payout matches the
        // "x3" the button promised.
        GameCoreAPI::SetBonus(multiplier);
        stringBuilder = "x" + std::to_string(multiplier) + " " + bonus_LS;
        if (auto* t = bonus_TMP.Get()) t->text = stringBuilder;
        // Saved after the grants, so that the saved state includes them.
        GameManager::SaveGameDatas();
    }
    ChestStep(first);
    const int level = GameSettingData::Game_PlayLevel();
    const bool normal = Mode() == GameplayType::Normal;
    const bool unlockPanel = UnlockPanel() != nullptr;
    // An unlock is due only in normal mode, with its pop-up available, the feature still locked
    // and the level reached. With the default of 50, level 49 does not qualify and level 50 does.
    // Unlike the chest flag, both unlock flags are worked out again at every refresh.
    canOpenDailyChallenge = normal && unlockPanel && DailyChallengeLocked() &&
                            level >= UiUnlockLevels::DailyChallengeUnlockLevel();
    canOpenTheme = normal && unlockPanel && ThemesLocked() && level >= UiUnlockLevels::ThemeUnlockLevel();
}

UiPopupUnlockRewardedPanel* UiWinGamePanel::UnlockPanel() const {
    UiManager* ui = GetUiManager();
    return ui ? ui->GetPanel<UiPopupUnlockRewardedPanel>() : nullptr;
}

UiPopupChestRewardedPanel* UiWinGamePanel::ChestPanel() const {
    UiManager* ui = GetUiManager();
    return ui ? ui->GetPanel<UiPopupChestRewardedPanel>() : nullptr;
}

// Asked before anything is granted or marked as unlocked, so that a busy manager or an occupied
// top panel does not use up a gift the player would not see.
bool UiWinGamePanel::CanSwitchAway() const {
    UiManager* ui = GetUiManager();
    if (!ui || ui->IsBusy()) return false;
    UiPanelAbstract* top = ui->GetCurrentActivityPanel();
    return top && top->IsFree();
}

void UiWinGamePanel::ReleaseLock() {
    canOpenLevelChest = false;
    canOpenDailyChallenge = false;
    canOpenTheme = false;
}

void UiWinGamePanel::Close(bool isSwitch) {
    // What was due comes again at the next open, which recomputes it; a closed screen holds nothing.
    ReleaseLock();
    UiPanelAbstract::Close(isSwitch);
}

void UiWinGamePanel::ChestStep(bool firstRefresh) {
    ChestManager* chests = ChestManager::Instance();
    const ChestData* data = ChestData::Instance();
    // Without chest data or a manager the bar reads 0/4, the same as the text and range it is
    // built with.
    const int amount = data ? data->levelChest_Amount : 0;
    const int require = chests ? chests->GetLevelChest_Require() : 4;
    // Only a chest that can really be shown waits for the bar.
    if (firstRefresh) canOpenLevelChest = chests && chests->CanOpen_LevelChest() && ChestPanel();
    // A shake that was cut short can leave the icon at an odd scale, so it starts again from 1.
    if (auto* icon = levelChestIconTrans.Get()) icon->transform().SetLocalScale({1, 1, 1});
    if (auto* text = levelChestTMP.Get()) text->text = std::to_string(amount) + "/" + std::to_string(require);
    engine::ui::Slider* slider = levelChestSlider.Get();
    if (!slider) return;
    // The previous tween was registered with the slider as its target; it is stopped here so that
    // two tweens do not write the value at the same time.
    gameObject().world().tweens().Kill(slider);
    slider->SetRange(0, static_cast<float>(require));
    // The long fill is only for a first refresh that starts below the requirement. With a
    // requirement of 4, a bar standing at 3 uses kChestFillSeconds, while one already at 4, or any
    // later refresh, uses kChestTopUpSeconds.
    const float duration = !firstRefresh               ? kChestTopUpSeconds
                           : slider->value() < require ? kChestFillSeconds
                                                       : kChestTopUpSeconds;
    auto tween = engine::Tweens::To([slider] { return slider->value(); },
                                    [slider](float v) { slider->SetValueWithoutNotify(v); },
                                    static_cast<float>(amount), duration);
    // OutBack runs a little past the amount and settles back. The target set here is what the Kill
    // above finds at the next refresh.
    tween->SetEase(engine::Ease::OutBack).SetDelay(kChestDelaySeconds).SetUpdate(true).SetTarget(slider);
    // Later refreshes only move the bar. The hand-over to the chest is attached once per Setup.
    if (!firstRefresh) return;
    // The callbacks may fire after the panel is gone, so they hold a reference that can be checked
    // and not a bare this.
    engine::Ref<UiWinGamePanel> self(this);
    tween->OnComplete([self] {
        if (auto* panel = self.Get()) panel->OnDoValueCompleted_levelChestSlider();
    });
    // A bar stopped before its end never hands over to the chest: the screen must not wait for it.
    tween->OnKill([self] {
        // When the completion has run first, it has already cleared the chest flag, and this
        // handler changes nothing.
        if (auto* panel = self.Get(); panel && panel->canOpenLevelChest) panel->ReleaseLock();
    });
}

// Runs when the bar of a first refresh has reached its end, and decides between the chest and
// whatever was waiting behind it.
void UiWinGamePanel::OnDoValueCompleted_levelChestSlider() {
    if (auto* icon = levelChestIconTrans.Get()) {
        engine::Transform* t = &icon->transform();
        engine::Tweens::Shake([t] { return t->localScale(); }, [t](engine::Vec3 s) { t->SetLocalScale(s); },
                              {0.125f, 0.125f, 0.125f}, 0.25f, 3, 90, true)
            ->SetUpdate(true)
            .SetTarget(icon);
    }
    // With no chest due, OnOpenCompleted takes care of the unlocks, so going on from here would
    // ask for them a second time.
    if (!canOpenLevelChest) return;
    // Cleared before the switch is tried, so a chest that cannot open does not stay pending.
    canOpenLevelChest = false;
    UiPopupChestRewardedPanel* chest = ChestPanel();
    // Setup is false when the chest has nothing to give.
    if (chest && CanSwitchAway() && chest->Setup()) {
        if (GetUiManager()->SwitchPanel(chest)) return;
    }
    // No chest after all: this screen stays, so what was due after the chest comes now.
    OpenDueUnlock();
}

void UiWinGamePanel::OnOpenCompleted() {
    UiPanelAbstract::OnOpenCompleted();
    // A pending chest postpones the unlocks. The bar's completion then opens the chest, or calls
    // OpenDueUnlock itself if that fails.
    if (canOpenLevelChest) return;
    OpenDueUnlock();
}

void UiWinGamePanel::OpenDueUnlock() {
    // Each flag is cleared before its switch is asked for, so a refused switch leaves the buttons free.
    if (canOpenDailyChallenge) {
        canOpenDailyChallenge = false;
        UiPopupUnlockRewardedPanel* unlock = UnlockPanel();
        DailyChallengeData* data = DailyChallengeData::Instance();
        if (unlock && data && CanSwitchAway()) {
            // Unlocking and granting come before the switch. Even if the switch is then refused,
            // the player has the gift, and DailyChallengeLocked is false from now on, so it is not
            // given twice.
            data->isUnlock = true;
            const std::vector<RewardedInfo> gift = {
                {ItemType::Coin, 100}, {ItemType::Undo, 1}, {ItemType::Hint, 1}, {ItemType::Shuffle, 1}};
            RewardedManager::Rewarded(gift);
            unlock->Setup_DailyChallenge(gift);
            // After a successful switch a due theme unlock is not opened as well. Close drops its
            // flag, and since the themes remain locked a later win finds it due again.
            if (GetUiManager()->SwitchPanel(unlock)) return;
        }
    }
    if (canOpenTheme) {
        canOpenTheme = false;
        UiPopupUnlockRewardedPanel* unlock = UnlockPanel();
        ThemeData* data = ThemeData::Instance();
        if (unlock && data && CanSwitchAway()) {
            data->isUnlock = true;
            static constexpr ItemType boosters[] = {ItemType::Undo, ItemType::Hint, ItemType::Shuffle};
            // One booster is picked at random, so the index has to stay within 0 to 2, the bounds
            // of the array above. The same list is granted and shown, which keeps the pop-up true
            // to what was given.
            const std::vector<RewardedInfo> gift = {{ItemType::Coin, 100},
                                                    {boosters[engine::Random::Range(0, 3)], 1}};
            RewardedManager::Rewarded(gift);
            unlock->Setup_Theme(gift);
            GetUiManager()->SwitchPanel(unlock);
        }
    }
}

// --- buttons

void UiWinGamePanel::OnClick_BonusBt() {
    if (LockInteract()) return;
    // The bonus can be taken once per Setup. The button may still be visible afterwards, and then
    // it only brings up a notice.
    if (!isBonusable) {
        MainManager* main = MainManager::Instance();
        if (auto* toast = main ? main->UiOtherQuickNotification() : nullptr) toast->Setup(kBonusTakenToast);
        return;
    }
    AdsManager::Instance()->ShowRewardedAd([this] { OnAdsRewarded_Bonus(); }, AdsID::WinGame_Bonus);
}

void UiWinGamePanel::OnAdsRewarded_Bonus() {
    // The count is raised before the visibility test, so that the test already includes this ad.
    GameSettingData::SetAds_RWWinBonusCount(GameSettingData::Ads_RWWinBonusCount() + 1);
    const GameRemoteAdConfig& ads = UiScreenFlow::AdConfig();
    ShowNode(btn_bonus, GameSettingData::Ads_RWWinBonusCount() <= ads.RWWinBonus);
    isBonusable = false;
    const int bonus = GameCoreAPI::GetBonus();
    // The base amount was paid in UiUpdate, so only the extra is added here while the label shows
    // the total. With a base of 10 and a bonus of 3, 30 coins are added and the label reads +40.
    GameCoreAPI::IncreaseFinanceWithEffect(FinanceType::Coin, bonus * baseCoins);
    ShowCoins(baseCoins * (bonus + 1));
    if (auto* audio = AudioLightweightManager::Instance()) audio->Play(bonusAudioSoundIdentify);
    platform::Haptics::Play(platform::HapticType::Success);
}

void UiWinGamePanel::OnClick_NextLevelBt() {
    if (LockInteract() || IsLock()) return;
    MainManager* main = MainManager::Instance();
    if (!main) return;
    // A daily challenge has no next level, so this button goes back to the mode's screen, without
    // the interstitial step that OnClick_BackBt goes through.
    if (Mode() == GameplayType::DailyChallenged) {
        UiScreenFlow::SwitchToModeHome();
        return;
    }
    if (Mode() != GameplayType::Normal) return;
    UiScreenFlow::Leave(UiScreenFlow::AdConfig().interWin, AdsID::WinGame, [] {
        MainManager* m = MainManager::Instance();
        if (!m) return;
        // While the two indices agree, both advance: 7 and 7 become 8 and 8. Once they differ, say
        // 3 and 60, the level is passed as -1 and only the second one counts on, to 61.
        const int next = m->LevelIndex() == m->FakeLevelIndex() ? m->LevelIndex() + 1 : -1;
        m->CreateLevelAtPlayPanel(m->GameplayType(), next, m->FakeLevelIndex() + 1);
    });
}

void UiWinGamePanel::OnClick_BackBt() {
    if (LockInteract() || IsLock()) return;
    UiScreenFlow::Leave(UiScreenFlow::AdConfig().interWin, AdsID::WinGame,
                        [] { UiScreenFlow::SwitchToModeHome(); });
}

void UiWinGamePanel::OnClick_DailyChallangeBt() {
    if (LockInteract()) return;
    if (auto* ui = GetUiManager()) ui->SwitchPanel<DailyChallenge::UiDailyChallengePanel>();
}

// Only stores the word. UiUpdate puts it behind the multiplier on a first refresh, so a change
// that arrives later shows after the next Setup.
void UiWinGamePanel::OnUpdateString_bonus_LS(const std::string& value) {
    bonus_LS = value;
}

// --- layout

UiWinGamePanel* UiWinGamePanel::Build(engine::GameObject* parent) {
    auto* node = UiKit::Node(parent, "UiWinGamePanel");
    auto* panel = node->AddComponent<UiWinGamePanel>();
    UiPanelAnimations::Attach(*node, UiPanelAnimations::Popup());
    auto* dim = UiKit::Image(node, "Dim", "", engine::Color(0, 0, 0, 0.68f));
    // Negative margins push the dimming layer beyond the panel's own edges, by 720 along one axis
    // and 1280 along the other.
    UiKit::Stretch(&dim->gameObject(), -720, -720, -1280, -1280);
    auto* rays = UiKit::Icon(node, "Glow", "soft_glow", {820, 820}, {0.5f, 1}, {0, -330});
    rays->color = UiKit::kGold.WithAlpha(0.6f);
    // the counter the won coins fly to
    UiScreenKit::MakeCoinPill(node, {0, 1}, {150, -70}).plus->gameObject().SetActive(false);

    auto* windowImage = UiKit::Image(node, "Window", "panel");
    UiKit::Place(&windowImage->gameObject(), {0.5f, 0.5f}, {640, 900}, {0, -10});
    engine::GameObject* window = &windowImage->gameObject();
    auto* banner = UiKit::Image(window, "VictoryBanner", "panel_header");
    UiKit::Place(&banner->gameObject(), {0.5f, 1}, {560, 120}, {0, 20});
    auto* bannerText = UiKit::Title(&banner->gameObject(), "Title", "Level Complete!", 50);
    UiKit::Stretch(&bannerText->gameObject(), 24, 24, 8, 20);
    bannerText->autoSize = true;
    auto* cup = UiKit::Node(window, "Cup");
    UiKit::Place(cup, {0.5f, 1}, {300, 300}, {0, -200});
    auto* cupGlow = UiKit::Icon(cup, "Glow", "soft_glow", {320, 320});
    cupGlow->color = UiKit::kGold.WithAlpha(0.8f);
    UiKit::Icon(cup, "Trophy", "icon_trophy_gold", {230, 230});
    auto* cupText = UiKit::Title(cup, "Title", "Challenge Complete!", 44);
    UiKit::Place(&cupText->gameObject(), {0.5f, 1}, {580, 70}, {0, 110});

    // the picture block: the collection's grid with the new fragment
    auto* jigsaw = UiKit::Image(window, "Jigsaw", "panel_inner");
    UiKit::Place(&jigsaw->gameObject(), {0.5f, 1}, {280, 280}, {0, -220});
    auto* picture = Jigsaw::UiJigsawPictureScr::BuildFitted(&jigsaw->gameObject(), {250, 250}, true);

    auto* coinsBack = UiKit::Image(window, "Coins", "panel_inner", engine::Color(0.16f, 0.1f, 0.06f, 0.78f));
    UiKit::Place(&coinsBack->gameObject(), {0.5f, 1}, {300, 90}, {0, -425});
    // A placeholder, as are the bonus caption and the chest progress below; the first refresh
    // overwrites all three.
    auto* coins = UiKit::Title(&coinsBack->gameObject(), "Amount", "+10 <sprite=0>", 50);
    UiKit::Stretch(&coins->gameObject(), 10, 10, 6, 10);

    auto* bonus = UiKit::Button(window, "BonusBt", "button_orange");
    UiKit::Place(&bonus->gameObject(), {0.5f, 1}, {360, 104}, {0, -540});
    auto* bonusText = UiKit::Title(&bonus->gameObject(), "Caption", "x2 rewards", 40);
    UiKit::Stretch(&bonusText->gameObject(), 70, 16, 6, 14);
    UiKit::Icon(&bonus->gameObject(), "Ad", "icon_ad_badge", {64, 64}, {0, 0.5f}, {46, 4});
    bonus->onClick.AddListener([panel] { panel->OnClick_BonusBt(); });

    auto* chest = UiKit::Node(window, "LevelChest");
    UiKit::Place(chest, {0.5f, 1}, {480, 100}, {0, -660});
    auto* slider = UiScreenKit::ProgressBar(chest, "Bar", 4, 0);
    UiKit::Place(&slider->gameObject(), {0, 0.5f}, {370, 44}, {10, 0}, {0, 0.5f});
    auto* chestText = UiKit::Title(&slider->gameObject(), "Progress", "0/4", 30);
    UiKit::Stretch(&chestText->gameObject(), 0, 0, 0, 4);
    auto* chestIcon = UiKit::Icon(chest, "Chest", "icon_chest_closed", {110, 110}, {1, 0.5f}, {-44, 8});

    auto* next = UiKit::TextButton(window, "NextLevelBt", "button_green", "Next Level", 48);
    UiKit::Place(&next->gameObject(), {0.5f, 0}, {340, 124}, {30, 90});
    next->onClick.AddListener([panel] { panel->OnClick_NextLevelBt(); });
    auto* home = UiKit::IconButton(window, "BackBt", "button_round_blue", "glyph_home");
    UiKit::Place(&home->gameObject(), {0.5f, 0}, {116, 116}, {-220, 92});
    home->onClick.AddListener([panel] { panel->OnClick_BackBt(); });
    auto* daily =
        UiKit::IconButton(window, "DailyChallengeBt", "button_round_orange", "icon_calendar", 0.66f);
    UiKit::Place(&daily->gameObject(), {0.5f, 0}, {116, 116}, {250, 92});
    daily->onClick.AddListener([panel] { panel->OnClick_DailyChallangeBt(); });
    // Hidden from the start, like the cup further down; Setup shows both for a daily challenge.
    daily->gameObject().SetActive(false);

    // The methods above reach the widgets only through these members. A part left out here would
    // not crash them, since they check before use, but it would silently stop updating.
    panel->victoryBannerObj = &banner->gameObject();
    panel->cupObj = cup;
    panel->jigsawObj = &jigsaw->gameObject();
    panel->uiJigsawPictureScrEndGame = picture;
    panel->coin_TMP = coins;
    panel->bonus_TMP = bonusText;
    panel->btn_bonus = &bonus->gameObject();
    panel->levelChestTMP = chestText;
    panel->levelChestSlider = slider;
    panel->levelChestIconTrans = &chestIcon->gameObject();
    panel->btn_dailyChallenge = &daily->gameObject();
    panel->bonusAudioSoundIdentify = AudioSoundIdentify::FromNames("UiSounds", "coin");
    cup->SetActive(false);
    UiLocal::Bind(node, "rewards", [panel](const std::string& v) { panel->OnUpdateString_bonus_LS(v); });
    return panel;
}

}  // namespace GameFlows::Main::UI
