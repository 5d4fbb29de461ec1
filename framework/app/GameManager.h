#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/ContentOperation.h"
#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "framework/app/GuardedEvent.h"
#include "framework/core/DontDestroySingletonAbstract.h"
#include "framework/security/safevalue/SafeBool.h"

// The application manager: runs the start-up (settings and remote records, their managers, the
// plug-ins, the content catalogue and the localisation tables), turns focus changes into events
// and saves, raises the save event the player record listens to, quits, and opens outside links.
// It sits in the loading scene and survives every scene load.
class GameManager : public DontDestroySingletonAbstract<GameManager> {
  public:
    using SafeBool = MyManager::Security::SafeValue::SafeBool;

    // One plug-in start-up, installed by the scene builder (the plug-ins live in higher layers).
    struct Plugin {
        std::string name;
        std::function<void()> lateStart;
    };

    // --- editor values
    bool enable_SaveGameWhenFocusTrue = true;
    bool enable_SaveGameWhenFocusFalse = true;
    SafeBool enableTestMode{false};
    SafeBool enableRecordMode{false};
    // Started in this order by LoadPlugin, each in its own guard.
    std::vector<Plugin> plugins;
    // The content catalogue's and the localisation tables' initialisation; empty: the engine's.
    std::function<std::shared_ptr<engine::ContentOperation>()> catalogueInitialization;
    std::function<std::shared_ptr<engine::ContentOperation>()> localisationInitialization;
    // Where the link texts come from (under assets/); missing values keep their built-in text.
    std::string linksAsset = "data/app_links.json";

    // --- start-up
    static engine::Task<void> TStart();
    static bool CallLoad() { return callLoad; }
    static void CallLoad(bool value) { callLoad = value; }
    void StartLoad();
    engine::Task<void> TLoadData();
    void LoadManager();
    void LoadPlugin();
    void EndLoad();
    // Garbage collection switches: one frame later; there is no collector to switch on the desktop.
    static void EnableGC();
    static void DisableGC();

    // --- saving, quitting, links
    static void SaveGameDatas();
    static void QuitGame();
    static void OpenURL(std::string url);
    static void DisableFocus();
    static void EnableFocus();
    static bool IsEnable_Focus();
    static void IsEnable_Focus(bool value);

    // --- authors' switches: read only in test-mode builds, always off otherwise
    static bool EnableTestMode();
    static void SetEnableTestMode(bool value);
    static bool EnableRecordMode();
    static void SetEnableRecordMode(bool value);

    // --- platform questions
    static bool IsPlatform_Editor();
    static bool IsPlatform_Android();
    static bool IsPlatform_OS();

    // --- links
    static const std::string& FacebookDeveloperLink();
    static const std::string& FacebookGameLink();
    static const std::string& GgDeveloperLink();
    static const std::string& GgGameLink();
    static void GgGameLink(std::string value);
    static const std::string& AppStoreDeveloperLink();
    static const std::string& AppStoreGameLink();
    static const std::string& FeedbackMailLink();
    static const std::string& TermsLink();

    // --- events
    inline static GuardedEvent OnAppFocus_True{"GameManager.OnAppFocus_True"};
    inline static GuardedEvent OnAppFocus_False{"GameManager.OnAppFocus_False"};
    inline static GuardedEvent OnSaveGameDatas{"GameManager.OnSaveGameDatas"};

    void LateStart() override {}
    void OnApplicationFocus(bool focus) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    bool isEnable_Focus = true;

    static constexpr float kCatalogueTimeLimit = 3.0f;
    static constexpr float kLocalisationTimeLimit = 10.0f;
    static constexpr float kPauseAfterWait = 0.5f;

    static constexpr const char* kLogNoInstance = "GameManager.TStart: no GameManager in the scene";
    static constexpr const char* kLogPluginFailed = "GameManager.LoadPlugin: ";
    static constexpr const char* kLogCatalogueLabel = "Content catalogue initialisation";
    static constexpr const char* kLogLocalisationLabel = "Localisation initialisation";
    static constexpr const char* kLogIsDone = " IsDone: ";
    static constexpr const char* kLogPercent = " PercentComplete: ";
    static constexpr const char* kLogResult = " Result: ";
    static constexpr const char* kLogLowMemory = "Application_lowMemory";
    static constexpr const char* kLogDisableFocus = "IsEnalbleFocus: false";
    static constexpr const char* kLogEnableFocus = "IsEnalbleFocus: true";
    static constexpr const char* kLogFocusReenabled = "OnApplicationFocus: EnableFocus";
    static constexpr const char* kLogFocusTrue = "OnApplicationFocus: True";
    static constexpr const char* kLogFocusFalse = "OnApplicationFocus: False";
    static constexpr const char* kLogQuitFailed = "GameManager.TQuitGame: Application.Quit";
    static constexpr const char* kLogOpenUrlFailed = "GameManager.OpenURL: ";
    static constexpr const char* kLogBadLinks =
        "GameManager: link settings unreadable, built-in links kept: ";

  protected:
    void LateAwake() override;

  private:
    struct Links;
    static Links& links();
    void LoadLinks();
    engine::Task<void> TWaitCatalogue();
    engine::Task<void> TWaitLocalisation();
    engine::Task<void> TEnableGC();
    engine::Task<void> TDisableGC();
    static engine::Task<void> TQuitGame();
    static engine::Task<void> TOpenURL(std::string url);
    // Saves every record that is loaded, the player record included, so nothing earned is lost.
    void SaveAllOnQuit();

    inline static bool callLoad = false;
    inline static SafeBool testMode{false};
    inline static SafeBool recordMode{false};
    engine::Subscription lowMemorySubscription;
};
