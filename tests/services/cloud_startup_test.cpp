/*
 * Runs the cloud start-up against fakes and checks what it leaves behind. The path goes from the
 * dependency check to the collection switches, then the remote fetch and activation, and last the
 * copy of remote values into PlayerPrefs, the remote records and the ad row chosen for the user
 * type. Tests script the fakes first and then call StartUp, which lets simulated time pass until
 * the manager is done. RemoteCopyTest skips the fetch and runs the copy alone, and the plain TEST
 * cases check the parsing, consent and retention rules as pure functions.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <memory>
#include <string>
#include <thread>

#include "AnalyticsTestWorld.h"
#include "engine/core/PlayerPrefs.h"
#include "framework/remote/GameRemoteAdConfig.h"
#include "framework/remote/GameRemoteDataManager.h"
#include "framework/remote/GameRemoteManager.h"
#include "framework/time/DateTime.h"
#include "platform/ads/LocalConsentStore.h"
#include "platform/cloud/CloudApp.h"
#include "platform/remote/FakeRemoteConfig.h"
#include "platform/sdk/SdkPump.h"
#include "services/firebase/FirebaseAnalyticsController.h"
#include "services/firebase/FirebaseAuthenticateController.h"
#include "services/firebase/FirebaseRemoteController.h"

using engine::PlayerPrefs;
using MyManager::GameRemote::GameRemoteAdConfig;
using MyManager::GameRemote::GameRemoteDataManager;
using MyManager::GameRemote::GameRemoteManager;
using MyManager::GameSetting::GameSettingData;
using MyManager::Plugin::Firebase::FirebaseAnalyticsController;
using MyManager::Plugin::Firebase::FirebaseAuthenticateController;
using MyManager::Plugin::Firebase::FirebaseManager;
using MyManager::Plugin::Firebase::FirebaseRemoteController;
using platform::cloud::DependencyStatus;
using platform::remote::FakeRemoteConfig;
using platform::remote::FetchFailureReason;
using platform::remote::LastFetchStatus;

namespace {
// Answers the dependency check from its own thread, as the SDK does.
class ThreadedCloudApp : public platform::cloud::CloudApp {
  public:
    explicit ThreadedCloudApp(DependencyStatus status) : status_(status) {}
    // The answer arrives on another thread, but the join makes this call wait for it, so the tests
    // stay repeatable. Status and callback are captured by value and do not depend on this object.
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> onAnswer) override {
        std::thread([onAnswer, s = status_] { onAnswer(s); }).join();
    }

  private:
    DependencyStatus status_;
};

// The ids match user types and each interval differs, so a test can tell from timeInterval which
// row was picked: 60 for type 1, 30 for type 2, 90 for type 4.
constexpr const char* kRows =
    R"([{"id":1,"timeInterval":60},{"id":2,"timeInterval":30},{"id":4,"timeInterval":90}])";

// The remote record managers, the sign-in controller and a scripted cloud back-end around a
// cloud start-up that has not run yet.
class CloudStartupTest : public AnalyticsTest {
  protected:
    void SetUp() override {
        AnalyticsTest::SetUp();
        // Sets the flags to a start-up still under way, so a test that finds them changed knows
        // that the manager did it.
        Firebase::SetIsInitialized(false);
        Firebase::SetIsInitializing(true);
        auto fake = std::make_unique<FakeRemoteConfig>();
        remote = fake.get();
        platform::remote::RemoteConfig::Install(std::move(fake));
        // The default for the suite; a test that needs another status calls UseCloudApp again
        // before StartUp.
        UseCloudApp(DependencyStatus::Available);
        world->CreateGameObject("SdkPump")->AddComponent<platform::sdk::SdkPump>();
        data = world->CreateGameObject("GameRemoteDataManager")->AddComponent<GameRemoteDataManager>();
        // Set before TStart, so that the managers start from these rows.
        data->txtAdConfig = kRows;
        data->TStart().Detach();
        world->CreateGameObject("GameRemoteManager")->AddComponent<GameRemoteManager>()->LateStart();
        world->CreateGameObject("Auth")->AddComponent<FirebaseAuthenticateController>();
        // Lets the detached start task and the new components run before the test body begins.
        Frames(2);
    }
    // The world goes first, while the fakes its components use are still installed. The services
    // and the consent answer are shared by the whole process, so they are cleared to keep one test
    // from affecting the next.
    void TearDown() override {
        AnalyticsTest::TearDown();
        platform::remote::RemoteConfig::Install(nullptr);
        platform::cloud::CloudApp::Install(nullptr);
        platform::ads::LocalConsentStore::ResetRun();
    }
    void UseCloudApp(DependencyStatus status) {
        platform::cloud::CloudApp::Install(std::make_unique<ThreadedCloudApp>(status));
    }
    // Creates the manager and runs one simulated second, in which the start-up must finish whether
    // it succeeds or fails. The world owns the returned manager.
    FirebaseManager* StartUp() {
        auto* m = world->CreateGameObject("FirebaseManager")->AddComponent<FirebaseManager>();
        m->LateStart();
        Seconds(1);
        EXPECT_TRUE(m->IsStartUpDone());
        return m;
    }

    FakeRemoteConfig* remote = nullptr;
    GameRemoteDataManager* data = nullptr;
};
}  // namespace

TEST_F(CloudStartupTest, AFetchedValueReachesTheStoreRecordsAndRowOnlyAfterActivation) {
    // Values in fetched are not readable until activated. The keys cover each kind of target: a
    // whole number, a fraction, a text, a JSON record and the ad rows.
    remote->fetched = {{"Theme_UnlockLevel", "12"},
                       {"taichi_threshold", "0.05"},
                       {"AdsPriority_Banner", "AdMob"},
                       {"Firebase_Remote_Data", R"({"adsOffline_inter_show_time": 77})"},
                       {"Progression_AdConfig", R"([{"id":1,"timeInterval":45}])"}};
    // Longer than the start-up's poll, so a copy that does not wait would read the old values.
    remote->activationUpdates = 30;
    engine::LogCapture log;
    FirebaseManager* m = StartUp();
    EXPECT_TRUE(FirebaseManager::IsInitialized());
    EXPECT_FALSE(FirebaseManager::IsInitializing());
    EXPECT_TRUE(m->IsRemoteConfig_Success());
    EXPECT_EQ(PlayerPrefs::GetInt("Theme_UnlockLevel"), 12);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("taichi_threshold"), 0.05f);
    EXPECT_EQ(PlayerPrefs::GetString("AdsPriority_Banner"), "AdMob");
    EXPECT_EQ(PlayerPrefs::GetInt("DailyChallenge_UnlockLevel"), 50) << "absent keys get their default";
    // The fetched row replaces the local row with the same id, whose interval was 60.
    EXPECT_EQ(GameRemoteAdConfig::Instance()->timeInterval, 45);
    // Comparing the whole list shows that collection was switched exactly once, and on.
    EXPECT_EQ(cloud->collectionSwitches, std::vector<bool>{true});
    EXPECT_EQ(crash->collectionSwitches, std::vector<bool>{true});
    auto* auth = FirebaseAuthenticateController::Instance();
    EXPECT_TRUE(auth->IsInitialized()) << "sign-in becomes usable with the cloud";
    for (const char* line : {FirebaseManager::kEnabling, FirebaseManager::kFetching,
                             FirebaseManager::kFetchCompleted, FirebaseManager::kUpdate})
        EXPECT_TRUE(log.Contains(line)) << line;
}

TEST_F(CloudStartupTest, UnavailableDependenciesLeaveEveryCloudCallOffButTheDefaultsIn) {
    UseCloudApp(DependencyStatus::UnavailableMissing);
    // Stored beforehand to show that filling in defaults leaves an existing value alone, while the
    // two keys checked after it get 50 and 0.01.
    PlayerPrefs::SetInt("Theme_UnlockLevel", 9);
    engine::LogCapture log;
    StartUp();
    EXPECT_FALSE(FirebaseManager::IsInitialized());
    // Initializing ends on failure as well, so code waiting on that flag is not held up for good.
    EXPECT_FALSE(FirebaseManager::IsInitializing());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "UnavailableMissing"));
    EXPECT_EQ(remote->fetches, 0);
    // Empty means that the SDK was not touched at all, unlike a declined consent, where it is told
    // to switch off.
    EXPECT_TRUE(cloud->collectionSwitches.empty());
    EXPECT_FALSE(FirebaseAuthenticateController::Instance()->IsInitialized());
    EXPECT_EQ(PlayerPrefs::GetInt("Theme_UnlockLevel"), 9) << "a stored value stays";
    EXPECT_EQ(PlayerPrefs::GetInt("DailyChallenge_UnlockLevel"), 50);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("taichi_threshold"), 0.01f);
    FirebaseAnalyticsController::LogEvent("level_status");
    EXPECT_TRUE(cloud->events.empty());
}

TEST_F(CloudStartupTest, AFailedFetchCopiesNothingAndSaysWhy) {
    struct Case {
        FetchFailureReason reason;
        const char* line;
    };
    for (const Case& c : {Case{FetchFailureReason::Throttled, FirebaseManager::kThrottled},
                          Case{FetchFailureReason::Error, FirebaseManager::kFetchFailed}}) {
        // The fake holds 12 although the fetch fails, so a copy made in spite of the failure would
        // show up as 12 instead of the default 6.
        remote->fetched = {{"Theme_UnlockLevel", "12"}};
        remote->answer = {LastFetchStatus::Failure, c.reason, 0, 0};
        remote->taskState = platform::remote::FetchTaskState::Faulted;
        // Removes what the previous round stored, so the default checked below was written in this
        // round.
        PlayerPrefs::DeleteKey("Theme_UnlockLevel");
        engine::LogCapture log;
        FirebaseManager* m = StartUp();
        // Result says that the fetch has ended and Success that it worked; waiting code needs the
        // first, even after a failure.
        EXPECT_TRUE(m->IsRemoteConfig_Result());
        EXPECT_FALSE(m->IsRemoteConfig_Success());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.line)) << c.line;
        EXPECT_TRUE(log.Contains(FirebaseManager::kFetchError));
        EXPECT_EQ(PlayerPrefs::GetInt("Theme_UnlockLevel"), 6) << "the default, not the fetched value";
        // Removes this round's manager before the next StartUp creates another.
        world->DestroyImmediate(&m->gameObject());
    }
}

TEST_F(CloudStartupTest, AFetchThatCannotStartEndsTheStartUpAnyway) {
    // The fetch call itself throws, so there is no task to poll; StartUp also checks that the
    // start-up still reaches its end.
    remote->throwOnFetch = true;
    FirebaseManager* m = StartUp();
    EXPECT_TRUE(m->IsRemoteConfig_Result());
    EXPECT_FALSE(m->IsRemoteConfig_Success());
}

TEST_F(CloudStartupTest, ADeclinedConsentKeepsEveryCollectionOff) {
    // Stored before StartUp, because the collection switches are set during it.
    platform::ads::LocalConsentStore::Store(platform::ads::LocalConsentStore::Answer::NonPersonalised, false);
    StartUp();
    // Declining sends an explicit off to both analytics and crash reporting rather than leaving
    // the SDK's own default in force.
    EXPECT_EQ(cloud->collectionSwitches, std::vector<bool>{false});
    EXPECT_EQ(crash->collectionSwitches, std::vector<bool>{false});
    // The three senders are tried separately, as each has its own path to its SDK.
    FirebaseAnalyticsController::LogEvent("level_status");
    MyManager::Plugin::MAdjust::AdjustManager::LogEvent("fs_total_session_3");
    MyManager::Plugin::Face::FacebookManager::LogEvent("fs_total_session_3");
    EXPECT_TRUE(cloud->events.empty());
    EXPECT_TRUE(attribution->events.empty());
    EXPECT_TRUE(social->appEvents.empty());

    // Consent is looked up when an event is logged, so a new answer takes effect without another
    // start-up.
    platform::ads::LocalConsentStore::Store(platform::ads::LocalConsentStore::Answer::Personalised, false);
    FirebaseAnalyticsController::LogEvent("level_status");
    EXPECT_EQ(cloud->events.size(), 1u);
}

TEST(CloudCollection, AnalyticsAreOnlyCollectedOutsideTestModeWithConsent) {
    struct Case {
        bool testMode, enabled, declined, expected;
    };
    // The first case is the one that collects; each of the others changes a single input from it,
    // which shows that each condition can switch collection off by itself.
    for (const Case& c : {Case{false, true, false, true}, Case{true, true, false, false},
                          Case{false, false, false, false}, Case{false, true, true, false}})
        EXPECT_EQ(FirebaseManager::AnalyticsCollectionEnabled(c.testMode, c.enabled, c.declined), c.expected)
            << c.testMode << c.enabled << c.declined;
}

// The key copy on its own, with values already active.
class RemoteCopyTest : public CloudStartupTest {
  protected:
    // Writes straight to the active values, as if a fetch had already been activated. An empty map
    // still runs the whole copy, including the user type and ad row steps.
    void Copy(std::map<std::string, std::string> values) {
        remote->active = std::move(values);
        FirebaseRemoteController::Update_GameRemoteData();
    }
};

TEST_F(RemoteCopyTest, BadOrEmptyRemoteTextsKeepWhatIsStored) {
    PlayerPrefs::SetInt("Theme_UnlockLevel", 9);
    PlayerPrefs::SetString("AdsPriority_Banner", "Mine");
    PlayerPrefs::SetInt("DailyChallenge_UnlockLevel", 40);
    PlayerPrefs::SetFloat("taichi_threshold", 0.03f);
    engine::LogCapture log;
    // Each text fails in its own way: a word, an empty text, a number that parses but is negative,
    // a decimal comma, and a number too large for 32 bits.
    Copy({{"Theme_UnlockLevel", "twelve"},
          {"AdsPriority_Banner", ""},
          {"DailyChallenge_UnlockLevel", "-5"},
          {"taichi_threshold", "1,5"},
          {"Theme_UnlockIconLevel", "99999999999"}});
    EXPECT_EQ(PlayerPrefs::GetInt("Theme_UnlockLevel"), 9);
    EXPECT_EQ(PlayerPrefs::GetString("AdsPriority_Banner"), "Mine");
    EXPECT_EQ(PlayerPrefs::GetInt("DailyChallenge_UnlockLevel"), 40);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("taichi_threshold"), 0.03f);
    // Nothing was stored under this key, so the rejected text leads to the default.
    EXPECT_EQ(PlayerPrefs::GetInt("Theme_UnlockIconLevel"), 6);
    // The three are "twelve", "1,5" and "99999999999"; "-5" is the one out of range. The empty
    // text counts as neither.
    EXPECT_EQ(log.Count(FirebaseRemoteController::kNotANumber), 3);
    EXPECT_EQ(log.Count(FirebaseRemoteController::kOutOfRange), 1);
}

TEST_F(RemoteCopyTest, NumbersParseTheSameUnderAnyProcessLocale) {
    const char* commaLocales[] = {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE", "C.UTF-8"};
    // Copied into a string, since a later setlocale call may overwrite the buffer that the
    // returned pointer refers to.
    std::string old = std::setlocale(LC_ALL, nullptr);
    // Takes the first locale the system has; if none is installed, the current one stays.
    for (const char* name : commaLocales)
        if (std::setlocale(LC_ALL, name)) break;
    // With a decimal comma in force, a locale-dependent parser would stop at the point and read
    // 0.05 as 0. The blanks around 12 are accepted and ignored.
    Copy({{"taichi_threshold", "0.05"}, {"Theme_UnlockLevel", " 12 "}});
    // Restored before the checks, as the locale applies to the whole process.
    std::setlocale(LC_ALL, old.c_str());
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("taichi_threshold"), 0.05f);
    EXPECT_EQ(PlayerPrefs::GetInt("Theme_UnlockLevel"), 12);
}

TEST(RemoteNumbers, ParseOnlyWholeNumbers) {
    EXPECT_EQ(FirebaseRemoteController::ParseInt("42"), 42);
    EXPECT_EQ(FirebaseRemoteController::ParseInt("+7"), 7);
    EXPECT_EQ(FirebaseRemoteController::ParseInt("-3"), -3);
    // The entire text must be a decimal integer, so trailing letters, fractions, hex and exponents
    // are refused. 2147483648 is one above the largest 32-bit value and is refused rather than
    // wrapped.
    for (const char* bad : {"", " ", "4x", "3.5", "0x10", "2147483648", "1e3"})
        EXPECT_FALSE(FirebaseRemoteController::ParseInt(bad)) << bad;
    EXPECT_FLOAT_EQ(*FirebaseRemoteController::ParseFloat("0.01"), 0.01f);
    EXPECT_FLOAT_EQ(*FirebaseRemoteController::ParseFloat("15"), 15.f);
    EXPECT_FLOAT_EQ(*FirebaseRemoteController::ParseFloat("1e-2"), 0.01f);
    // Infinity and NaN are refused although common parsers accept them, and 1e99 is beyond the
    // range of a float. Exponents as such are allowed, as 1e-2 shows.
    for (const char* bad : {"", "0,5", "abc", "inf", "nan", "1.5.2", "1e99"})
        EXPECT_FALSE(FirebaseRemoteController::ParseFloat(bad)) << bad;
}

// Below day 3 the type is kept; days 3 to 7 give 5, 8 to 13 give 6, 14 to 29 give 7, 30 to 89 give
// 8, and from 90 on 9. Types 4 and 11 keep their value at any age tested, such as 11 at day 400.
TEST(RetentionClassification, DaysSinceTheFirstOpenPickTheType) {
    struct Case {
        int32_t type;
        int64_t days;
        int32_t expected;
    };
    const Case cases[] = {{1, 0, 1},  {2, 2, 2},   {3, 2, 3},    {1, 3, 5},     {2, 7, 5},  {1, 8, 6},
                          {1, 13, 6}, {1, 14, 7},  {1, 29, 7},   {1, 30, 8},    {1, 45, 8}, {1, 89, 8},
                          {1, 90, 9}, {1, 400, 9}, {11, 45, 11}, {11, 400, 11}, {4, 45, 4}, {4, 2, 4}};
    for (const Case& c : cases)
        EXPECT_EQ(
            FirebaseRemoteController::ClassifyRetention(c.type, c.days * MyManager::DateTime::TicksPerDay),
            c.expected)
            << c.type << " at day " << c.days;
    // Integer days: one tick short of day 3 is still day 2.
    EXPECT_EQ(FirebaseRemoteController::ClassifyRetention(1, 3 * MyManager::DateTime::TicksPerDay - 1), 1);
}

TEST_F(RemoteCopyTest, APurchaserOrRatTypeSurvivesTheAttributionStep) {
    // The campaign has an IAA marker, which classifies as type 2, so a kept 4 or 11 shows that the
    // attribution step left it alone.
    attribution->attribution = platform::attribution::Attribution{"Network", "summer_IAA_campaign"};
    for (int32_t kept : {4, 11}) {
        GameSettingData::SetType_User(kept);
        Copy({});
        EXPECT_EQ(GameSettingData::Type_User(), kept);
        // The row is checked for type 4 alone, because kRows has no row with id 11.
        if (kept == 4) {
            EXPECT_EQ(GameRemoteAdConfig::Instance()->timeInterval, 90) << "the purchaser row";
        }
    }
    GameSettingData::SetType_User(1);
    Copy({});
    EXPECT_EQ(GameSettingData::Type_User(), 2) << "others follow the attribution";
    // The row is picked after the type is settled: type 1 becomes 2 during the copy, and the
    // interval is 30 from row 2, not 60 from row 1.
    EXPECT_EQ(GameRemoteAdConfig::Instance()->timeInterval, 30);
}
