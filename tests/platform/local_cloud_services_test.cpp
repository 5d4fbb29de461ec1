/*
 * Checks guest sign-in, scheduled reminders, text clean-up and analytics event names, mostly
 * against files in the test's data folder. Sign-in finishes through a callback, so the helper
 * joins the service before a test reads the result or the saved file. The reminder tests run on a
 * clock they move by hand and collect what is shown in a list, so nothing comes due unless a test
 * advances the time. Where a warning is expected, the log capture is created before the call that
 * should write it.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "platform/analytics/LocalCloudAnalytics.h"
#include "platform/auth/LocalAuthService.h"
#include "platform/collector/EventSink.h"
#include "platform/notification/LocalNotificationService.h"
#include "support/TestWorld.h"

using platform::auth::AuthResult;
using platform::auth::AuthTaskState;
using platform::auth::LocalAuthService;
using platform::notification::LocalNotificationService;

namespace {
std::string ReadUserId(const std::string& dataDir) {
    auto text = engine::Files::ReadAll(dataDir + "/" + LocalAuthService::kFile);
    if (!text) return {};
    // Exceptions are turned off, so damaged text parses to a discarded value; that is not an
    // object and ends as an empty id.
    auto doc = nlohmann::json::parse(*text, nullptr, false);
    // A missing user_id gives an empty string, but one of another type would make value() throw.
    // Call this after a sign-in has written the file.
    return doc.is_object() ? doc.value("user_id", "") : "";
}

// Turns the asynchronous sign-in into a plain call. The callback writes to a local by reference,
// so Join has to come before the return.
AuthResult SignIn(LocalAuthService& auth) {
    AuthResult out;
    auth.SignInAnonymously([&](AuthResult r) { out = r; });
    auth.Join();
    return out;
}
}  // namespace

using LocalAuthTest = WorldTest;

TEST_F(LocalAuthTest, AGuestKeepsOneIdAcrossSignInsAndRestarts) {
    std::string first;
    {
        // The inner scope destroys this service before the next one is built, so the restarted one
        // can know the guest only from disk.
        LocalAuthService auth;
        EXPECT_FALSE(auth.CurrentUser());
        AuthResult r = SignIn(auth);
        ASSERT_EQ(r.state, AuthTaskState::RanToCompletion);
        ASSERT_TRUE(r.user);
        first = r.user->userId;
        EXPECT_EQ(ReadUserId(dataDir), first);
        EXPECT_GE(first.size(), 20u);
        auth.SignOut();
        EXPECT_FALSE(auth.CurrentUser());
        // Signing out ends the session but not the identity: the next sign-in gives the same id,
        // and also leaves a live session for the restart below.
        EXPECT_EQ(SignIn(auth).user->userId, first);
    }
    LocalAuthService restarted;
    ASSERT_TRUE(restarted.CurrentUser()) << "the session survives a restart";
    EXPECT_EQ(restarted.CurrentUser()->userId, first);
    auto text = engine::Files::ReadAll(dataDir + "/" + LocalAuthService::kFile);
    EXPECT_EQ(text->find("token"), std::string::npos) << "tokens are never stored";
}

TEST_F(LocalAuthTest, NotificationsComeFromTheWorkerThreadAndOnlyOnChange) {
    LocalAuthService auth;
    std::mutex lock;
    std::vector<std::thread::id> stateThreads;
    std::atomic<int> tokens{0};
    auth.AddStateChangedListener([&] {
        // The callback runs on another thread. The test reads the vector without the lock, which
        // works because SignIn has joined by then.
        std::lock_guard l(lock);
        stateThreads.push_back(std::this_thread::get_id());
    });
    const int tokenListener = auth.AddIdTokenChangedListener([&] { ++tokens; });
    SignIn(auth);
    // The first sign-in goes from no user to a guest and the second finds the same guest, so state
    // changes once while the token listener counts 2.
    SignIn(auth);
    ASSERT_EQ(stateThreads.size(), 1u) << "the same user again is no state change";
    EXPECT_NE(stateThreads[0], std::this_thread::get_id());
    EXPECT_EQ(tokens, 2);
    // Removed before the sign-out, so the state count can go to 2 while the token count has to
    // stay at 2.
    auth.RemoveListener(tokenListener);
    auth.SignOut();
    EXPECT_EQ(stateThreads.size(), 2u);
    EXPECT_EQ(tokens, 2);
}

TEST_F(LocalAuthTest, ADamagedFileGivesANewGuest) {
    // One text that is not JSON, one string that cannot pass as an id, and one value of the wrong
    // type.
    for (const char* bad : {"not json", R"({"user_id": "../../etc"})", R"({"user_id": 5})"}) {
        ASSERT_TRUE(engine::Files::WriteAtomic(dataDir + "/" + LocalAuthService::kFile, bad));
        engine::LogCapture log;
        LocalAuthService auth;
        EXPECT_FALSE(auth.CurrentUser()) << bad;
        AuthResult r = SignIn(auth);
        ASSERT_TRUE(r.user) << bad;
        // The new id has to replace the damaged content on disk, or the next start would stumble
        // over it again.
        EXPECT_EQ(ReadUserId(dataDir), r.user->userId) << bad;
        EXPECT_TRUE(log.Contains(LocalAuthService::kUnreadable)) << bad;
    }
}

namespace {
class LocalNotificationsTest : public WorldTest {
  protected:
    std::unique_ptr<LocalNotificationService> Make() {
        // The clock reads the fixture's field at each call, so raising it moves the service's
        // time. The service must not outlive the fixture.
        auto service = std::make_unique<LocalNotificationService>([this] { return now; });
        service->SetPresenter([this](const std::string& title, const std::string& text) {
            shown.push_back(title + "|" + text);
            return true;
        });
        return service;
    }
    static platform::notification::Notification At(int64_t fire, std::optional<int64_t> repeat = {}) {
        platform::notification::Notification n;
        n.title = "Zorvik";
        n.text = "Come back";
        n.fireTime = fire;
        n.repeatInterval = repeat;
        return n;
    }
    int64_t now = 1'000'000'000;
    std::vector<std::string> shown;
};
}  // namespace

TEST_F(LocalNotificationsTest, ASendToAnUnregisteredChannelIsRefusedAloud) {
    auto service = Make();
    EXPECT_THROW(service->SendNotification(At(now + 10), "Channel_id"), std::invalid_argument);
    platform::notification::Channel channel;
    channel.id = "Channel_id";
    service->RegisterNotificationChannel(channel);
    // The first accepted send gets id 1, so the refused one before it used up no id.
    EXPECT_EQ(service->SendNotification(At(now + 10), "Channel_id"), 1);
}

TEST_F(LocalNotificationsTest, DueRemindersShowOnceAndRepeatingOnesMoveOn) {
    auto service = Make();
    platform::notification::Channel channel;
    channel.id = "c";
    service->RegisterNotificationChannel(channel);
    const int once = service->SendNotification(At(now + 100), "c");
    const int repeating = service->SendNotification(At(now + 100, 50), "c");
    auto file = engine::Files::ReadAll(dataDir + "/" + LocalNotificationService::kFile);
    ASSERT_TRUE(file);
    auto doc = nlohmann::json::parse(*file);
    // Both reminders are on disk before any Update has run.
    ASSERT_EQ(doc["scheduled"].size(), 2u);
    EXPECT_EQ(doc["scheduled"][0]["fire_time"], now + 100);

    service->Update();
    EXPECT_TRUE(shown.empty());
    now += 120;
    service->Update();
    // A second Update at the same time must add nothing: both were due at start + 100 and were
    // shown by the first call at start + 120.
    service->Update();
    EXPECT_EQ(shown.size(), 2u);
    using platform::notification::NotificationStatus;
    EXPECT_EQ(service->CheckScheduledNotificationStatus(once), NotificationStatus::Delivered);
    EXPECT_EQ(service->CheckScheduledNotificationStatus(repeating), NotificationStatus::Scheduled);
    // The clock is now at start + 170. The repeat of 50 is due again whether counted from 100 or
    // from 120, and the one-off is finished, so the total goes from 2 to 3.
    now += 50;
    service->Update();
    EXPECT_EQ(shown.size(), 3u);

    service->CancelAllNotifications();
    EXPECT_EQ(service->CheckScheduledNotificationStatus(repeating), NotificationStatus::Unknown);
}

TEST(UntrustedText, KeepsPrintableTextOnlyAndCapsIt) {
    using platform::notification::UntrustedText;
    // The newline, the escape byte and the delete byte go, while the printable rest of the escape
    // sequence, "[2J", stays.
    EXPECT_EQ(UntrustedText("daily\n\x1b[2Jreward\x7f", 64), "daily[2Jreward");
    EXPECT_EQ(UntrustedText(std::string(500, 'a'), 256).size(), 256u);
}

using LocalCloudAnalyticsNames = WorldTest;

TEST_F(LocalCloudAnalyticsNames, NamesABackEndWouldRejectAreWarned) {
    auto sink = platform::collector::EventSink::Shared("analytics-names-test");
    platform::analytics::LocalCloudAnalytics analytics(sink);
    engine::LogCapture log;
    // A space, a dot and a length of 41 are each refused. The 40 characters logged below are just
    // within the limit, so the count has to be exactly 3.
    for (const std::string& bad :
         {std::string("level status"), std::string("level.status"), std::string(41, 'a')})
        analytics.LogEvent(bad, {});
    analytics.LogEvent("level_status", {});
    analytics.LogEvent(std::string(40, 'a'), {});
    EXPECT_EQ(log.Count(platform::analytics::LocalCloudAnalytics::kRejectedName), 3);
}
