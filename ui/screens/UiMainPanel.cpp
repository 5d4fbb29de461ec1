/*
 * Drives the home screen: the picture card, the buttons to the other screens, and what is locked
 * or on offer for the player's level and ad counts. Build creates the widgets and stores
 * references to the ones that change; UiUpdate then refreshes those from the stored progress and
 * remote values and may hand out the welcome-back gift. Clicks go to UiManager for panels, to
 * AdsManager for ads and to MainManager for a level. Localised texts arrive through bindings, and
 * the lock prefixes are kept so that ShowLockTexts can rebuild the captions without a new lookup.
 */
#include "ui/screens/UiMainPanel.h"

#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "framework/app/GameManager.h"
#include "framework/networking/CheckRealTime.h"
#include "framework/remote/GameRemoteAdConfig.h"
#include "framework/settings/GameSettingData.h"
#include "framework/settings/GameSettingManager.h"
#include "gamecore/inventory/RewardedManager.h"
#include "gamecore/jigsaw/JigsawData.h"
#include "gamecore/jigsaw/JigsawManager.h"
#include "gamecore/themes/BackgroundManager.h"
#include "gamecore/themes/ThemeData.h"
#include "gamecore/themes/ThemeManager.h"
#include "gameplay/main/MainManager.h"
#include "monetisation/ads/AdsID.h"
#include "monetisation/ads/AdsManager.h"
#include "monetisation/googleplay/GooglePlayUpdate.h"
#include "ui/features/dailychallenge/UiDailyChallengePanel.h"
#include "ui/features/jigsaw/UiJigsawPanel.h"
#include "ui/features/jigsaw/UiJigsawPictureScr.h"
#include "ui/features/theme/UiThemePanel.h"
#include "ui/features/unlimitrewards/UiUnlimitedRewardsPanel.h"
#include "ui/popups/UiPopupPurchaseRemoveAdsPanel.h"
#include "ui/popups/UiPopupQuitGamePanel.h"
#include "ui/popups/UiPopupRewardedPanel.h"
#include "ui/popups/UiPopupSettingPanel.h"
#include "ui/popups/UiPopupWelcombackPanel.h"
#include "ui/screens/UiRemoveAdsBt.h"
#include "ui/screens/UiScreenFlow.h"
#include "ui/screens/UiScreenKit.h"
#include "ui/screens/UiShopPanel.h"
#include "ui/screens/UiUnlockLevels.h"
#include "uiframework/UiKit.h"
#include "uiframework/UiLocal.h"
#include "uiframework/UiManager.h"
#include "uiframework/UiPanelAnimations.h"

namespace GameFlows::Main::UI {

using MyManager::GameRemote::GameRemoteAdConfig;
using MyManager::GameSetting::GameSettingData;
using MyManager::GameSetting::GameSettingManager;
using MyManager::GameUI::UiKit;
using MyManager::GameUI::UiLocal;
using MyManager::GameUI::UiManager;
using MyManager::GameUI::UiPanelAnimations;
using MyManager::Platforms::GooglePlays::GooglePlayUpdate;
using Orvane::MonetSystem::AdsManager;

// --- refresh

void UiMainPanel::UiUpdate() {
    // The whole refresh runs in one pass and each part reads its values anew, so nobody has to
    // report beforehand that a level or a count changed. The gift comes last, after the widgets
    // are set, and it can open a popup.
    UpdatePictureCard();
    ShowLockForms(dailyChallengeUnlockObj.Get(), dailyChallengeLockObj.Get(),
                  UiUnlockLevels::DailyChallengeUnlockIconLevel(),
                  UiUnlockLevels::DailyChallengeUnlockLevel());
    ShowLockForms(themeUnlockObj.Get(), themeLockObj.Get(), UiUnlockLevels::ThemeUnlockIconLevel(),
                  UiUnlockLevels::ThemeUnlockLevel());
    ShowLockTexts();
    // With RWFreeCoin at 5 the button shows at counts 0 to 5 and is hidden from 6; a value of 0
    // hides it whatever the count. RWEndLess works the same way.
    const GameRemoteAdConfig* ads = &UiScreenFlow::AdConfig();
    // the caps allow one more ad than they say: the count is compared with "at most"
    if (auto* more = btnMoreCoin.Get())
        more->SetActive(ads->RWFreeCoin > 0 && GameSettingData::Ads_RWFreeCoinCount() <= ads->RWFreeCoin);
    if (auto* unlimited = btnUnlimted.Get())
        unlimited->SetActive(ads->RWEndLess > 0 && GameSettingData::Ads_RWEndLessCount() <= ads->RWEndLess);
    UpdateWelcomeBack();
}

// Shows at most one of the two forms. Take iconLevel 5 and unlockLevel 10: level 3 shows neither
// while the active-time count is below 2 and the locked form from 2 on; level 7 shows the locked
// form, and level 10 the unlocked one. Either object may be null and is then skipped.
void UiMainPanel::ShowLockForms(engine::GameObject* unlocked, engine::GameObject* locked, int iconLevel,
                                int unlockLevel) {
    const int level = GameSettingData::Game_PlayLevel();
    // The first-launch test has to precede the unlock test: level 3 in the example is below both
    // limits and would otherwise show the locked form.
    bool showUnlocked = false, showLocked = false;
    if (level < iconLevel && GameSettingData::Game_ActiveTime_Count() < 2) {
        // a new player sees neither form during the first launch
    } else if (level < unlockLevel) {
        showLocked = true;
    } else {
        showUnlocked = true;
    }
    if (unlocked) unlocked->SetActive(showUnlocked);
    if (locked) locked->SetActive(showLocked);
}

void UiMainPanel::UpdatePictureCard() {
    JigsawManager* jigsaw = JigsawManager::Instance();
    const JigsawData* data = JigsawData::Instance();
    const int index = data ? data->currentPictureIndex : 0;
    const JigsawInfo* info = jigsaw ? jigsaw->GetJigsawInfo(index) : nullptr;
    // An index without a picture, such as one past the end of the collection, falls back to the
    // last one: with 12 pictures that is index 11. If that gives nothing either, the card keeps
    // what it showed.
    if (!info && jigsaw) info = jigsaw->GetJigsawInfo(jigsaw->TotalPicturesCount() - 1);
    if (!info) return;
    UpdateLocal_pictureNameTMP(info->PictureName());
    if (auto* preview = jigsawPicturePreview_Img.Get()) {
        preview->sprite = info->PreviewPictureSpr();
        preview->SetEnabled(preview->sprite != nullptr);
    }
    if (auto* grid = jigsawPictureScr.Get()) {
        grid->Setup(nullptr);
        grid->UiUpdate();
    }
}

void UiMainPanel::UpdateWelcomeBack() {
    GameSettingManager* settings = GameSettingManager::Instance();
    // The gift needs at least kWelcomeBackDays offline: 6 days return here, 7 go on. UiUpdate
    // calls this at every refresh, so this test is what holds the gift back on ordinary days.
    if (!settings || settings->OfflineDay() < kWelcomeBackDays) return;
    const std::vector<RewardedInfo> gift = {{ItemType::Coin, kWelcomeBackCoins},
                                            {ItemType::Undo, kWelcomeBackBoosters},
                                            {ItemType::Hint, kWelcomeBackBoosters},
                                            {ItemType::Shuffle, kWelcomeBackBoosters}};
    // Coins and boosters are paid before the theme is looked at, so a missing theme costs the
    // player only the theme.
    RewardedManager::Rewarded(gift);
    ThemeData* themes = ThemeData::Instance();
    ThemeTypeData* backgrounds = themes ? themes->ThemeBGData() : nullptr;
    // a shorter background list has no theme 17: the gift goes without it
    const ThemeManager* themeList = ThemeManager::Instance();
    // Index 17 needs a list of at least 18 entries, and the size test must come before the element
    // is accessed below. ThemeManager must know the theme as well; otherwise the stored choice
    // would name a theme it has no info for.
    if (backgrounds && static_cast<int>(backgrounds->ThemeTypeElementDatas().size()) > kWelcomeBackTheme &&
        themeList && themeList->GetThemeBgInfo(kWelcomeBackTheme)) {
        backgrounds->SetCurrentTheme(kWelcomeBackTheme);
        backgrounds->SetSelectedTheme(kWelcomeBackTheme);
        backgrounds->ThemeTypeElementDatas()[kWelcomeBackTheme].SetIsUnlock(true);
        if (auto* background = BackgroundManager::Instance()) background->SetupThemeBg(kWelcomeBackTheme);
    } else {
        engine::Log::Warning(kLogNoWelcomeBackTheme);
    }
    GameManager::SaveGameDatas();
    if (auto* ui = GetUiManager()) ui->OpenPanel<UiPopupWelcombackPanel>();
    // once per absence
    GameSettingData::SetGame_LastOpenTime_Ticks(
        MyManager::Networking::CheckRealTime::GetDateTime_Local().Ticks());
}

// --- panel overrides

void UiMainPanel::OnOpenCompleted() {
    UiPanelAbstract::OnOpenCompleted();
    // The first opening does nothing here: canCallAppUpdate turns true only in OnCloseCompleted,
    // so the update is asked for at the second opening at the earliest.
    if (wasCalledAppUpdate || !canCallAppUpdate) return;
    GooglePlayUpdate* update = GooglePlayUpdate::Instance();
    // Returning here keeps wasCalledAppUpdate false, so a later opening tries again.
    if (!update || !update->CanCallStartUpdate()) return;
    // Set before the task starts, so this panel starts the update at most once, whatever its
    // outcome. Detach lets the task run on without this method waiting for it.
    wasCalledAppUpdate = true;
    update->TStartUpdate().Detach();
}

void UiMainPanel::OnCloseCompleted() {
    UiPanelAbstract::OnCloseCompleted();
    canCallAppUpdate = true;
}

void UiMainPanel::OnClick_BackBt() {
    if (auto* ui = GetUiManager()) ui->OpenPanel<UiPopupQuitGamePanel>();
}

// --- buttons

void UiMainPanel::OnClick_SettingBt() {
    if (auto* ui = GetUiManager()) ui->OpenPanel<UiPopupSettingPanel>();
}

void UiMainPanel::OnClick_CointAddBt() {
    if (auto* ui = GetUiManager()) ui->SwitchPanel<UiShopPanel>();
}

void UiMainPanel::StartLevel() {
    if (auto* main = MainManager::Instance())
        main->CreateLevelAtPlayPanel(MyManager::Gameplay::GameplayType::Normal, -1, -1);
}

void UiMainPanel::OnClick_PlayBt() {
    // A tap while the panel isn't free is dropped before either an ad or a level is requested.
    if (!IsFree()) return;
    if (!UiScreenFlow::AdConfig().interBeginLevel) {
        StartLevel();
        return;
    }
    // the level starts when the interstitial closes, or at once when none is shown
    AdsManager::Instance()->ShowInterstitialAd([this] { StartLevel(); }, "BeginLevel");
}

void UiMainPanel::OnClick_RemoveAdsBt() {
    if (auto* ui = GetUiManager()) ui->OpenPanel<UiPopupPurchaseRemoveAdsPanel>();
}

void UiMainPanel::OnClick_JigsawBt() {
    if (auto* ui = GetUiManager()) ui->SwitchPanel<Jigsaw::UiJigsawPanel>();
}

void UiMainPanel::OnClick_UnlimitRewardsBt() {
    if (auto* ui = GetUiManager()) ui->SwitchPanel<UnlimitRewards::UiUnlimitedRewardsPanel>();
}

void UiMainPanel::OnClick_DailyChallengeBt() {
    // The locked and the unlocked button both call this, so the level is checked here again. The
    // limit itself counts as unlocked: with 50, level 49 gets the toast with 50 filled in and
    // level 50 opens the panel. OnClick_ThemeBt works the same way.
    const int unlockLevel = UiUnlockLevels::DailyChallengeUnlockLevel();
    if (GameSettingData::Game_PlayLevel() < unlockLevel) {
        UpdateLocal_InfoTMP(kUnlockToast, {std::to_string(unlockLevel)});
        return;
    }
    if (auto* ui = GetUiManager()) ui->SwitchPanel<DailyChallenge::UiDailyChallengePanel>();
}

void UiMainPanel::OnClick_ThemeBt() {
    const int unlockLevel = UiUnlockLevels::ThemeUnlockLevel();
    if (GameSettingData::Game_PlayLevel() < unlockLevel) {
        UpdateLocal_InfoTMP(kUnlockToast, {std::to_string(unlockLevel)});
        return;
    }
    if (auto* ui = GetUiManager()) ui->SwitchPanel<Theme::UiThemePanel>();
}

void UiMainPanel::OnClick_MoreCoinBt() {
    AdsManager::Instance()->ShowRewardedAd([this] { OnAdsRewarded_MoreCoin(); }, AdsID::Main_FreeCoin);
}

void UiMainPanel::OnAdsRewarded_MoreCoin() {
    UiScreenFlow::PayFreeCoins(kFreeCoinAmount);
}

// --- localised texts

void UiMainPanel::OnUpdateString_jisawTitle_LSE(const std::string& value) {
    const JigsawData* data = JigsawData::Instance();
    // The index starts at 0 and the title at 1: index 4 with the pattern "Picture {0}" gives
    // "Picture 5".
    const int shown = (data ? data->currentPictureIndex : 0) + 1;
    if (auto* title = jigsawPictureTitle_TMP.Get())
        title->text = engine::Localization::Format(value, {std::to_string(shown)});
}

void UiMainPanel::OnUpdateString_dailyChallengeLock_LSE(const std::string& value) {
    // The prefix is kept, not just shown, because ShowLockTexts rebuilds the caption at every
    // refresh, when no new text arrives.
    dailyChallengeLock_LS = value;
    ShowLockTexts();
}

void UiMainPanel::OnUpdateString_themeLock_LSE(const std::string& value) {
    themeLock_LS = value;
    ShowLockTexts();
}

// Rebuilt at every refresh as well, so a new unlock level from the remote values shows at once.
void UiMainPanel::ShowLockTexts() {
    // stringBuilder is scratch space used for one caption and then the next, so each must be
    // copied into its label before it is overwritten. "Level" and 6 give "Level 6".
    stringBuilder = dailyChallengeLock_LS + " " + std::to_string(UiUnlockLevels::DailyChallengeUnlockLevel());
    if (auto* lock = dailyChallengeLockTMP.Get()) lock->text = stringBuilder;
    stringBuilder = themeLock_LS + " " + std::to_string(UiUnlockLevels::ThemeUnlockLevel());
    if (auto* lock = themeLockTMP.Get()) lock->text = stringBuilder;
}

void UiMainPanel::UpdateLocal_pictureNameTMP(const std::string& key) {
    UiLocal::Set(jigsawPicture_TMP, key);
}

void UiMainPanel::UpdateLocal_InfoTMP(const std::string& key, std::vector<std::string> args) {
    TShowToast(key, std::move(args)).Detach();
}

// Static and with its parameters by value: the coroutine can outlive the call and even the panel,
// and references to the caller's strings could dangle after the first suspension. args is used
// only after the await, so it depends on this.
engine::Task<void> UiMainPanel::TShowToast(std::string key, std::vector<std::string> args) {
    engine::Task<std::string> lookup = UiLocal::TGet(key);
    std::string pattern = co_await lookup;
    // MainManager is looked up after the await, since one fetched before it could be gone by then.
    // Without it or its notification the toast is dropped.
    MainManager* main = MainManager::Instance();
    if (auto* toast = main ? main->UiOtherQuickNotification() : nullptr)
        toast->Setup(engine::Localization::Format(pattern, args));
}

// --- layout

namespace {
// Looks only at direct children and stops at the first one named "Caption", so that name ties it
// to the buttons FeatureButton builds. A button without such a child gives null, and ShowLockTexts
// then skips the label.
engine::ui::Text* CaptionOf(engine::ui::Button* button) {
    for (engine::Transform* child : button->transform().children())
        if (child->gameObject().name() == "Caption")
            return child->gameObject().GetComponent<engine::ui::Text>();
    return nullptr;
}
}  // namespace

UiMainPanel* UiMainPanel::Build(engine::GameObject* parent) {
    auto* node = UiKit::Node(parent, "UiMainPanel");
    auto* panel = node->AddComponent<UiMainPanel>();
    UiPanelAnimations::Attach(*node, UiPanelAnimations::Menu());

    // top bar: coins (plus leads to the shop), remove ads, settings
    auto coins = UiScreenKit::MakeCoinPill(node, {0, 1}, {165, -70});
    coins.plus->onClick.AddListener([panel] { panel->OnClick_CointAddBt(); });
    auto* settings = UiKit::IconButton(node, "SettingBt", "button_round_blue", "glyph_settings");
    UiKit::Place(&settings->gameObject(), {1, 1}, {96, 96}, {-66, -70});
    settings->onClick.AddListener([panel] { panel->OnClick_SettingBt(); });
    auto* noAds = UiKit::IconButton(node, "RemoveAdsBt", "button_round_red", "icon_no_ads", 0.66f);
    UiKit::Place(&noAds->gameObject(), {1, 1}, {96, 96}, {-176, -70});
    noAds->onClick.AddListener([panel] { panel->OnClick_RemoveAdsBt(); });
    noAds->gameObject().AddComponent<UiRemoveAdsBt>();

    auto* title = UiKit::Title(node, "Title", "Zorvik", 96);
    UiKit::Place(&title->gameObject(), {0.5f, 1}, {600, 130}, {0, -210});
    title->outlineWidth = 6;

    // the picture card: tap it for the collection
    auto* card = UiKit::Button(node, "JigsawBt", "panel");
    UiKit::Place(&card->gameObject(), {0.5f, 0.5f}, {440, 500}, {0, 40});
    card->punchScale = 0.03f;
    card->onClick.AddListener([panel] { panel->OnClick_JigsawBt(); });
    auto* ribbon = UiKit::Image(&card->gameObject(), "Header", "panel_header");
    UiKit::Place(&ribbon->gameObject(), {0.5f, 1}, {340, 84}, {0, 10});
    // With raycastTarget off the ribbon doesn't catch the tap, which leaves it to the card button
    // behind; the frame and the preview do the same.
    ribbon->raycastTarget = false;
    auto* cardTitle = UiKit::Title(&ribbon->gameObject(), "Title", "Picture 1", 36);
    UiKit::Stretch(&cardTitle->gameObject(), 16, 16, 6, 14);
    auto* frame = UiKit::Image(&card->gameObject(), "Frame", "panel_inner");
    UiKit::Place(&frame->gameObject(), {0.5f, 0.5f}, {380, 340}, {0, 0});
    frame->raycastTarget = false;
    auto* placeholder = UiKit::Icon(&frame->gameObject(), "Puzzle", "icon_puzzle", {200, 200});
    placeholder->color.a = 0.55f;
    auto* preview = UiKit::Image(&frame->gameObject(), "Preview", "");
    UiKit::Stretch(&preview->gameObject(), 14, 14, 14, 14);
    preview->preserveAspect = true;
    preview->raycastTarget = false;
    // the whole picture dimmed under its opened fragments
    preview->color = engine::Color(0.42f, 0.38f, 0.36f, 1);
    // no picture yet: the puzzle mark shows through
    preview->SetEnabled(false);
    auto* fragments = Jigsaw::UiJigsawPictureScr::BuildFitted(&frame->gameObject(), {312, 312}, false);
    auto* pictureName = UiKit::Label(&card->gameObject(), "Name", "", 32, UiKit::kInk, true);
    UiKit::Place(&pictureName->gameObject(), {0.5f, 0}, {400, 50}, {0, 42});
    panel->jigsawPictureTitle_TMP = cardTitle;
    panel->jigsawPicture_TMP = pictureName;
    panel->jigsawPicturePreview_Img = preview;
    panel->jigsawPictureScr = fragments;

    // the feature buttons either side of the card
    auto* daily =
        UiScreenKit::FeatureButton(node, "DailyChallengeBt", "button_round_orange", "icon_calendar", "Daily");
    UiKit::Place(&daily->gameObject(), {0, 0.5f}, {112, 112}, {84, 150});
    daily->onClick.AddListener([panel] { panel->OnClick_DailyChallengeBt(); });
    // The locked twin takes the same size, anchor and offset as the unlocked button, so the swap
    // in ShowLockForms looks like one button changing. Its caption here stands only until
    // ShowLockTexts rewrites it.
    auto* dailyLocked = UiScreenKit::FeatureButton(node, "DailyChallengeLockBt", "button_round_grey",
                                                   "glyph_lock", "Level 50");
    UiKit::Place(&dailyLocked->gameObject(), {0, 0.5f}, {112, 112}, {84, 150});
    dailyLocked->onClick.AddListener([panel] { panel->OnClick_DailyChallengeBt(); });
    auto* theme =
        UiScreenKit::FeatureButton(node, "ThemeBt", "button_round_purple", "icon_palette", "Themes");
    UiKit::Place(&theme->gameObject(), {0, 0.5f}, {112, 112}, {84, -40});
    theme->onClick.AddListener([panel] { panel->OnClick_ThemeBt(); });
    auto* themeLocked =
        UiScreenKit::FeatureButton(node, "ThemeLockBt", "button_round_grey", "glyph_lock", "Level 6");
    UiKit::Place(&themeLocked->gameObject(), {0, 0.5f}, {112, 112}, {84, -40});
    themeLocked->onClick.AddListener([panel] { panel->OnClick_ThemeBt(); });
    auto* moreCoin =
        UiScreenKit::FeatureButton(node, "MoreCoinBt", "button_round_green", "icon_coin", "Free");
    UiKit::Place(&moreCoin->gameObject(), {1, 0.5f}, {112, 112}, {-84, 150});
    moreCoin->onClick.AddListener([panel] { panel->OnClick_MoreCoinBt(); });
    UiKit::Icon(&moreCoin->gameObject(), "Ad", "icon_ad_badge", {50, 50}, {1, 1}, {-14, -6});
    auto* unlimited =
        UiScreenKit::FeatureButton(node, "UnlimitRewardsBt", "button_round_blue", "icon_gift", "Rewards");
    UiKit::Place(&unlimited->gameObject(), {1, 0.5f}, {112, 112}, {-84, -40});
    unlimited->onClick.AddListener([panel] { panel->OnClick_UnlimitRewardsBt(); });

    // UiUpdate silently skips an empty reference, so a line forgotten here gives no error, only a
    // button or caption that stays as it was built.
    panel->dailyChallengeUnlockObj = &daily->gameObject();
    panel->dailyChallengeLockObj = &dailyLocked->gameObject();
    panel->dailyChallengeLockTMP = CaptionOf(dailyLocked);
    panel->themeUnlockObj = &theme->gameObject();
    panel->themeLockObj = &themeLocked->gameObject();
    panel->themeLockTMP = CaptionOf(themeLocked);
    panel->btnMoreCoin = &moreCoin->gameObject();
    panel->btnUnlimted = &unlimited->gameObject();

    auto* play = UiKit::TextButton(node, "PlayBt", "button_green", "Play", 64);
    UiKit::Place(&play->gameObject(), {0.5f, 0}, {420, 150}, {0, 230});
    play->onClick.AddListener([panel] { panel->OnClick_PlayBt(); });

    UiLocal::Bind(node, "Picture {0}",
                  [panel](const std::string& v) { panel->OnUpdateString_jisawTitle_LSE(v); });
    // One text feeds both lock prefixes. Both handlers call ShowLockTexts; the first pass may
    // still pair the new daily prefix with the old theme one, and the second brings the theme
    // caption up to date.
    UiLocal::Bind(node, "Level", [panel](const std::string& v) {
        panel->OnUpdateString_dailyChallengeLock_LSE(v);
        panel->OnUpdateString_themeLock_LSE(v);
    });
    return panel;
}

}  // namespace GameFlows::Main::UI
