/*
 * Checks how NotificationManager turns authored entries into scheduled local notifications, and
 * which ones it refuses. LateStart and the focus check act on the manager's list and the installed
 * LocalNotificationService, and write the resulting id back into each entry, -1 meaning not
 * scheduled. The device clock is fixed and also feeds the service, so moving it makes
 * notifications fall due. The tests at the end cover the authored file and the time span parser.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "framework/time/DateTime.h"
#include "platform/notification/LocalNotificationService.h"
#include "services/notification/NotificationManager.h"
#include "support/DeviceClock.h"
#include "support/TestWorld.h"

using MyManager::DateTime;
using MyManager::Plugin::Notification::INotification;
using MyManager::Plugin::Notification::INotificationChannel;
using MyManager::Plugin::Notification::NotificationManager;
using platform::notification::LocalNotificationService;
using platform::notification::NotificationStatus;

namespace {
// A manager with the default channel over the local service, at 10:00 on 30 December.
class NotificationManagerTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        Install();
        // The fields are filled in after the component is added but before LateStart, which the
        // tests call themselves and which reads them.
        manager = world->CreateGameObject("NotificationManager")->AddComponent<NotificationManager>();
        manager->notificationChannels = {INotificationChannel{}};
        manager->distrurbStartString = "22:00:00";
        manager->distrurbEndString = "08:00:00";
    }
    void TearDown() override {
        // The world goes first, so the manager is gone before its service is removed. The launch
        // intent is static and would otherwise carry over into the next test.
        WorldTest::TearDown();
        platform::notification::NotificationService::Install(nullptr);
        LocalNotificationService::SetLaunchIntent(std::nullopt);
    }
    void Install() {
        // The service asks DateTime::Now on each reading instead of keeping a start time, so it
        // follows the clock when a test moves it.
        auto service = std::make_unique<LocalNotificationService>([] { return DateTime::Now().Ticks(); });
        service->SetPresenter([](const std::string&, const std::string&) { return true; });
        // The raw pointer is taken before ownership moves to NotificationService. A second Install
        // points `service` at the new instance, as the old one must no longer be used.
        this->service = service.get();
        platform::notification::NotificationService::Install(std::move(service));
    }
    // Schedules one notification the way a start does; its id, or -1.
    int32_t Schedule(const INotification& n) {
        // The list holds a copy of n, and LateStart writes the id there, so it is read back from
        // the list and not from n.
        manager->notifications = {n};
        manager->LateStart();
        return manager->notifications[0]->identifier;
    }
    // The text is day/month/year with a time. The no-spam rule is off here unless asked for, so
    // that a refusal can be put down to the window or to a past time.
    static INotification Absolute(const char* when, bool notSpam = false) {
        INotification n;
        n.name = when;
        n.fireTime_Str = when;
        n.use_NotSpam = notSpam;
        return n;
    }

    DeviceClock clock{DateTime::FromParts(2026, 12, 30, 10, 0, 0)};
    LocalNotificationService* service = nullptr;
    NotificationManager* manager = nullptr;
};
}  // namespace

TEST_F(NotificationManagerTest, FireTimesAreRefusedInThePastTheWindowOrTooSoon) {
    struct Case {
        const char* name;
        INotification n;
        const char* start;
        const char* end;
        bool scheduled;
    };
    auto countdown = [](const char* span) {
        INotification n;
        n.use_fireTimeCountdown = true;
        n.fireTimeCountdown_Str = span;
        return n;
    };
    // The first time is 09:00, an hour before the fixed clock's 10:00. A repeating entry may start
    // in the past, but with no-spam on it is refused.
    auto repeating = [](bool notSpam) {
        INotification n = Absolute("30/12/2026 09:00", notSpam);
        n.use_RepeatInterval = true;
        n.repeatInterval_Str = "1.00:00:00";
        return n;
    };
    // A window whose start is later than its end runs over midnight: 22:00 to 08:00 covers 23:30
    // and 07:59 but not 08:01. Both ends belong to the window, and equal ends switch it off. Six
    // hours from 10:00 is 16:00, outside the window, so that refusal comes from the no-spam rule
    // alone.
    const Case cases[] = {
        {"one day, no-spam", countdown("1.00:00:00"), "22:00:00", "08:00:00", true},
        {"six hours, no-spam", countdown("06:00:00"), "22:00:00", "08:00:00", false},
        {"23:30 in a window over midnight", Absolute("30/12/2026 23:30"), "22:00:00", "08:00:00", false},
        {"07:59 in a window over midnight", Absolute("31/12/2026 07:59"), "22:00:00", "08:00:00", false},
        {"08:01 after the window", Absolute("31/12/2026 08:01"), "22:00:00", "08:00:00", true},
        {"equal ends make no window", Absolute("30/12/2026 23:30"), "08:00:00", "08:00:00", true},
        {"window start included", Absolute("30/12/2026 13:00"), "13:00:00", "14:00:00", false},
        {"window end included", Absolute("30/12/2026 14:00"), "13:00:00", "14:00:00", false},
        {"just after the window", Absolute("30/12/2026 14:01"), "13:00:00", "14:00:00", true},
        {"past and not repeating", Absolute("29/12/2026 12:00"), "22:00:00", "08:00:00", false},
        {"repeating from an hour ago, no-spam", repeating(true), "22:00:00", "08:00:00", false},
        {"repeating from an hour ago", repeating(false), "22:00:00", "08:00:00", true},
        {"a fire time that does not parse", Absolute("2026-12-31 12:00"), "22:00:00", "08:00:00", false},
    };
    for (const Case& c : cases) {
        // The window has to be in place before Schedule, because the fire time is judged during
        // the start.
        manager->distrurbStartString = c.start;
        manager->distrurbEndString = c.end;
        const int32_t id = Schedule(c.n);
        EXPECT_EQ(id != -1, c.scheduled) << c.name;
        if (c.scheduled) {
            EXPECT_EQ(service->CheckScheduledNotificationStatus(id), NotificationStatus::Scheduled) << c.name;
        }
    }
}

TEST_F(NotificationManagerTest, TheThreeModesGiveTheirFireTimes) {
    // The delay mode adds the delay to today's date and then uses the given time of day: 30
    // December plus one day at 19:30 is 31 December 19:30, whatever the hour now.
    INotification daily;
    daily.use_FireTimeDelay = true;
    daily.fireTimeDelay_FireTime_Str = "19:30:00";
    daily.fireTimeDelay_DelayTime_Str = "1.00:00:00";
    EXPECT_EQ(manager->Create_AndroidNotification(daily).fireTime,
              DateTime::FromParts(2026, 12, 31, 19, 30).Ticks());
    INotification countdown;
    countdown.use_fireTimeCountdown = true;
    countdown.fireTimeCountdown_Str = "1.00:00:00";
    countdown.use_FireTimeDelay = true;  // the countdown comes first
    EXPECT_EQ(manager->Create_AndroidNotification(countdown).fireTime, DateTime::Now().AddDays(1).Ticks());
    // Read with the month first, this text would be 1 February instead of 2 January, so the
    // expected value settles the order. Random content is turned off because it would replace the
    // text.
    INotification fixed = Absolute("02/01/2027 09:15:30");
    fixed.use_RandomContent = false;
    fixed.text = "Fixed";
    const auto built = manager->Create_AndroidNotification(fixed);
    EXPECT_EQ(built.fireTime, DateTime::FromParts(2027, 1, 2, 9, 15, 30).Ticks()) << "day before month";
    EXPECT_EQ(built.text, "Fixed");
    // A default entry picks its text at random, so the check is that it belongs to the list, not
    // that it equals one fixed line.
    const auto teaser = manager->Create_AndroidNotification(INotification{});
    const auto& all = NotificationManager::randomContent();
    ASSERT_EQ(all.size(), 14u);
    EXPECT_NE(std::find(all.begin(), all.end(), teaser.text), all.end());
}

TEST_F(NotificationManagerTest, ARepeatOfZeroIsRefused) {
    INotification n = Absolute("31/12/2026 12:00");
    n.use_RepeatInterval = true;
    // This is a valid span that comes to zero ticks. The parser also gives zero for text it cannot
    // read, so zero cannot serve as a repeat interval.
    n.repeatInterval_Str = "00:00:00";
    engine::LogCapture log;
    EXPECT_EQ(Schedule(n), -1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, NotificationManager::kZeroRepeat));
}

TEST_F(NotificationManagerTest, ASendToAnUnregisteredChannelIsReported) {
    // The set-up registers one default channel, and default entries reach it just because both
    // types start with the same id. If one default changed alone, such entries would fail as the
    // one below does.
    EXPECT_EQ(INotification{}.channel_Id, INotificationChannel{}.id) << "one default channel id";
    INotification n = Absolute("31/12/2026 12:00");
    n.channel_Id = "Channel_Id";
    engine::LogCapture log;
    // The service's exception ends up in the log and not in the caller, and the entry keeps -1.
    EXPECT_EQ(Schedule(n), -1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Exception, LocalNotificationService::kUnregistered));
}

TEST_F(NotificationManagerTest, EveryStartReplacesTheWholeSchedule) {
    const int32_t first = Schedule(Absolute("31/12/2026 12:00"));
    const int32_t second = Schedule(Absolute("31/12/2026 12:00"));
    // Both entries have the same fire time, yet the first id is unknown after the second start:
    // the old schedule is cancelled and not added to.
    EXPECT_EQ(service->CheckScheduledNotificationStatus(first), NotificationStatus::Unknown);
    EXPECT_EQ(service->CheckScheduledNotificationStatus(second), NotificationStatus::Scheduled);
}

TEST_F(NotificationManagerTest, OpeningFromANotificationIsNotedWithItsDataAsPlainText) {
    Schedule(Absolute("31/12/2026 12:00"));
    EXPECT_FALSE(NotificationManager::IsApplicationOpenByNotification());

    // The intent is set before the new service and manager are made, as the first manager has
    // already started without one.
    LocalNotificationService::SetLaunchIntent("daily\n../../etc/passwd\x1b");
    Install();
    world->DestroyImmediate(&manager->gameObject());
    manager = world->CreateGameObject("NotificationManager2")->AddComponent<NotificationManager>();
    manager->LateStart();
    EXPECT_TRUE(NotificationManager::IsApplicationOpenByNotification());
    // The line break and the escape character are taken out, while dots and slashes stay: the data
    // is kept as text and not read as a path.
    EXPECT_EQ(manager->NotificationIntentData(), "daily../../etc/passwd");
}

TEST_F(NotificationManagerTest, SwitchedOffNothingIsCancelledScheduledOrNoted) {
    const int32_t kept = Schedule(Absolute("31/12/2026 12:00"));
    LocalNotificationService::SetLaunchIntent("tap");
    Install();
    world->DestroyImmediate(&manager->gameObject());
    manager = world->CreateGameObject("NotificationManager2")->AddComponent<NotificationManager>();
    manager->isEnable = false;
    manager->notifications = {Absolute("01/01/2027 12:00")};
    manager->LateStart();
    EXPECT_FALSE(manager->IsInitialized());
    EXPECT_FALSE(NotificationManager::IsApplicationOpenByNotification());
    // The entry scheduled earlier is still known to the newly installed service, so the schedule
    // outlives a service instance, and a switched-off manager leaves it alone.
    EXPECT_EQ(service->CheckScheduledNotificationStatus(kept), NotificationStatus::Scheduled);
    EXPECT_EQ(manager->notifications[0]->identifier, -1);
}

TEST_F(NotificationManagerTest, TheFocusCheckReschedulesLostOnesAndCancelsDeliveredOnes) {
    const int32_t id = Schedule(Absolute("31/12/2026 12:00"));
    // 27 hours after 10:00 on 30 December is 13:00 on 31 December, an hour past the fire time.
    // Update is what makes the service deliver what has fallen due.
    clock.AddHours(27);
    service->Update();
    EXPECT_EQ(service->CheckScheduledNotificationStatus(id), NotificationStatus::Delivered);
    manager->GameManager_OnAppFocus_True();
    EXPECT_EQ(service->CheckScheduledNotificationStatus(id), NotificationStatus::Unknown);
    // The first check cancelled the delivered entry, so this one finds its id unknown and tries to
    // schedule it again. The fire time has passed, so it is refused and the id goes back to -1.
    manager->GameManager_OnAppFocus_True();
    EXPECT_EQ(manager->notifications[0]->identifier, -1) << "due in the past now, so not timely";
}

TEST_F(NotificationManagerTest, TheAuthoredListsLoad) {
    ASSERT_TRUE(manager->LoadAuthored(NotificationManager::kAuthoredAsset));
    EXPECT_EQ(manager->notificationChannels.size(), 1u);
    EXPECT_FALSE(manager->notifications.empty());
    engine::LogCapture log;
    // A failed load returns false and logs, and the lists loaded before stay as they were.
    EXPECT_FALSE(manager->LoadAuthored("data/no_such_file.json"));
    EXPECT_FALSE(manager->notifications.empty()) << "a bad file keeps the lists";
    EXPECT_TRUE(log.Contains(NotificationManager::kBadAuthored));
}

TEST(TimeSpanText, ParsesTheInvariantForm) {
    using MyManager::Plugin::Notification::ParseTimeSpanOrZero;
    struct Case {
        const char* text;
        int64_t ticks;
    };
    // A bare number counts days, and two parts are hours and minutes. A second has 10,000,000
    // ticks, so .5 adds 5,000,000. Hours stop at 23 and minutes at 59: "24:00:00" gives zero and
    // not a day, which has to be written "1.00:00:00". Malformed and empty text give zero as well.
    const Case cases[] = {
        {"1.00:00:00", DateTime::TicksPerDay},
        {"12:00:00", 12 * DateTime::TicksPerHour},
        {"00:30", 30 * DateTime::TicksPerMinute},
        {"2", 2 * DateTime::TicksPerDay},
        {"-01:00:00", -DateTime::TicksPerHour},
        {"00:00:01.5", DateTime::TicksPerSecond + 5'000'000},
        {"24:00:00", 0},
        {"12:60:00", 0},
        {"abc", 0},
        {"", 0},
        {"1.2.3", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseTimeSpanOrZero(c.text), c.ticks) << c.text;
}
