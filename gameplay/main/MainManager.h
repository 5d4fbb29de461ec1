#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "audio/lightweight/AudioSoundIdentify.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/math/Vec.h"
#include "framework/app/GuardedEvent.h"
#include "framework/core/SingletonAbstract.h"
#include "gameplay/controller/GameplayType.h"
#include "gameplay/controller/IGameplayController.h"
#include "gameplay/main/LevelPhase.h"
#include "gameplay/main/ScreenInterfaces.h"

namespace engine {
class Camera;
}
namespace MyManager::GameUI {
class UiPanelAbstract;
class UiManager;
}  // namespace MyManager::GameUI
namespace MyManager::GameElements::AudioSystem::LightweightSystem {
class AudioSourceScr;
}

namespace GameFlows::Main {

// The flow of the main scene: brings the game up in a fixed order and opens the home screen,
// routes presses that are not on the interface to the gameplay, owns the life of a level
// (request, creation, start, pause, resume, revive, leave, end, clear) as one phase whose flags
// the screens read, and at the end of a level records the result, reports it and opens the win or
// lose screen. It also owns the board and interface cameras and the level music.
class MainManager : public SingletonAbstract<MainManager> {
  public:
    using IGameplayController = ::MyManager::Gameplay::IGameplayController;
    using AudioSoundIdentify = ::MyManager::GameElements::AudioSystem::LightweightSystem::AudioSoundIdentify;
    using Date = std::chrono::year_month_day;

    static constexpr const char* modeIsUnavailable_TitleText = "Coming soon";
    static constexpr const char* modeIsUnavailable_MessText =
        "This mode is unavailable, we will update new mode soon!\nPlease wait for a few days!";
    static constexpr const char* levelIsLock_TitleText = "Lock";
    static constexpr const char* levelIsLock_SubText = "Finish level {0} to unlock";
    static constexpr const char* levelIsUnavailable_MessText =
        "This level is unavailable!\nPlease try again!";
    static constexpr const char* kFocusPausePref = "Focus_UiPauseGamePanel";

    static constexpr const char* kLogStarted = "MainManager: main scene started";
    static constexpr const char* kLogStartupFailed = "MainManager: start-up stopped: ";
    static constexpr const char* kLogLevelNotCreated =
        "MainManager: the level could not be created, back home: ";
    static constexpr const char* kLogEventFailed = "MainManager: analytics event failed";
    static constexpr const char* kLogNoScreen = "MainManager: screen missing: ";

    // --- editor values
    engine::Camera* mainCamera = nullptr;
    engine::Camera* uiCamera = nullptr;
    // The toast is a plain scene component, not a managed panel.
    engine::Ref<engine::Component> uiOtherQuickNotification;
    engine::Ref<engine::GameObject> fx1, fx2, fx3, fx4, fx5;
    AudioSoundIdentify bgm_ASI;
    AudioSoundIdentify button_ASI;
    AudioSoundIdentify win_ASI;
    AudioSoundIdentify lose_ASI;
    AudioSoundIdentify firework_ASI;

    // --- properties
    engine::Camera* MainCamera() const { return mainCamera; }
    engine::Camera* UiCamera() const { return uiCamera; }
    ::MyManager::Gameplay::GameplayType GameplayType() const { return gameplayType; }
    int LevelIndex() const { return levelIndex; }
    int FakeLevelIndex() const { return fakeLevelIndex; }
    void FakeLevelIndex(int value) { fakeLevelIndex = value; }
    Date DailyChallengeDate() const { return dailyChallengeDate; }
    void DailyChallengeDate(Date value) { dailyChallengeDate = value; }
    IGameplayController* GameplayController() const { return gameplayController; }
    LevelPhase Phase() const { return levelPhase; }
    bool IsCreating() const { return FlagsOf(levelPhase).isCreating; }
    bool IsCreated() const { return FlagsOf(levelPhase).isCreated; }
    bool IsPlaying() const { return FlagsOf(levelPhase).isPlaying; }
    bool IsPausing() const { return FlagsOf(levelPhase).isPausing; }
    bool IsEnding() const { return FlagsOf(levelPhase).isEnding; }
    bool IsEnded() const { return FlagsOf(levelPhase).isEnded; }
    bool IsCleaning() const { return FlagsOf(levelPhase).isCleaning; }
    IUiOtherQuickNotification* UiOtherQuickNotification() const;

    // --- level requests (screens)
    void CreateLevelAtPlayPanel(::MyManager::Gameplay::GameplayType gameplayType, int levelIndex,
                                int fakeLevelIndex);
    // An empty text means the date's level is looked up.
    void CreateDailyChallengeLevelAtPlay(std::string levelTextAsset, Date dailyChallengeDate);

    // --- the steps of a request; both creations report whether a level was built
    bool CreateLevel(::MyManager::Gameplay::GameplayType gameplayType, int levelIndex);
    bool CreateLevel(::MyManager::Gameplay::GameplayType gameplayType, int levelIndex, int fakeLevelIndex);
    bool CreateDailyChallengeLevel(const std::string& levelTextAsset);
    bool CreateDailyChallengeLevel(const std::string& levelTextAsset, Date dailyChallengeDate);
    void ClearLevel();
    void StartGame();

    // --- the life of a level
    void ClearGame();
    void PauseGame();
    void ResumeGame();
    void Revive(bool useCoin);
    void BreakGame();
    // From the gameplay controller once a level is won or lost.
    void EndGame();

    // --- modes and levels
    bool IsAvaliableGameplay(::MyManager::Gameplay::GameplayType type) const;
    IGameplayController* GetGameplayController(::MyManager::Gameplay::GameplayType type) const;
    ::MyManager::Gameplay::GameplayDataAbstract* GetGameplayData(
        ::MyManager::Gameplay::GameplayType type) const;
    bool IsAvaliableLevelIndex(::MyManager::Gameplay::GameplayType type, int levelIndex) const;
    bool IsUnlockLevelIndex(::MyManager::Gameplay::GameplayType type, int levelIndex) const;

    // --- pointer
    // The first touch (z 0), else the mouse; screen pixels, y down.
    static engine::Vec2 GetPointerPos();
    void OnPointerDown();
    void OnPointerDrag();
    void OnPointerUp();
    void OnPointerBeginDrag();
    void OnPointerEndDrag();

    // --- sound
    void PlayAudio_BGM();
    void PlayAudio_Firework();
    void OnClick_AnyButton();
    ::MyManager::GameElements::AudioSystem::LightweightSystem::AudioSourceScr* BgmSource() const;

    // Raised when a level could not be built and the flow went back home (tests, the toast).
    inline static GuardedEvent OnLevelNotCreated{"MainManager.OnLevelNotCreated"};

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void LateStart() override {}

  protected:
    void LateAwake() override {}

  private:
    engine::Task<void> TStart();
    engine::Task<void> TStartSteps();
    void OnAppFocusTrue();
    void SetPhase(LevelPhase phase) { levelPhase = phase; }
    void StopEndGame();
    void NormalEndGame();
    void DailyEndGame();
    engine::Task<void> IEEndGame();
    engine::Task<void> FX_Win();
    void FadeMusic(float volume);
    void PlayAudio(const AudioSoundIdentify& sound) const;
    void OpenNotification(const std::string& title, const std::string& message) const;
    // Goes back to the home screen with a notice when the level just requested was not built.
    void ReturnHomeIfNotCreated();
    void SwitchToPlayPanel(MyManager::GameUI::UiManager* ui, std::function<void()> create);
    MyManager::GameUI::UiManager* Ui() const;
    // Analytics of the four moments of a level; failures are caught by the callers.
    void PostStartEvent() const;
    void PostReviveEvent(bool useCoin, bool lostOnTime) const;
    void PostBreakEvent() const;
    void PostEndEvent() const;
    void PostStartupAnalytics() const;

    ::MyManager::Gameplay::GameplayType gameplayType = ::MyManager::Gameplay::GameplayType::Normal;
    IGameplayController* gameplayController = nullptr;
    int levelIndex = 0;
    int fakeLevelIndex = 0;
    Date dailyChallengeDate{};
    LevelPhase levelPhase = LevelPhase::None;
    int ieEndGame = 0;
    engine::Ref<::MyManager::GameElements::AudioSystem::LightweightSystem::AudioSourceScr> bgmSource;
    engine::Subscription focusSubscription;
};

}  // namespace GameFlows::Main
