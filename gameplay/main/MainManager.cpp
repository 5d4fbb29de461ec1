/*
 * Runs the application from start-up to the result screen. TStartSteps brings the managers up in
 * order and opens the home screen; a request then switches to the play screen, and during that
 * switch the old level is cleared, the new one built and started. Pointer input goes to the
 * current gameplay controller while a level plays. EndGame saves progress and starts IEEndGame,
 * which shows the result. levelPhase guards most steps, and ieEndGame holds the one result routine
 * that may be running.
 */
#include "gameplay/main/MainManager.h"

#include <cstdio>
#include <exception>
#include <functional>

#include "audio/lightweight/AudioLightweightManager.h"
#include "audio/lightweight/AudioSourceScr.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/localization/Localization.h"
#include "engine/math/Saturating.h"
#include "engine/ui/EventSystem.h"
#include "framework/app/GameLoader.h"
#include "framework/app/GameManager.h"
#include "framework/networking/CheckRealTime.h"
#include "framework/remote/GameRemoteManager.h"
#include "framework/settings/GameSettingData.h"
#include "framework/settings/GameSettingManager.h"
#include "framework/speed/GameSpeedManager.h"
#include "gamecore/GameCoreAPI.h"
#include "gamecore/GameCoreDataManager.h"
#include "gamecore/GameCoreManager.h"
#include "gamecore/chests/ChestManager.h"
#include "gamecore/dailychallenge/DailyChallengeManager.h"
#include "gamecore/finance/FinanceManager.h"
#include "gamecore/jigsaw/JigsawManager.h"
#include "gameplay/controller/GameplayController.h"
#include "gameplay/controller/GameplayLevelController.h"
#include "gameplay/controller/IUiPlayPanel.h"
#include "monetisation/ads/AdsManager.h"
#include "monetisation/googleplay/GooglePlayUpdate.h"
#include "platform/haptics/Haptics.h"
#include "services/analytics/AnalyticsText.h"
#include "services/analytics/Feature_NOTIFICATION_STATUS.h"
#include "services/analytics/LevelEvents.h"
#include "services/analytics/Milestones.h"
#include "services/analytics/StartupAnalytics.h"
#include "services/analytics/Tracker.h"
#include "services/notification/NotificationManager.h"
#include "uiframework/UiManager.h"

namespace GameFlows::Main {
using ::Analytics::AnalyticsText;
using ::Analytics::LevelEvents;
using ::Analytics::LevelReport;
using ::Analytics::Tracker;
using ::MyManager::GameSetting::GameSettingData;
using ::MyManager::GameSpeed::GameSpeedManager;
using ::MyManager::GameUI::UiManager;
using ::MyManager::GameUI::UiPanelAbstract;
using Type = ::MyManager::Gameplay::GameplayType;
using ::MyManager::Gameplay::LoseReason;
namespace lw = ::MyManager::GameElements::AudioSystem::LightweightSystem;

namespace {
constexpr float kMusicFadeSeconds = 0.5f;
// Music volume while a level is played; ClearGame fades it back to 1.
constexpr float kMusicInLevel = 0.3f;
// Seconds between the three firework bursts, which therefore start at 0, 0.3 and 0.6.
constexpr double kFireworkGap = 0.3;
// Shorter than the 0.6 seconds the fireworks take to launch, so the result screen may begin to
// open before the last burst.
constexpr double kWinScreenDelay = 0.5;
// A switch in progress when a level ends gets this long to finish before the result screen.
constexpr double kWaitForFreeUi = 3.0;

// Day, month, year with leading zeros: 7 March 2024 gives "07 03 2024". The buffer holds these ten
// characters and the terminator, and snprintf cuts off anything longer.
std::string DateText(int year, int month, int day) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d %02d %04d", day, month, year);
    return buffer;
}

// Month and day convert explicitly to unsigned only, hence the double casts.
std::string DateText(std::chrono::year_month_day date) {
    return DateText(static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
                    static_cast<int>(static_cast<unsigned>(date.day())));
}

// Switching off first makes an object that is still active from an earlier win play again.
void Restart(const engine::Ref<engine::GameObject>& fx) {
    if (!fx) return;
    fx->SetActive(false);
    fx->SetActive(true);
}

GameSpeedManager* Speed() {
    return GameSpeedManager::Instance();
}

// Days count from 1 and the month's list from 0, so day 31 reads entry 30. A missing manager or
// month, or a day beyond the list, counts as 0 plays.
int DayPlayCount(std::chrono::year_month_day date) {
    DailyChallengeManager* daily = DailyChallengeManager::Instance();
    if (!daily) return 0;
    MonthData* month = daily->GetMonthData(date);
    const auto day = static_cast<size_t>(static_cast<unsigned>(date.day()));
    if (!month || day < 1 || day > month->dayDatas.size()) return 0;
    return month->dayDatas[day - 1].playCount;
}

// Gives an empty text when there is no gameplay controller or it has no level controller.
std::string LevelMode() {
    auto* controller = Gameplays::Zorvik::GameplayController::Instance();
    if (!controller || !controller->levelController) return {};
    return controller->levelController->GetLevelMode();
}
}  // namespace

// --- start-up

void MainManager::Start() {
    // The callback captures this; OnDestroy releases the subscription so that it cannot outlive
    // the manager.
    focusSubscription = GameManager::OnAppFocus_True.Subscribe([this] { OnAppFocusTrue(); });
    StartCoroutine(TStart());
}

void MainManager::OnDestroy() {
    focusSubscription.Release();
    SingletonAbstract::OnDestroy();
}

// Wraps the real steps so that an exception is logged here. If one is thrown before isInitialized
// is set, the flag stays false and pointer input is never forwarded.
engine::Task<void> MainManager::TStart() {
    try {
        co_await TStartSteps();
    } catch (const std::exception& e) {
        engine::Log::Exception(e, kLogStartupFailed);
    }
}

// The order matters: application, saved data, core, gameplay controller, then the progress values
// derived from them, and last the screens that show these values.
engine::Task<void> MainManager::TStartSteps() {
    // When CallLoad reports false, this routine runs the application's start-up itself. When it
    // reports true, the wait below covers a start-up begun elsewhere and still under way.
    if (!GameManager::CallLoad()) co_await GameManager::TStart();
    std::function<bool()> appReady = [] {
        GameManager* gm = GameManager::Instance();
        return gm && gm->IsInitialized();
    };
    co_await engine::WaitUntil(appReady);

    // Awaited, so the core and gameplay controllers start only after the data's own start-up has
    // finished.
    if (GameCoreDataManager* data = GameCoreDataManager::Instance()) co_await data->TStart();
    if (GameCoreManager* core = GameCoreManager::Instance()) core->LateStart();
    if (GameLoader* loader = GameLoader::Instance()) {
        // Releases the hold that LoadManager placed on the loading screen, then dismisses it.
        loader->CanCompleted(true);
        loader->DoDeactive();
    }
    if (auto* controller = Gameplays::Zorvik::GameplayController::Instance()) controller->LateStart();

    // fakeLevelIndex counts from 0 and the play level from 1. With an index of 12 and a stored
    // level of 12 the level becomes 13; a stored 13 is left alone, so this step never lowers it.
    if (auto* data = GetGameplayData(Type::Normal);
        data && data->fakeLevelIndex >= GameSettingData::Game_PlayLevel())
        GameSettingData::SetGame_PlayLevel(engine::SaturatingAdd(data->fakeLevelIndex, 1));
    // Comes after the play level has been corrected, because the number of unlocked fragments is
    // taken from it.
    if (JigsawManager* jigsaw = JigsawManager::Instance()) {
        jigsaw->SetUnlockFragmentCount(GameSettingData::Game_PlayLevel());
        if (::JigsawData* pictures = jigsaw->JigsawData())
            pictures->selectPictureIndex = pictures->currentPictureIndex;
    }

    // The home screen is opened only after every panel has had the UI manager's late start. A
    // missing home panel is logged and start-up carries on.
    if (UiManager* ui = Ui()) {
        ui->LateStart();
        if (UiPanelAbstract* home = UiManager::AsPanel(ui->GetPanelAs<IUiMainPanel>()))
            ui->OpenPanel(home);
        else
            engine::Log::Warning(std::string(kLogNoScreen) + "home");
    }
    if (auto* settings = MyManager::GameSetting::GameSettingManager::Instance()) settings->ActiveTimeUpdate();

    // From here on the pointer handlers forward input, provided a level is playing.
    isInitialized = true;
    engine::Log::Info(kLogStarted);
    GameManager::SaveGameDatas();
    PlayAudio_BGM();
    // Detached: the update check runs on its own, and neither the analytics below nor the player
    // waits for it.
    if (auto* update = MyManager::Platforms::GooglePlays::GooglePlayUpdate::Instance())
        update->TCheckForUpdate().Detach();
    PostStartupAnalytics();
}

// Reports the opening balances, and a second event if a notification opened the application.
// Without a finance manager or element, the counters keep their default values.
void MainManager::PostStartupAnalytics() const {
    ::Analytics::OpeningCounters counters;
    if (FinanceManager* finance = FinanceManager::Instance()) {
        if (FinanceElementData* coin = finance->GetFinanceElement(FinanceType::Coin))
            counters.coins = coin->Value();
        if (FinanceElementData* star = finance->GetFinanceElement(FinanceType::Star))
            counters.stars = star->Value();
    }
    ::Analytics::StartupAnalytics::SendOpening(counters);

    using MyManager::Plugin::Notification::NotificationManager;
    if (NotificationManager::Instance() && NotificationManager::IsApplicationOpenByNotification()) {
        const auto now = MyManager::Networking::CheckRealTime::GetDateTime_Local();
        ::Analytics::Feature_NOTIFICATION_STATUS status;
        status.action_time = DateText(now.Year(), now.Month(), now.Day());
        Tracker::LogEvent(status);
    }
}

// Opens the pause screen when the application regains focus in the middle of a level. Each check
// below ends the attempt quietly, so the game is paused only from an undisturbed play screen.
void MainManager::OnAppFocusTrue() {
    // Off by default: the preference must be stored as 1.
    if (engine::PlayerPrefs::GetInt(kFocusPausePref, 0) != 1) return;
    // Compares the exact phase, so a level that is already paused or ending is left alone.
    if (levelPhase != LevelPhase::Playing) return;
    UiManager* ui = Ui();
    if (!ui || !ui->IsInitialized() || !ui->IsFree()) return;
    UiPanelAbstract* play = UiManager::AsPanel(ui->GetPanelAs<Gameplays::Zorvik::IUiPlayPanel>());
    if (!play || !play->IsFree()) return;
    using Orvane::MonetSystem::AdsManager;
    // Focus also comes back while an ad is showing, and that must not open the pause screen.
    // Existence is tested before Instance is used.
    if (AdsManager::IsInstanceExisting() && AdsManager::Instance()->isAdsShowing) return;
    if (ui->GetCurrentActivityPanel() != play) return;
    UiPanelAbstract* pause = UiManager::AsPanel(ui->GetPanelAs<IUiPausePanel>());
    if (!pause) return;
    // The callback may run after this manager is gone; the Ref then tests false and the pause is
    // skipped.
    engine::Ref<MainManager> self(this);
    // The game is paused from the switch's callback, so a switch that never gets that far does not
    // leave a paused level without its pause screen.
    ui->SwitchPanel(pause, [self] {
        if (self) self->PauseGame();
    });
}

// --- input

void MainManager::Update() {
    auto* events = engine::ui::EventSystem::current();
    if (engine::Input::touchCount() == 0) {
        if (events && events->IsPointerOverGameObject()) return;
        // Tested in the order down, drag, up, so a press and release seen in the same frame still
        // reach the controller in sequence.
        if (engine::Input::GetMouseButtonDown(0)) OnPointerDown();
        if (engine::Input::GetMouseButton(0)) OnPointerDrag();
        if (engine::Input::GetMouseButtonUp(0)) OnPointerUp();
        return;
    }
    // Only the first touch steers the game; further fingers are ignored.
    const engine::Touch touch = engine::Input::GetTouch(0);
    // Both overloads are asked, since the one without an argument does not name a finger.
    if (events && (events->IsPointerOverGameObject() || events->IsPointerOverGameObject(touch.fingerId)))
        return;
    switch (touch.phase) {
        case engine::TouchPhase::Began:
            OnPointerDown();
            break;
        case engine::TouchPhase::Moved:
            OnPointerDrag();
            break;
        case engine::TouchPhase::Ended:
            OnPointerUp();
            break;
        case engine::TouchPhase::Stationary:
            break;
    }
}

// Prefers the first touch and falls back to the mouse, the same choice Update makes.
engine::Vec2 MainManager::GetPointerPos() {
    if (engine::Input::touchCount() > 0) return engine::Input::GetTouch(0).position;
    return engine::Input::mousePosition();
}

// This handler and the ones below share one guard: start-up finished, a level playing and a
// controller set. Outside a level, the input is dropped.
void MainManager::OnPointerDown() {
    if (isInitialized && IsPlaying() && gameplayController)
        gameplayController->OnPointerDown(GetPointerPos());
}
void MainManager::OnPointerDrag() {
    if (isInitialized && IsPlaying() && gameplayController)
        gameplayController->OnPointerDrag(GetPointerPos());
}
void MainManager::OnPointerUp() {
    if (isInitialized && IsPlaying() && gameplayController) gameplayController->OnPointerUp();
}
void MainManager::OnPointerBeginDrag() {
    if (isInitialized && IsPlaying() && gameplayController) gameplayController->OnPointerBeginDrag();
}
void MainManager::OnPointerEndDrag() {
    if (isInitialized && IsPlaying() && gameplayController) gameplayController->OnPointerEndDrag();
}

// --- modes

MainManager::IGameplayController* MainManager::GetGameplayController(Type) const {
    return Gameplays::Zorvik::GameplayController::Instance();
}

bool MainManager::IsAvaliableGameplay(Type type) const {
    return GetGameplayController(type) != nullptr;
}

// Null without a controller, and possibly null with one, so callers test the result before using
// it.
MyManager::Gameplay::GameplayDataAbstract* MainManager::GetGameplayData(Type type) const {
    IGameplayController* controller = GetGameplayController(type);
    return controller ? controller->GameplayDataAbstract() : nullptr;
}

bool MainManager::IsAvaliableLevelIndex(Type type, int index) const {
    IGameplayController* controller = GetGameplayController(type);
    return controller && controller->IsAvaliableLevelIndex(index);
}

bool MainManager::IsUnlockLevelIndex(Type type, int index) const {
    IGameplayController* controller = GetGameplayController(type);
    return controller && controller->IsUnlockLevelIndex(index);
}

// A cast that fails gives null, so callers get null both for an unset reference and for an object
// without this interface.
IUiOtherQuickNotification* MainManager::UiOtherQuickNotification() const {
    return dynamic_cast<IUiOtherQuickNotification*>(uiOtherQuickNotification.Get());
}

UiManager* MainManager::Ui() const {
    return UiManager::Instance();
}

// A missing notification panel only logs the title. A notice found means that ui is set too, so it
// needs no second test further down.
void MainManager::OpenNotification(const std::string& title, const std::string& message) const {
    UiManager* ui = Ui();
    auto* notice = ui ? ui->GetPanelAs<IUiPopupNotificationPanel>() : nullptr;
    if (!notice) {
        engine::Log::Warning(std::string(kLogNoScreen) + title);
        return;
    }
    notice->Setup(title, message);
    ui->OpenPanel(UiManager::AsPanel(notice));
}

// --- requests

void MainManager::CreateLevelAtPlayPanel(Type type, int index, int fakeIndex) {
    UiManager* ui = Ui();
    if (!ui || ui->IsBusy()) return;
    IGameplayController* controller = GetGameplayController(type);
    if (!controller) {
        OpenNotification(modeIsUnavailable_TitleText, modeIsUnavailable_MessText);
        return;
    }
    MyManager::Gameplay::GameplayDataAbstract* data = controller->GameplayDataAbstract();
    if (index == -1) {
        // Once every level has been completed the next one is drawn at random; until then it is
        // the highest index. Without data both indexes start at 0.
        if (data && data->isCompletedAllLevel)
            index = controller->GetRandomLevelIndex();
        else
            index = data ? data->HighestLevelIndex() : 0;
    }
    if (fakeIndex == -1) fakeIndex = data ? data->fakeLevelIndex : 0;
    // Stored before the checks because the later steps, such as the log entry for a level that
    // could not be built, read them from here.
    levelIndex = index;
    fakeLevelIndex = fakeIndex;

    // The lock is tested before existence, so a locked level tells the player which level is
    // required.
    if (!controller->IsUnlockLevelIndex(index)) {
        OpenNotification(levelIsLock_TitleText,
                         engine::Localization::Format(levelIsLock_SubText,
                                                      {std::to_string(controller->GetLevelRequire(index))}));
        return;
    }
    if (!controller->IsAvaliableLevelIndex(index)) {
        // Past the last level: from now on a random one. A random pick that is itself missing
        // must not ask again for ever.
        if (!data || data->isCompletedAllLevel) return;
        // Setting the flag first makes the repeated call take the random branch. If levels 0 to 99
        // exist, a request for 100 ends up as a random index while fakeIndex is passed on
        // unchanged.
        data->isCompletedAllLevel = true;
        CreateLevelAtPlayPanel(type, -1, fakeIndex);
        return;
    }
    // Index and type are captured by value, since the level is built later, during the switch.
    SwitchToPlayPanel(ui, [this, type, index] { CreateLevel(type, index); });
}

void MainManager::CreateDailyChallengeLevelAtPlay(std::string levelTextAsset, Date date) {
    UiManager* ui = Ui();
    if (!ui || ui->IsBusy()) return;
    if (!GetGameplayController(Type::DailyChallenged)) {
        OpenNotification(modeIsUnavailable_TitleText, modeIsUnavailable_MessText);
        return;
    }
    // Kept before the lookup: the result, the loss on leaving and the analytics all refer to this
    // date.
    dailyChallengeDate = date;
    // A caller may pass no level text; the manager is then asked for the one belonging to the
    // date.
    if (levelTextAsset.empty())
        if (DailyChallengeManager* daily = DailyChallengeManager::Instance())
            levelTextAsset = daily->GetDailyChallengeLevelAsset(date);
    if (levelTextAsset.empty()) {
        OpenNotification(levelIsLock_TitleText, levelIsUnavailable_MessText);
        return;
    }
    SwitchToPlayPanel(ui, [this, levelTextAsset] { CreateDailyChallengeLevel(levelTextAsset); });
}

// The level is built after the previous screen has closed and before the play screen opens.
void MainManager::SwitchToPlayPanel(UiManager* ui, std::function<void()> create) {
    UiPanelAbstract* play = UiManager::AsPanel(ui->GetPanelAs<Gameplays::Zorvik::IUiPlayPanel>());
    if (!play) {
        engine::Log::Warning(std::string(kLogNoScreen) + "play");
        return;
    }
    // Both callbacks run later and hold this Ref. The create function captures a raw this, so it
    // may be called only after the Ref has been tested.
    engine::Ref<MainManager> self(this);
    ui->SwitchPanel(
        play,
        [self, create = std::move(create)] {
            if (!self) return;
            // Clears through the old controller before create sets a new one, and stops a result
            // routine left over from the previous level.
            self->ClearLevel();
            create();
            // Does nothing if create failed, because the phase is then None; the second callback
            // takes the player home.
            self->StartGame();
        },
        [self] {
            if (self) self->ReturnHomeIfNotCreated();
        });
}

// Handles a level that failed to build after the screen switch had already begun. It logs and
// announces the failure, then returns home with a notice.
void MainManager::ReturnHomeIfNotCreated() {
    if (IsCreated()) return;
    engine::Log::Warning(std::string(kLogLevelNotCreated) + std::to_string(levelIndex));
    OnLevelNotCreated.Invoke();
    UiManager* ui = Ui();
    UiPanelAbstract* home = ui ? UiManager::AsPanel(ui->GetPanelAs<IUiMainPanel>()) : nullptr;
    engine::Ref<MainManager> self(this);
    auto notice = [self] {
        if (self) self->OpenNotification(levelIsLock_TitleText, levelIsUnavailable_MessText);
    };
    // The game is cleared during the switch and the notice passed as its second callback. If there
    // is no home panel, or the switch is refused, both are done at once below.
    if (home && ui->SwitchPanel(
                    home,
                    [self] {
                        if (self) self->ClearGame();
                    },
                    notice))
        return;
    ClearGame();
    notice();
}

// --- steps

bool MainManager::CreateLevel(Type type, int index, int fakeIndex) {
    levelIndex = index;
    fakeLevelIndex = fakeIndex;
    return CreateLevel(type, index);
}

// Builds the level and leaves the phase at Created or None, never at Creating. It does not start
// the level: StartGame is a separate step.
bool MainManager::CreateLevel(Type type, int index) {
    SetPhase(LevelPhase::Creating);
    // Stays off while the level is built and played; ClearLevel turns it on again.
    GameManager::DisableGC();
    GameCoreAPI::CoinInGame = 0;
    GameCoreAPI::StarInGame = 0;
    IGameplayController* controller = GetGameplayController(type);
    const bool created = controller && controller->CreateLevel(index);
    // Kept even when the build failed, so that a later ClearLevel still reaches the controller.
    gameplayController = controller;
    // A level that could not be built is never marked created, so it can never start.
    SetPhase(created ? LevelPhase::Created : LevelPhase::None);
    gameplayType = type;
    return created;
}

bool MainManager::CreateDailyChallengeLevel(const std::string& levelTextAsset, Date date) {
    dailyChallengeDate = date;
    return CreateDailyChallengeLevel(levelTextAsset);
}

bool MainManager::CreateDailyChallengeLevel(const std::string& levelTextAsset) {
    // Returns before the phase or the counters are touched, so an empty text leaves the current
    // state as it is.
    if (levelTextAsset.empty()) return false;
    SetPhase(LevelPhase::Creating);
    GameManager::DisableGC();
    GameCoreAPI::CoinInGame = 0;
    GameCoreAPI::StarInGame = 0;
    // Set before the build, unlike in CreateLevel, and used to pick the controller.
    gameplayType = Type::DailyChallenged;
    IGameplayController* controller = GetGameplayController(gameplayType);
    const bool created = controller && controller->CreateDailyChallengeLevel(levelTextAsset);
    gameplayController = controller;
    SetPhase(created ? LevelPhase::Created : LevelPhase::None);
    return created;
}

// A handle of 0 means that no result routine is running. The exchange resets it in the same step,
// so calling this twice is harmless.
void MainManager::StopEndGame() {
    if (ieEndGame) StopCoroutine(std::exchange(ieEndGame, 0));
}

// Undoes what creating and playing a level set up and ends at None. The controller is kept for the
// next level; only ClearGame lets go of it.
void MainManager::ClearLevel() {
    // First, so that the old level's result screen cannot open during or after the clearing.
    StopEndGame();
    SetPhase(LevelPhase::Cleaning);
    GameManager::EnableGC();
    GameCoreAPI::CoinInGame = 0;
    GameCoreAPI::StarInGame = 0;
    if (GameSpeedManager* speed = Speed()) speed->ClearGame();
    if (gameplayController) gameplayController->ClearLevel();
    SetPhase(LevelPhase::None);
}

void MainManager::ClearGame() {
    // Must come before the controller is dropped, because ClearLevel clears the board through it.
    ClearLevel();
    GameManager::SaveGameDatas();
    gameplayController = nullptr;
    gameplayType = Type::None;
    FadeMusic(1.0f);
    // Assets are shared and counted; what no object holds any more is already released.
}

// Needs a created level, so it is safe to call after a failed build. The phase changes first, so
// the speed manager and the controller start with the level already marked as playing.
void MainManager::StartGame() {
    if (!IsCreated()) return;
    SetPhase(LevelPhase::Playing);
    if (GameSpeedManager* speed = Speed()) speed->StartGame();
    if (gameplayController) gameplayController->StartGame();
    FadeMusic(kMusicInLevel);
    try {
        PostStartEvent();
    } catch (...) {
        // A start report never stands in the way of playing.
    }
}

void MainManager::PauseGame() {
    // Every phase that plays is a created one.
    if (!IsCreated()) return;
    SetPhase(LevelPhase::Paused);
    if (GameSpeedManager* speed = Speed()) speed->PauseGame();
    if (gameplayController) gameplayController->PauseGame();
}

// Undoes PauseGame in the same order: phase, speed, controller. Without a created level it does
// nothing.
void MainManager::ResumeGame() {
    if (!IsCreated()) return;
    SetPhase(LevelPhase::Playing);
    if (GameSpeedManager* speed = Speed()) speed->ResumeGame();
    if (gameplayController) gameplayController->ResumeGame();
}

// Brings a lost level back to Playing. The speed manager gets StartGame rather than ResumeGame,
// because EndGame had ended it, not paused it.
void MainManager::Revive(bool useCoin) {
    // Read before ReviveGame, so the report keeps the reason for the loss whatever the controller
    // does to its result.
    const bool lostOnTime =
        gameplayController && gameplayController->GameplayEndGameResult().loseReason == LoseReason::TimeOut;
    SetPhase(LevelPhase::Playing);
    if (GameSpeedManager* speed = Speed()) speed->StartGame();
    if (gameplayController) gameplayController->ReviveGame();
    GameManager::SaveGameDatas();
    try {
        PostReviveEvent(useCoin, lostOnTime);
    } catch (const std::exception& e) {
        engine::Log::Exception(e, kLogEventFailed);
    }
}

// Counts leaving a level as a loss, for the date in a daily challenge and in the loss counter
// otherwise. It changes neither the phase nor the board; clearing is left to the caller.
void MainManager::BreakGame() {
    if (gameplayType == Type::DailyChallenged) {
        if (DailyChallengeManager* daily = DailyChallengeManager::Instance())
            daily->LoseGame(dailyChallengeDate);
    } else if (auto* data = GetGameplayData(Type::Normal)) {
        // Stops at the largest value instead of wrapping round.
        engine::SaturatingIncrement(data->loseTimeCount);
    }
    try {
        PostBreakEvent();
    } catch (const std::exception& e) {
        engine::Log::Exception(e, kLogEventFailed);
    }
}

// Ending clears the playing flag before anything else happens. Only the two modes named here
// record a result and open a result screen.
void MainManager::EndGame() {
    SetPhase(LevelPhase::Ending);
    if (GameSpeedManager* speed = Speed()) speed->EndGame();
    if (gameplayType == Type::Normal)
        NormalEndGame();
    else if (gameplayType == Type::DailyChallenged)
        DailyEndGame();
}

void MainManager::NormalEndGame() {
    auto* data = GetGameplayData(Type::Normal);
    // Turns the index counted from 0 into a level counted from 1: 41 gives 42. The addition
    // saturates, so the largest index does not overflow.
    const int playLevel = engine::SaturatingAdd(data ? data->fakeLevelIndex : fakeLevelIndex, 1);
    GameSettingData::SetGame_PlayLevel(playLevel);
    if (JigsawManager* jigsaw = JigsawManager::Instance()) jigsaw->SetUnlockFragmentCount(playLevel);
    // Copied, so the later steps work with one result; without a controller it is the default one.
    const MyManager::Gameplay::GameplayEndGameResult result =
        gameplayController ? gameplayController->GameplayEndGameResult()
                           : MyManager::Gameplay::GameplayEndGameResult{};
    // A win on a level that unlocks nothing new does not advance the chest.
    if (result.isWinGame && result.unlockNewLevel)
        if (ChestManager* chests = ChestManager::Instance()) chests->Increase_LevelChest();

    StopEndGame();
    // The routine waits a frame before it reads the result, so the saving and reporting below are
    // not held up by the result screen.
    ieEndGame = StartCoroutine(IEEndGame());
    if (auto* settings = MyManager::GameSetting::GameSettingManager::Instance()) settings->ActiveTimeUpdate();
    GameManager::SaveGameDatas();
    // A failed report is logged and must not stop the milestones and user properties that follow.
    try {
        PostEndEvent();
    } catch (const std::exception& e) {
        engine::Log::Exception(e, kLogEventFailed);
    }
    if (result.isWinGame) ::Analytics::Milestones::PostLevelWin(engine::SaturatingAdd(result.levelIndex, 1));
    using ::Analytics::USER_PROPERTIES;
    using ::Analytics::USER_PROPERTIES_TYPE;
    // Sent after ActiveTimeUpdate and SetGame_PlayLevel, so both properties carry the values of
    // the level just finished.
    Tracker::SetUserProperties(
        USER_PROPERTIES(USER_PROPERTIES_TYPE::total_duration_play,
                        AnalyticsText::Of(GameSettingData::Game_ActiveTime_Seconds())));
    Tracker::SetUserProperties(USER_PROPERTIES(USER_PROPERTIES_TYPE::unlock_level,
                                               AnalyticsText::Of(GameSettingData::Game_PlayLevel())));
}

// Same closing steps as a normal level, but the outcome is recorded for the challenge's date.
// Without a controller it counts as a loss.
void MainManager::DailyEndGame() {
    const bool won = gameplayController && gameplayController->GameplayEndGameResult().isWinGame;
    if (DailyChallengeManager* daily = DailyChallengeManager::Instance()) {
        if (won)
            daily->WinGame(dailyChallengeDate);
        else
            daily->LoseGame(dailyChallengeDate);
    }
    StopEndGame();
    ieEndGame = StartCoroutine(IEEndGame());
    if (auto* settings = MyManager::GameSetting::GameSettingManager::Instance()) settings->ActiveTimeUpdate();
    GameManager::SaveGameDatas();
    try {
        PostEndEvent();
    } catch (const std::exception& e) {
        engine::Log::Exception(e, kLogEventFailed);
    }
}

// Shows the result screen and then marks the level Ended. It runs over several frames, so screens
// and managers are looked up again after each wait rather than kept.
engine::Task<void> MainManager::IEEndGame() {
    co_await engine::NextFrame();
    const MyManager::Gameplay::GameplayEndGameResult result =
        gameplayController ? gameplayController->GameplayEndGameResult()
                           : MyManager::Gameplay::GameplayEndGameResult{};
    if (result.isWinGame) {
        // Started as a routine of its own, so the fireworks go on while this one moves towards the
        // win screen.
        StartCoroutine(FX_Win());
        co_await engine::WaitRealSeconds(kWinScreenDelay);
    }
    // A screen switch still under way would refuse the result screen; let it finish first.
    const double waitUntil = engine::Time::unscaledTimeAsDouble() + kWaitForFreeUi;
    std::function<bool()> uiSettled = [this, waitUntil] {
        UiManager* ui = Ui();
        // Stops waiting when there is no UI manager, when the UI is free, or when three seconds of
        // unscaled time are over, so a stuck switch cannot hold the routine for ever.
        return !ui || ui->IsFree() || engine::Time::unscaledTimeAsDouble() >= waitUntil;
    };
    co_await engine::WaitUntil(uiSettled);

    engine::Ref<MainManager> self(this);
    UiManager* ui = Ui();
    if (!result.isWinGame) {
        if (auto* lose = ui ? ui->GetPanelAs<IUiLoseGamePanel>() : nullptr) {
            // Set up before the switch, so the panel has its content when it appears.
            lose->Setup();
            ui->SwitchPanel(UiManager::AsPanel(lose), {}, [self] {
                if (self) self->PlayAudio(self->lose_ASI);
            });
        }
    } else if (auto* win = ui ? ui->GetPanelAs<IUiWinGamePanel>() : nullptr) {
        win->Setup();
        // May run much later, from the rating popup, so it looks up the manager and the panel
        // again and checks that this object still exists.
        std::function<void()> openWin = [self] {
            UiManager* manager = UiManager::Instance();
            auto* panel = manager ? manager->GetPanelAs<IUiWinGamePanel>() : nullptr;
            if (!self || !panel) return;
            manager->SwitchPanel(UiManager::AsPanel(panel), {}, [self] {
                if (self) self->PlayAudio(self->win_ASI);
            });
        };
        auto* rate = ui->GetPanelAs<IUiPopupRatePanel>();
        auto* remote = MyManager::GameRemote::GameRemoteManager::Instance();
        // The rating popup comes before the win screen only after a normal level, and only if the
        // remote settings allow it for this level. It receives openWin to continue from there;
        // otherwise the win screen opens directly.
        if (gameplayType == Type::Normal && rate && remote && remote->CanShowRatePopup(result.levelIndex)) {
            rate->Setup(openWin);
            ui->SwitchPanel(UiManager::AsPanel(rate));
        } else {
            openWin();
        }
    }
    // Always a built level here: a new one is only made after ClearLevel, which stops this routine.
    SetPhase(LevelPhase::Ended);
    // The routine is finishing by itself; a later StopEndGame must find no handle to stop.
    ieEndGame = 0;
}

// Three bursts, each with sound and haptics: effects 1 and 5 at once, 2 and 4 after 0.3 seconds, 3
// after 0.6. It waits in real time, so game speed does not stretch it.
engine::Task<void> MainManager::FX_Win() {
    Restart(fx1);
    Restart(fx5);
    PlayAudio_Firework();
    platform::Haptics::Play(platform::HapticType::LightImpact);
    co_await engine::WaitRealSeconds(kFireworkGap);
    Restart(fx2);
    Restart(fx4);
    PlayAudio_Firework();
    platform::Haptics::Play(platform::HapticType::LightImpact);
    co_await engine::WaitRealSeconds(kFireworkGap);
    Restart(fx3);
    PlayAudio_Firework();
    platform::Haptics::Play(platform::HapticType::SoftImpact);
}

// --- sound

void MainManager::PlayAudio(const AudioSoundIdentify& sound) const {
    if (auto* audio = lw::AudioLightweightManager::Instance()) audio->Play(sound);
}

// Keeps the source that plays the music, because FadeMusic needs it to change the volume later.
void MainManager::PlayAudio_BGM() {
    if (auto* audio = lw::AudioLightweightManager::Instance()) bgmSource = audio->Play(bgm_ASI);
}

void MainManager::PlayAudio_Firework() {
    PlayAudio(firework_ASI);
}

void MainManager::OnClick_AnyButton() {
    PlayAudio(button_ASI);
}

lw::AudioSourceScr* MainManager::BgmSource() const {
    return bgmSource.Get();
}

// Does nothing before the music has started or once its source is gone.
void MainManager::FadeMusic(float volume) {
    if (bgmSource) bgmSource->FadeTo(volume, kMusicFadeSeconds, true);
}

// --- analytics

namespace {
// Reports the level counted from 1, so index 0 is sent as "1". Without data or an entry for the
// index, the play count keeps its default.
LevelReport NormalReport(MyManager::Gameplay::GameplayDataAbstract* data, int index) {
    LevelReport report;
    report.level = AnalyticsText::Of(index + 1);
    if (data)
        if (MyManager::Gameplay::GameplayLevelData* entry = data->LevelData(index))
            report.playCount = entry->playTimeCount;
    return report;
}

// A daily challenge is identified by its date instead of a level number, and also carries the
// level mode.
LevelReport DailyReport(std::chrono::year_month_day date) {
    LevelReport report;
    report.level = DateText(date);
    report.levelMode = LevelMode();
    report.playCount = DayPlayCount(date);
    return report;
}

// Copies what is known only once a level has ended; the start and break reports go out without it.
void FillResult(LevelReport& report, const MyManager::Gameplay::GameplayEndGameResult& result) {
    report.durationSeconds = result.time;
    report.win = result.isWinGame;
    report.lostOnTime = result.loseReason == LoseReason::TimeOut;
    report.undoUsed = result.item_Undo;
    report.hintUsed = result.item_Hint;
    report.shuffleUsed = result.item_Shuffle;
}
}  // namespace

// Prefers the index held by the gameplay data and falls back to the one requested. Modes other
// than normal and daily send nothing.
void MainManager::PostStartEvent() const {
    using ::Analytics::Feature_DAILY_CHALLENGE_STATUS;
    using ::Analytics::Feature_LEVEL_STATUS;
    if (gameplayType == Type::Normal) {
        auto* data = GetGameplayData(Type::Normal);
        const int index = data ? data->LevelIndex() : levelIndex;
        Tracker::LogEvent(LevelEvents::Start<Feature_LEVEL_STATUS>(NormalReport(data, index)));
    } else if (gameplayType == Type::DailyChallenged) {
        Tracker::LogEvent(
            LevelEvents::Start<Feature_DAILY_CHALLENGE_STATUS>(DailyReport(dailyChallengeDate)));
    }
}

// Takes lostOnTime as a parameter because the result is read here after the controller has already
// revived the game.
void MainManager::PostReviveEvent(bool useCoin, bool lostOnTime) const {
    using ::Analytics::Feature_DAILY_CHALLENGE_STATUS;
    using ::Analytics::Feature_LEVEL_STATUS;
    if (!gameplayController) return;
    const auto& result = gameplayController->GameplayEndGameResult();
    LevelReport report = gameplayType == Type::DailyChallenged
                             ? DailyReport(dailyChallengeDate)
                             : NormalReport(GetGameplayData(Type::Normal), result.levelIndex);
    report.durationSeconds = result.time;
    report.lostOnTime = lostOnTime;
    report.revivedWithCoins = useCoin;
    if (gameplayType == Type::DailyChallenged)
        Tracker::LogEvent(LevelEvents::Revive<Feature_DAILY_CHALLENGE_STATUS>(report));
    else
        Tracker::LogEvent(LevelEvents::Revive<Feature_LEVEL_STATUS>(report));
}

// Uses the requested levelIndex, since a level that is left early need not have a result.
// Everything but a daily challenge is reported as a normal level.
void MainManager::PostBreakEvent() const {
    using ::Analytics::Feature_DAILY_CHALLENGE_STATUS;
    using ::Analytics::Feature_LEVEL_STATUS;
    if (gameplayType == Type::DailyChallenged)
        Tracker::LogEvent(
            LevelEvents::Break<Feature_DAILY_CHALLENGE_STATUS>(DailyReport(dailyChallengeDate)));
    else
        Tracker::LogEvent(LevelEvents::Break<Feature_LEVEL_STATUS>(
            NormalReport(GetGameplayData(Type::Normal), levelIndex)));
}

// Sends the full result. A normal level is identified by the result's own index and a daily one by
// its date; without a controller there is nothing to report.
void MainManager::PostEndEvent() const {
    using ::Analytics::Feature_DAILY_CHALLENGE_STATUS;
    using ::Analytics::Feature_LEVEL_STATUS;
    if (!gameplayController) return;
    const auto& result = gameplayController->GameplayEndGameResult();
    if (gameplayType == Type::DailyChallenged) {
        LevelReport report = DailyReport(dailyChallengeDate);
        FillResult(report, result);
        Tracker::LogEvent(LevelEvents::End<Feature_DAILY_CHALLENGE_STATUS>(report));
        return;
    }
    LevelReport report = NormalReport(GetGameplayData(Type::Normal), result.levelIndex);
    FillResult(report, result);
    Tracker::LogEvent(LevelEvents::End<Feature_LEVEL_STATUS>(report));
}

}  // namespace GameFlows::Main
