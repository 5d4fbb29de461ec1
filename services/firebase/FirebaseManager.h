#pragma once

#include <atomic>

#include "engine/core/Task.h"
#include "framework/core/SingletonAbstract.h"

namespace MyManager::Plugin::Firebase {

// Brings the cloud SDK up once per run: dependency check, collection switches, the remote
// configuration fetch, sign-in, and the copy of the fetched values. The two static flags tell
// every cloud wrapper whether the SDK may be used; they drop their calls until IsInitialized.
class FirebaseManager : public SingletonAbstract<FirebaseManager> {
  public:
    // Set in the scene.
    bool isEnable_Analytics = true;
    bool isEnable_Crashlytics = true;

    static bool IsInitialized() { return isInitialized_.load(); }
    static void SetIsInitialized(bool value) { isInitialized_.store(value); }
    static bool IsInitializing() { return isInitializing.load(); }
    static void SetIsInitializing(bool value) { isInitializing.store(value); }

    void LateStart() override;

    bool IsRemoteConfig_Result() const { return isRemoteConfig_Result; }
    bool IsRemoteConfig_Success() const { return isRemoteConfig_Success; }
    static bool HasApp() { return app.load(); }
    // The start-up task has run to its end.
    bool IsStartUpDone() const { return startUpDone; }

    // Analytics collection: on unless the game is in test mode, the scene switched it off or the
    // player declined consent.
    static bool AnalyticsCollectionEnabled(bool testMode, bool enabled, bool consentDeclined) {
        return !testMode && enabled && !consentDeclined;
    }

    static constexpr const char* kDependencies = "Could not resolve all Firebase dependencies: ";
    static constexpr const char* kReady = "Firebase is ready";
    static constexpr const char* kEnabling = "Enabling data collection.";
    static constexpr const char* kFetching = "Fetching data...";
    static constexpr const char* kFetchCanceled = "Fetch canceled.";
    static constexpr const char* kFetchError = "Fetch encountered an error.";
    static constexpr const char* kFetchCompleted = "Fetch completed successfully!";
    static constexpr const char* kRemoteReady = "Remote data loaded and ready (last fetch time ";
    static constexpr const char* kThrottled = "Fetch throttled until ";
    static constexpr const char* kFetchFailed = "Fetch failed for unknown reason";
    static constexpr const char* kPending = "Latest Fetch call still pending.";
    static constexpr const char* kUpdate = "UpdateGameRemoteData";

  protected:
    void LateAwake() override;

  private:
    engine::Task<void> TInitialization();
    void Initialization_Analytics();
    void Initialization_Crashlytics();
    void Initialization_RemoteConfig();
    void Initialization_Authenticate();
    void Initialization_Database() {}
    void FetchDataAsync();
    void FetchComplete(int taskState);
    void UpdateGameRemoteData();

    // The dependency answer may arrive on another thread; the start-up task polls on the main one.
    inline static std::atomic<bool> isInitializing{true};
    inline static std::atomic<bool> isInitialized_{false};
    inline static std::atomic<bool> app{false};
    bool isRemoteConfig_Result = false;
    bool isRemoteConfig_Success = false;
    // The copy reads activated values, so it waits for the activation to end.
    bool isRemoteConfig_Activated = false;
    bool startUpDone = false;
};

}  // namespace MyManager::Plugin::Firebase
