/*
 * Drives one application run from start-up to exit. LateAwake resets the run's state and builds
 * the links, TStart then takes the load steps in a fixed order, and EndLoad sets isInitialized,
 * which focus handling and SaveGameDatas wait for. Closing goes through TQuitGame or
 * OnApplicationQuit; both set isQuitting before they save, so the second of them to arrive does
 * nothing. The links, the two mode switches and callLoad are static and outlive an instance until
 * the next one registers.
 */
#include "framework/app/GameManager.h"
#include "engine/core/JsonReader.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <sstream>

#include "engine/content/Content.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/localization/Localization.h"
#include "framework/remote/GameRemoteDataManager.h"
#include "framework/remote/GameRemoteManager.h"
#include "framework/settings/GameSettingDataManager.h"
#include "framework/settings/GameSettingManager.h"

using MyManager::GameRemote::GameRemoteDataManager;
using MyManager::GameRemote::GameRemoteManager;
using MyManager::GameSetting::GameSettingDataManager;
using MyManager::GameSetting::GameSettingManager;

// The initialisers are the built-in texts used when the links asset is absent or leaves a key out;
// fields without one start empty. ggGame has no key in the asset, as LateAwake derives it.
struct GameManager::Links {
    std::string facebookDeveloper = "https://www.facebook.com/zorvikgames";
    std::string facebookGame;
    std::string ggDeveloper = "https://play.google.com/store/apps/dev?id=";
    std::string ggDetailsPrefix = "https://play.google.com/store/apps/details?id=";
    std::string ggGame;
    std::string appStoreDeveloper;
    std::string appStoreGame;
    std::string feedbackMail = "mailto:feedback@zorvik.example?subject=Feedback";
    std::string terms;
};

namespace {
// Gives null when no manager is registered or the registered one no longer reports itself alive,
// so callers must test the result.
GameManager* Alive() {
    GameManager* gm = GameManager::Instance();
    return gm && gm->IsAlive() ? gm : nullptr;
}

// Leaves the field as it was when the key is missing or holds anything but a string, so a number
// or null cannot wipe a default. An empty string does overwrite it.
void ReadLink(const nlohmann::json& j, const char* key, std::string& field) {
    auto it = j.find(key);
    if (it != j.end() && it->is_string()) field = it->get<std::string>();
}

// Stream formatting drops trailing zeros: 0.5 gives "0.5", where std::to_string would give
// "0.500000". The value is not scaled to 100.
std::string PercentText(float p) {
    std::ostringstream out;
    out << p;
    return out.str();
}

// A save task's answer is not needed here; WhenAll takes tasks without a value.
engine::Task<void> Discard(engine::Task<bool> task) {
    co_await task;
}
}  // namespace

// Built on first use and shared by the static getters, which hand out references into it; the text
// behind such a reference changes when LoadLinks runs again.
GameManager::Links& GameManager::links() {
    static Links l;
    return l;
}

void GameManager::LateAwake() {
    // A registered manager is a new application run.
    callLoad = false;
    testMode = SafeBool(static_cast<bool>(enableTestMode));
    recordMode = SafeBool(static_cast<bool>(enableRecordMode));
    LoadLinks();
    // Must follow LoadLinks, which clears ggGame and may replace the prefix. A prefix ending in
    // "id=" with the identifier com.example.game ends in "id=com.example.game".
    links().ggGame = links().ggDetailsPrefix + engine::Application::identifier();
    // Overrides the header's true until EndLoad switches it on.
    isEnable_Focus = false;
    isInitialized = false;
}

void GameManager::LoadLinks() {
    links() = Links{};
    auto text = engine::Resources::LoadText(linksAsset);
    if (!text) return;
    try {
        auto j = engine::JsonReader::ParseOrThrow<nlohmann::json>(*text);
        // Sends valid JSON of the wrong shape, such as an array, down the same road as a parse
        // error.
        if (!j.is_object()) throw std::runtime_error("not a JSON object");
        Links& l = links();
        ReadLink(j, "FacebookDeveloperLink", l.facebookDeveloper);
        ReadLink(j, "FacebookGameLink", l.facebookGame);
        ReadLink(j, "GgDeveloperLink", l.ggDeveloper);
        ReadLink(j, "GgDetailsPrefix", l.ggDetailsPrefix);
        ReadLink(j, "AppStoreDeveloperLink", l.appStoreDeveloper);
        ReadLink(j, "AppStoreGameLink", l.appStoreGame);
        ReadLink(j, "FeedbackMailLink", l.feedbackMail);
        ReadLink(j, "TermsLink", l.terms);
    } catch (const std::exception& e) {
        // Drops whatever was read before the failure, so a half-read asset leaves no trace.
        links() = Links{};
        engine::Log::Warning(std::string(kLogBadLinks) + e.what());
    }
}

// --- start-up

engine::Task<void> GameManager::TStart() {
    // Held as a Ref because the manager may be destroyed during any of the waits below; it is
    // tested again after each co_await before it is used.
    engine::Ref<GameManager> gm = Alive();
    if (!gm) {
        engine::Log::Error(kLogNoInstance);
        co_return;
    }
    // Both the loading and the main scene may ask; start-up runs once per run.
    if (callLoad) co_return;
    // Set before the first co_await, so a second caller arriving during the load returns at once,
    // without waiting for it to end. With no manager found the flag stays false and a later call
    // can still start.
    callLoad = true;
    gm->StartLoad();
    co_await gm->TLoadData();
    if (!gm) co_return;
    gm->LoadManager();
    gm->LoadPlugin();
    // From here on the waits are bounded: about 3 + 0.5 + 10 + 0.5 = 14 seconds at most. Loading
    // the records above has no time limit here.
    co_await gm->TWaitCatalogue();
    if (!gm) co_return;
    co_await engine::WaitRealSeconds(kPauseAfterWait);
    if (!gm) co_return;
    co_await gm->TWaitLocalisation();
    if (!gm) co_return;
    co_await engine::WaitRealSeconds(kPauseAfterWait);
    if (!gm) co_return;
    gm->EndLoad();
}

void GameManager::StartLoad() {
    DisableGC();
}

// Waits for both records together; a record whose manager is absent is skipped.
engine::Task<void> GameManager::TLoadData() {
    std::vector<engine::Task<void>> loads;
    if (auto* settings = GameSettingDataManager::Instance()) loads.push_back(settings->TStart());
    if (auto* remote = GameRemoteDataManager::Instance()) loads.push_back(remote->TStart());
    co_await engine::WhenAll(std::move(loads));
}

void GameManager::LoadManager() {
    if (auto* settings = GameSettingManager::Instance()) settings->LateStart();
    if (auto* remote = GameRemoteManager::Instance()) remote->LateStart();
}

void GameManager::LoadPlugin() {
    for (const Plugin& plugin : plugins) {
        // Calling an empty std::function throws, so an entry without a start function is passed
        // over instead of being logged as a failure.
        if (!plugin.lateStart) continue;
        try {
            plugin.lateStart();
        } catch (const std::exception& e) {
            engine::Log::Exception(e, std::string(kLogPluginFailed) + plugin.name);
        } catch (...) {
            engine::Log::Exception(std::string(kLogPluginFailed) + plugin.name);
        }
    }
}

// Polls a single operation once a frame until it is done or the time is used up. Running out of
// time, a null operation and a std::exception all let start-up go on; the operation is not
// cancelled here.
engine::Task<void> GameManager::TWaitCatalogue() {
    try {
        std::shared_ptr<engine::ContentOperation> op =
            catalogueInitialization ? catalogueInitialization() : engine::Content::InitializeAsync();
        float remaining = kCatalogueTimeLimit;
        do {
            remaining -= engine::Time::unscaledDeltaTime();
            if (!op || op->IsDone()) break;
            co_await engine::NextFrame();
        } while (remaining > 0);
        const std::string label = kLogCatalogueLabel;
        // IsDone is read afresh, so an operation that finishes in the last frame waited for is
        // still logged as done.
        engine::Log::Debug(label + kLogIsDone + (op && op->IsDone() ? "True" : "False"));
        engine::Log::Debug(label + kLogPercent + PercentText(op ? op->PercentComplete() : 0));
        engine::Log::Debug(label + kLogResult + (op ? op->ResultText() : std::string()));
    } catch (const std::exception& e) {
        engine::Log::Exception(e, kLogCatalogueLabel);
    }
}

engine::Task<void> GameManager::TWaitLocalisation() {
    try {
        std::shared_ptr<engine::ContentOperation> op;
        float remaining = kLocalisationTimeLimit;
        do {
            remaining -= engine::Time::unscaledDeltaTime();
            // Unlike the catalogue, the operation is fetched anew each frame, so the current one
            // is tested if it was replaced. An installed function must therefore hand back the
            // running operation, not start another on each call.
            op = localisationInitialization ? localisationInitialization()
                                            : engine::Localization::InitializationOperation();
            if (!op || op->IsDone()) break;
            co_await engine::NextFrame();
        } while (remaining > 0);
        const std::string label = kLogLocalisationLabel;
        engine::Log::Debug(label + kLogIsDone + (op && op->IsDone() ? "True" : "False"));
        engine::Log::Debug(label + kLogPercent + PercentText(op ? op->PercentComplete() : 0));
        engine::Log::Debug(label + kLogResult + (op ? op->ResultText() : std::string()));
    } catch (const std::exception& e) {
        engine::Log::Exception(e, kLogLocalisationLabel);
    }
}

void GameManager::EndLoad() {
    EnableGC();
    // The subscription is kept in a member so that OnDestroy can release it.
    lowMemorySubscription =
        engine::Application::lowMemory().Subscribe([] { engine::Log::Warning(kLogLowMemory); });
    isEnable_Focus = true;
    isInitialized = true;
}

void GameManager::EnableGC() {
    if (GameManager* gm = Alive()) gm->StartCoroutine(gm->TEnableGC());
}

void GameManager::DisableGC() {
    if (GameManager* gm = Alive()) gm->StartCoroutine(gm->TDisableGC());
}

engine::Task<void> GameManager::TEnableGC() {
    co_await engine::NextFrame();
    // Mobile players switch their collector back on and collect once here; the desktop build
    // has no collector, so the frame of delay is all that is kept.
}

engine::Task<void> GameManager::TDisableGC() {
    co_await engine::NextFrame();
    // Mobile players switch their collector off here (see TEnableGC).
}

// --- focus and saving

void GameManager::OnApplicationFocus(bool focus) {
    if (!isInitialized || isQuitting) return;
    // Swallows the first focus gain after DisableFocus. With OpenURL, leaving the application
    // still raises OnAppFocus_False and may save; coming back only turns the switch on, and the
    // next gain raises OnAppFocus_True again.
    if (focus && !isEnable_Focus) {
        engine::Log::Debug(kLogFocusReenabled);
        isEnable_Focus = true;
        return;
    }
    if (focus) {
        engine::Log::Debug(kLogFocusTrue);
        OnAppFocus_True.Invoke();
        if (enable_SaveGameWhenFocusTrue) SaveGameDatas();
        return;
    }
    engine::Log::Debug(kLogFocusFalse);
    OnAppFocus_False.Invoke();
    if (enable_SaveGameWhenFocusFalse) SaveGameDatas();
}

// Starts the record saves without waiting for them. Each record is checked for its own
// initialisation too, so one that has not loaded is not written.
void GameManager::SaveGameDatas() {
    GameManager* gm = Alive();
    if (!gm || !gm->isInitialized || gm->isQuitting) return;
    if (auto* settings = GameSettingDataManager::Instance(); settings && settings->IsInitialized())
        settings->TSaveData().Detach();
    if (auto* remote = GameRemoteDataManager::Instance(); remote && remote->IsInitialized())
        remote->TSaveData().Detach();
    if (OnSaveGameDatas.HasListeners()) OnSaveGameDatas.Invoke();
}

void GameManager::QuitGame() {
    TQuitGame().Detach();
}

engine::Task<void> GameManager::TQuitGame() {
    engine::Ref<GameManager> gm = Alive();
    if (!gm || gm->isQuitting) co_return;
    // Set before the wait below, so a second request returns at once and focus changes meanwhile
    // start no further saves.
    gm->isQuitting = true;
    std::vector<engine::Task<void>> saves;
    if (auto* settings = GameSettingDataManager::Instance(); settings && settings->IsInitialized())
        saves.push_back(Discard(settings->TSaveData()));
    if (auto* remote = GameRemoteDataManager::Instance(); remote && remote->IsInitialized())
        saves.push_back(Discard(remote->TSaveData()));
    // Awaited rather than detached, so the program does not quit while the records are still being
    // written.
    co_await engine::WhenAll(std::move(saves));
    // The player record too: what was earned since the last save point must not be lost.
    if (gm && gm->isInitialized && OnSaveGameDatas.HasListeners()) OnSaveGameDatas.Invoke();
    DisableGC();
    if (IsPlatform_Editor()) co_return;
    try {
        engine::Application::Quit();
    } catch (const std::exception& e) {
        engine::Log::Exception(e, kLogQuitFailed);
    }
}

void GameManager::OnApplicationQuit() {
    // Closing the window ends the program without the quit pop-up; save as that road does.
    if (isQuitting) return;
    isQuitting = true;
    // SaveGameDatas would return at once here because isQuitting is already set.
    SaveAllOnQuit();
}

// The records depend only on their own initialisation, so closing the window during start-up still
// saves those already loaded; the save event needs the whole start-up to be complete.
void GameManager::SaveAllOnQuit() {
    if (auto* settings = GameSettingDataManager::Instance(); settings && settings->IsInitialized())
        settings->TSaveData().Detach();
    if (auto* remote = GameRemoteDataManager::Instance(); remote && remote->IsInitialized())
        remote->TSaveData().Detach();
    if (isInitialized && OnSaveGameDatas.HasListeners()) OnSaveGameDatas.Invoke();
}

// --- links and focus switch

void GameManager::OpenURL(std::string url) {
    TOpenURL(std::move(url)).Detach();
}

// The address is taken by value because the coroutine resumes a frame later, when the caller's
// string may be gone. Focus is switched off first, before opening the page can take it away.
engine::Task<void> GameManager::TOpenURL(std::string url) {
    DisableFocus();
    co_await engine::NextFrame();
    try {
        engine::Application::OpenURL(url);
    } catch (const std::exception& e) {
        engine::Log::Exception(e, kLogOpenUrlFailed);
    }
}

void GameManager::DisableFocus() {
    engine::Log::Debug(kLogDisableFocus);
    if (GameManager* gm = Alive()) gm->isEnable_Focus = false;
}

void GameManager::EnableFocus() {
    engine::Log::Debug(kLogEnableFocus);
    if (GameManager* gm = Alive()) gm->isEnable_Focus = true;
}

bool GameManager::IsEnable_Focus() {
    GameManager* gm = Alive();
    return gm && gm->isEnable_Focus;
}

void GameManager::IsEnable_Focus(bool value) {
    if (GameManager* gm = Alive()) gm->isEnable_Focus = value;
}

// --- switches and platform

bool GameManager::EnableTestMode() {
#ifdef ZORVIK_TEST_MODE
    return static_cast<bool>(testMode);
#else
    // Without the test-mode define the stored value is ignored, whatever SetEnableTestMode was
    // given.
    return false;
#endif
}

void GameManager::SetEnableTestMode(bool value) {
    // The static copy is the one EnableTestMode reads, and it works without a manager. The next
    // manager to register overwrites it with its own editor value.
    testMode = SafeBool(value);
    if (GameManager* gm = Alive()) gm->enableTestMode = SafeBool(value);
}

bool GameManager::EnableRecordMode() {
#ifdef ZORVIK_TEST_MODE
    return static_cast<bool>(recordMode);
#else
    return false;
#endif
}

void GameManager::SetEnableRecordMode(bool value) {
    recordMode = SafeBool(value);
    if (GameManager* gm = Alive()) gm->enableRecordMode = SafeBool(value);
}

bool GameManager::IsPlatform_Editor() {
    return engine::Application::isEditor();
}

bool GameManager::IsPlatform_Android() {
    return engine::Application::platform() == engine::PlatformKind::Android;
}

bool GameManager::IsPlatform_OS() {
    // True for the iPhone platform kind alone.
    return engine::Application::platform() == engine::PlatformKind::IPhone;
}

const std::string& GameManager::FacebookDeveloperLink() {
    return links().facebookDeveloper;
}
const std::string& GameManager::FacebookGameLink() {
    return links().facebookGame;
}
const std::string& GameManager::GgDeveloperLink() {
    return links().ggDeveloper;
}
const std::string& GameManager::GgGameLink() {
    return links().ggGame;
}
// The replacement lasts until a manager registers again and LateAwake rebuilds the link.
void GameManager::GgGameLink(std::string value) {
    links().ggGame = std::move(value);
}
const std::string& GameManager::AppStoreDeveloperLink() {
    return links().appStoreDeveloper;
}
const std::string& GameManager::AppStoreGameLink() {
    return links().appStoreGame;
}
const std::string& GameManager::FeedbackMailLink() {
    return links().feedbackMail;
}
const std::string& GameManager::TermsLink() {
    return links().terms;
}

void GameManager::OnDestroy() {
    // Read before the base call, which clears the instance. A duplicate destroyed by Awake sees
    // another manager registered and so leaves that manager's focus listeners alone.
    const bool wasRegistered = Instance() == nullptr || Instance() == this;
    lowMemorySubscription.Release();
    DontDestroySingletonAbstract::OnDestroy();
    // The save event keeps its listeners: the player record subscribes once per run.
    if (wasRegistered) {
        OnAppFocus_True.RemoveAllListeners();
        OnAppFocus_False.RemoveAllListeners();
    }
}
