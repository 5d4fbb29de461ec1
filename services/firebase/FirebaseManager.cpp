/*
 * Runs the cloud start-up as one task on the main thread: it asks for the dependency check, polls
 * until the answer is in, switches the services on, and waits for the remote configuration before
 * copying its values. Callbacks report back through flags that the task polls, so each path,
 * failures included, has to set its flag or the task never ends. Without usable dependencies or a
 * successful fetch, the plain keys get their defaults instead. startUpDone is set last on both
 * ways out.
 */
#include "services/firebase/FirebaseManager.h"

#include <functional>
#include <memory>

#include "engine/core/Log.h"
#include "framework/app/GameManager.h"
#include "framework/threading/ThreadingManager.h"
#include "framework/time/DateTime.h"
#include "platform/analytics/CloudAnalytics.h"
#include "platform/analytics/CrashReporter.h"
#include "platform/cloud/CloudApp.h"
#include "platform/remote/RemoteConfig.h"
#include "platform/sdk/CollectionConsent.h"
#include "services/firebase/FirebaseAuthenticateController.h"
#include "services/firebase/FirebaseRemoteController.h"

namespace MyManager::Plugin::Firebase {
namespace {
using platform::cloud::CloudApp;
using platform::cloud::DependencyStatus;
using platform::remote::FetchFailureReason;
using platform::remote::FetchTaskState;
using platform::remote::LastFetchStatus;
using platform::remote::RemoteConfig;
using Threading::ThreadingManager;

// Converts milliseconds since the Unix epoch to ticks and adds them to the epoch's own tick count;
// 0 gives the epoch itself.
std::string UnixMillisText(int64_t millis) {
    return DateTime(DateTime::UnixEpochTicks + millis * DateTime::TicksPerMillisecond).ToString();
}
}  // namespace

void FirebaseManager::LateAwake() {
    isInitializing = true;
    isInitialized_ = false;
    isRemoteConfig_Result = false;
    isRemoteConfig_Success = false;
}

void FirebaseManager::LateStart() {
    isInitializing = true;
    StartCoroutine(TInitialization());
}

engine::Task<void> FirebaseManager::TInitialization() {
    co_await engine::WaitSeconds(0.1);
    try {
        // The answer may come on the SDK's thread: only the atomics are touched there.
        CloudApp::Instance().CheckAndFixDependencies([](DependencyStatus status) {
            const bool available = status == DependencyStatus::Available;
            app = available;
            isInitialized_ = available;
            if (!available)
                ThreadingManager::RunOnMainThread([status] {
                    engine::Log::Error(std::string(kDependencies) +
                                       platform::cloud::DependencyStatusName(status));
                });
            // Cleared last: the waiting task goes on as soon as it sees this flag, and by then app
            // and isInitialized_ must hold the answer.
            isInitializing = false;
        });
    } catch (const std::exception& e) {
        // A throw counts as a negative answer; without clearing isInitializing the wait below
        // would not end.
        engine::Log::Exception(e, "FirebaseManager");
        isInitializing = false;
        isInitialized_ = false;
    }
    // Named predicates: GCC 12 may destroy a capturing temporary in a co_await operand twice.
    std::function<bool()> answered = [] { return !isInitializing.load(); };
    co_await engine::WaitUntil(answered);

    if (!isInitialized_) {
        // The readers of the plain keys still agree on their defaults.
        FirebaseRemoteController::Update_GameRemoteDefaults();
        startUpDone = true;
        co_return;
    }
    engine::Log::Info(kReady);
    engine::Log::Info(kEnabling);
    // The switches come before the fetch and sign-in. The fetch is only started here, so
    // authentication is set up without waiting for its result.
    Initialization_Analytics();
    Initialization_Crashlytics();
    Initialization_RemoteConfig();
    Initialization_Authenticate();
    Initialization_Database();

    // Ended by FetchComplete, or by FetchDataAsync itself when the fetch could not be started.
    while (!isRemoteConfig_Result)
        co_await engine::WaitSeconds(0.1);
    if (isRemoteConfig_Success) {
        std::function<bool()> activated = [this] { return isRemoteConfig_Activated; };
        co_await engine::WaitUntil(activated);
        UpdateGameRemoteData();
    } else {
        FirebaseRemoteController::Update_GameRemoteDefaults();
    }
    startUpDone = true;
}

void FirebaseManager::Initialization_Analytics() {
    platform::analytics::CloudAnalytics::Instance().SetAnalyticsCollectionEnabled(AnalyticsCollectionEnabled(
        GameManager::EnableTestMode(), isEnable_Analytics, platform::sdk::CollectionConsent::Declined()));
}

// Unlike analytics, crash collection ignores test mode: only the scene switch and declined consent
// turn it off.
void FirebaseManager::Initialization_Crashlytics() {
    platform::analytics::CrashReporter::Instance().SetCrashlyticsCollectionEnabled(
        isEnable_Crashlytics && !platform::sdk::CollectionConsent::Declined());
}

void FirebaseManager::Initialization_RemoteConfig() {
    FetchDataAsync();
}

void FirebaseManager::Initialization_Authenticate() {
    if (auto* auth = FirebaseAuthenticateController::Instance()) auth->Initialized();
}

void FirebaseManager::FetchDataAsync() {
    engine::Log::Info(kFetching);
    engine::Ref<FirebaseManager> self(this);
    try {
        RemoteConfig::Instance().FetchAsync(0, [self](FetchTaskState state) {
            // The answer is moved to the main thread because FetchComplete writes plain,
            // non-atomic members. The manager is looked up again there, and the answer is dropped
            // if it is null.
            ThreadingManager::RunOnMainThread([self, state] {
                if (FirebaseManager* manager = self.Get()) manager->FetchComplete(static_cast<int>(state));
            });
        });
    } catch (const std::exception& e) {
        engine::Log::Exception(e, "FirebaseManager");
        // Reports a finished but failed fetch, so that the start-up task falls back to the
        // defaults instead of polling on.
        isRemoteConfig_Result = true;
        isRemoteConfig_Success = false;
    }
}

// The task state only selects the log line; what happens next depends on the service's last fetch
// status. A canceled task is therefore logged and still goes through the switch below.
void FirebaseManager::FetchComplete(int taskState) {
    const auto state = static_cast<FetchTaskState>(taskState);
    if (state == FetchTaskState::Canceled)
        engine::Log::Info(kFetchCanceled);
    else if (state == FetchTaskState::Faulted)
        engine::Log::Info(kFetchError);
    else
        engine::Log::Info(kFetchCompleted);

    RemoteConfig& config = RemoteConfig::Instance();
    const auto info = config.Info();
    switch (info.lastFetchStatus) {
        case LastFetchStatus::Success: {
            engine::Ref<FirebaseManager> self(this);
            // Reset before the activation starts, so its callback cannot be overwritten. The
            // callback ignores its bool: the wait ends whatever the activation reports.
            isRemoteConfig_Activated = false;
            config.ActivateAsync([self](bool) {
                ThreadingManager::RunOnMainThread([self] {
                    if (FirebaseManager* manager = self.Get()) manager->isRemoteConfig_Activated = true;
                });
            });
            engine::Log::Info(std::string(kRemoteReady) + UnixMillisText(info.fetchTime) + ").");
            isRemoteConfig_Success = true;
            break;
        }
        // Failure reasons other than these two are not logged, but still lead to the defaults.
        case LastFetchStatus::Failure:
            if (info.lastFetchFailureReason == FetchFailureReason::Throttled)
                engine::Log::Error(std::string(kThrottled) + UnixMillisText(info.throttledEndTime));
            else if (info.lastFetchFailureReason == FetchFailureReason::Error)
                engine::Log::Error(kFetchFailed);
            isRemoteConfig_Success = false;
            break;
        // Success keeps the false set in LateAwake, so a pending fetch also ends with the
        // defaults.
        case LastFetchStatus::Pending:
            engine::Log::Info(kPending);
            break;
    }
    isRemoteConfig_Result = true;
}

void FirebaseManager::UpdateGameRemoteData() {
    engine::Log::Info(kUpdate);
    FirebaseRemoteController::Update_GameRemoteData();
}

}  // namespace MyManager::Plugin::Firebase
