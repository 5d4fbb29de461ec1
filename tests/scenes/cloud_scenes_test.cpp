/*
 * Runs the real start-up against the cloud-backed services and checks what it leaves behind: the
 * reminder schedule, the guest account file and the remote values. The fixture drops the installed
 * services around each test, and Start() pumps the world until FirebaseManager reports that its
 * start-up is done. The tests then read JSON files from the data folder or ask the static getters.
 * The endpoint tests, built only with ZORVIK_HAVE_HTTPLIB, add a loopback HTTP server, whose
 * address has to be in the settings file before Start() runs.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <atomic>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/World.h"
#include "framework/data/DataUtilities.h"
#include "framework/remote/GameRemoteData.h"
#include "framework/time/DateTime.h"
#include "platform/auth/AuthService.h"
#include "platform/auth/LocalAuthService.h"
#include "platform/notification/LocalNotificationService.h"
#include "platform/remote/LocalRemoteConfig.h"
#include "scenes/GameScenes.h"
#include "services/authentication/GameAuthentication.h"
#include "services/firebase/FirebaseManager.h"
#include "support/LoopbackServer.h"
#include "support/Pump.h"
#include "support/TestWorld.h"

namespace {
using MyManager::DateTime;
using MyManager::Plugin::Firebase::FirebaseManager;

// The installed services are shared by the whole process and would outlive a test's world and data
// folder, so both ends of a test drop them.
void ResetCloudServices() {
    platform::remote::RemoteConfig::Install(nullptr);
    platform::auth::AuthService::Install(nullptr);
    platform::notification::NotificationService::Install(nullptr);
}

// The real scenes from an empty data folder, with the cloud services made fresh for the folder.
class CloudScenesTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        ResetCloudServices();
    }
    void TearDown() override {
        // The world goes first, so that its objects are destroyed while the services they used are
        // still installed.
        world.reset();
        ResetCloudServices();
        // The offline switch is process-wide too; left on, it would reach whichever test runs
        // next.
        engine::Application::SetOffline(false);
        WorldTest::TearDown();
    }
    void Start() {
        GameScenes::Register(*world);
        world->LoadScene(GameScenes::kLoadingIndex);
        // The instance is looked up again on each poll, because it may not exist until the scene
        // has created it.
        ASSERT_TRUE(PumpUntil(*world, [] {
            FirebaseManager* m = FirebaseManager::Instance();
            return m && m->IsStartUpDone();
        }));
    }
    nlohmann::json ReadJson(const char* file) const {
        auto text = engine::Files::ReadAll(dataDir + "/" + file);
        // A missing file gives a null value and malformed text a discarded one, since parse is
        // told not to throw; both fail the callers' is_object() check.
        return text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    }
};
}  // namespace

TEST_F(CloudScenesTest, AFirstStartSchedulesTheRemindersAndASignInMakesAGuest) {
    Start();
    const nlohmann::json schedule = ReadJson(platform::notification::LocalNotificationService::kFile);
    ASSERT_TRUE(schedule.is_object());
    ASSERT_FALSE(schedule["scheduled"].empty());
    const int64_t now = DateTime::Now().Ticks();
    for (const auto& entry : schedule["scheduled"]) {
        const int64_t fire = entry["fire_time"].get<int64_t>();
        // The remainder by a day is the time since midnight, and the division cuts it to a whole
        // hour: 21:59 gives 21 and passes, 22:00 gives 22 and fails.
        const int64_t hour = (fire % DateTime::TicksPerDay) / DateTime::TicksPerHour;
        EXPECT_TRUE(hour >= 8 && hour < 22) << entry.dump() << ": inside the do-not-disturb window";
        EXPECT_GE(fire - now, 12 * DateTime::TicksPerHour) << entry.dump() << ": sooner than 12 hours";
    }
    // Starting alone must not create an account; the file appears with the sign-in below.
    EXPECT_FALSE(engine::Files::Exists(dataDir + "/" + platform::auth::LocalAuthService::kFile));

    using MyManager::GameAuthentication::GameAuthentication;
    ASSERT_FALSE(GameAuthentication::IsLock());
    auto signIn = GameAuthentication::SignInWithFirebaseAnonymously();
    ASSERT_TRUE(PumpUntil(*world, [&] { return signIn.IsCompleted(); }));
    EXPECT_TRUE(GameAuthentication::IsSignedIn());
    const nlohmann::json auth = ReadJson(platform::auth::LocalAuthService::kFile);
    ASSERT_TRUE(auth.is_object());
    // The fallbacks are chosen to fail: a missing user_id reads as empty and a missing anonymous
    // flag as false.
    EXPECT_FALSE(auth.value("user_id", "").empty());
    EXPECT_TRUE(auth.value("anonymous", false));
}

#ifdef ZORVIK_HAVE_HTTPLIB
namespace {
// The endpoint of the cloud settings points at a server of the test's own.
class CloudEndpointScenesTest : public CloudScenesTest {
  protected:
    void SetUp() override {
        CloudScenesTest::SetUp();
        server.server().Get("/remote", [this](const httplib::Request&, httplib::Response& res) {
            ++hits;
            // Both values travel as strings. The second is a JSON object in text, so its field is
            // reached only by parsing twice.
            nlohmann::json values = {
                {"Theme_UnlockLevel", "12"},
                {"Firebase_Remote_Data", R"({"adsOffline_inter_show_time": 77})"},
            };
            res.set_content(values.dump(), "application/json");
        });
        nlohmann::json settings = {{"remoteConfigUrl", server.Url("/remote")},
                                   {"allowInsecureLoopback", true}};
        ASSERT_TRUE(engine::Files::WriteAtomic(dataDir + "/cloud_settings.json", settings.dump()));
    }
    LoopbackServer server;
    // Counted on the server's thread and read on the test's, hence atomic.
    std::atomic<int> hits{0};
};
}  // namespace

TEST_F(CloudEndpointScenesTest, FetchedValuesReachTheStoreAndTheRemoteRecordFile) {
    engine::Application::SetOffline(false);
    Start();
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Theme_UnlockLevel"), 12);
    EXPECT_EQ(MyManager::GameRemote::GameRemoteData::AdsOffline_inter_show_time(), 77);
    // Quitting comes before the load, so the record is read back as the end of a run leaves it.
    world->Quit();
    using MyManager::DataSystem::DataUtilities;
    auto saved = DataUtilities::LoadData<MyManager::GameRemote::GameRemoteData>("GameRemoteData").TakeData();
    ASSERT_TRUE(saved);
    EXPECT_EQ(DataUtilities::ToJson(*saved)["adsOffline_inter_show_time"], 77) << "in the remote record file";
    EXPECT_TRUE(engine::Files::Exists(dataDir + "/" + platform::remote::LocalRemoteConfig::kCacheFile));
}

// The server and its settings file are in place here as well, so zero hits come from the offline
// switch and not from a missing address. The expected 6 and 60 differ from the served 12 and 77,
// so a fetched value could not pass for a default.
TEST_F(CloudEndpointScenesTest, OfflineNothingIsAskedAndTheDefaultsServe) {
    engine::Application::SetOffline(true);
    Start();
    EXPECT_EQ(hits, 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Theme_UnlockLevel"), 6);
    EXPECT_EQ(MyManager::GameRemote::GameRemoteData::AdsOffline_inter_show_time(), 60) << "the reset value";
}
#endif
