/*
 * Checks how analytics records become cloud events: the event name, which parameters appear, and
 * in what order. Cases builds a table whose entries each fill one record and post it through
 * Tracker, and a test replays that table against the fake cloud. Other tests pin enumeration
 * numbers, milestone names and the records that LevelEvents derives from a LevelReport. Before
 * each post the fake's event list is cleared, so the expected count of one belongs to that post
 * alone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "AnalyticsTestWorld.h"
#include "services/analytics/Feature_AD_STATUS.h"
#include "services/analytics/Feature_DAILY_CHALLENGE_STATUS.h"
#include "services/analytics/Feature_HARD_CURRENCY.h"
#include "services/analytics/Feature_IAP_STATUS.h"
#include "services/analytics/Feature_ITEM_STATUS.h"
#include "services/analytics/Feature_LEVEL_STATUS.h"
#include "services/analytics/Feature_NOTIFICATION_STATUS.h"
#include "services/analytics/Feature_RATE_STATUS.h"
#include "services/analytics/Feature_SESSION_START.h"
#include "services/analytics/Feature_SETTING_STATUS.h"
#include "services/analytics/Feature_THEME_STATUS.h"
#include "services/analytics/Feature_UNLIMITED_REWARDS.h"
#include "services/analytics/LevelEvents.h"
#include "services/analytics/Tracker.h"

using namespace Analytics;

namespace {
using Params = std::vector<std::pair<std::string, std::string>>;

// One row of the table. The parameters are the complete expected list in order, so an extra,
// missing or misplaced one fails the row.
struct RecordCase {
    const char* label;
    std::function<void()> post;
    std::string event;
    Params parameters;
};

// Wraps a fill function into a call that builds a fresh record each time, so no field leaks from
// one case into another. The record type must be named by the caller, because it cannot be deduced
// from a lambda. The fill function is captured by copy since the argument is gone by the time the
// closure runs.
template <class R>
std::function<void()> Posting(std::function<void(R&)> fill) {
    return [fill] {
        R r;
        fill(r);
        Tracker::LogEvent(r);
    };
}

// Building the table posts nothing; the closures run later, inside the test. They capture no
// locals of this function, so the returned table stands on its own.
std::vector<RecordCase> Cases() {
    return {
        {"level_status, every field",
         Posting<Feature_LEVEL_STATUS>([](auto& r) {
             using R = Feature_LEVEL_STATUS;
             // Enumeration values travel as their member names with the leading underscore kept,
             // so _end is sent as "_end".
             r.action_type = R::ACTION_TYPE::_end;
             r.action_name = R::ACTION_NAME::_revive;
             r.level = "12";
             r.number_time_play = "3";
             r.duration_time_play = "41.5";
             r.result = R::RESULT::_lose;
             r.revive_reason = R::REVIVE_REASON::_time;
             r.revive_type = R::REVIVE_TYPE::_coin;
             r.lose_reason = R::LOSE_REASON::_full;
             r.item_undo = "1";
             r.item_hint = "2";
             // A zero written as text is a real value and is sent; only an empty text or NONE is
             // dropped.
             r.item_shuffle = "0";
         }),
         "level_status",
         {{"action_type", "_end"},
          {"action_name", "_revive"},
          {"level", "12"},
          {"number_time_play", "3"},
          {"duration_time_play", "41.5"},
          {"result", "_lose"},
          {"revive_reason", "_time"},
          {"revive_type", "_coin"},
          {"lose_reason", "_full"},
          {"item_undo", "1"},
          {"item_hint", "2"},
          {"item_shuffle", "0"}}},
        {"level_status start: only what was set",
         Posting<Feature_LEVEL_STATUS>([](auto& r) {
             // Three of the twelve fields are set and exactly three parameters are expected. The
             // nine untouched ones, enumerations included, must not appear at all.
             r.action_type = Feature_LEVEL_STATUS::ACTION_TYPE::_start;
             r.level = "12";
             r.number_time_play = "3";
         }),
         "level_status",
         {{"action_type", "_start"}, {"level", "12"}, {"number_time_play", "3"}}},
        {"a text property set to NONE is dropped like an empty one",
         Posting<Feature_LEVEL_STATUS>([](auto& r) {
             r.action_type = Feature_LEVEL_STATUS::ACTION_TYPE::_action;
             r.action_name = Feature_LEVEL_STATUS::ACTION_NAME::_break;
             // Four fields are set here but only three parameters come out, because level is left
             // out.
             r.level = "NONE";
             r.number_time_play = "7";
         }),
         "level_status",
         {{"action_type", "_action"}, {"action_name", "_break"}, {"number_time_play", "7"}}},
        {"daily_challenge_status carries level_mode after level",
         Posting<Feature_DAILY_CHALLENGE_STATUS>([](auto& r) {
             using R = Feature_DAILY_CHALLENGE_STATUS;
             r.action_type = R::ACTION_TYPE::_end;
             r.level = "05 03 2024";
             r.level_mode = "Hard";
             r.number_time_play = "2";
             r.duration_time_play = "80";
             r.result = R::RESULT::_win;
             // The type is assigned before the reason, yet the reason is expected first. The order
             // comes from the record and not from the order of assignment.
             r.revive_type = R::REVIVE_TYPE::_ads;
             r.revive_reason = R::REVIVE_REASON::_full;
             r.lose_reason = R::LOSE_REASON::_time;
             r.item_undo = "0";
             r.item_hint = "1";
             r.item_shuffle = "2";
         }),
         "daily_challenge_status",
         {{"action_type", "_end"},
          {"level", "05 03 2024"},
          {"level_mode", "Hard"},
          {"number_time_play", "2"},
          {"duration_time_play", "80"},
          {"result", "_win"},
          {"revive_reason", "_full"},
          {"revive_type", "_ads"},
          {"lose_reason", "_time"},
          {"item_undo", "0"},
          {"item_hint", "1"},
          {"item_shuffle", "2"}}},
        {"ad_status, every field",
         Posting<Feature_AD_STATUS>([](auto& r) {
             using R = Feature_AD_STATUS;
             r.action_name = R::ACTION_NAME::_force_ads;
             // The capital A in this field's name also appears in the parameter name, so renaming
             // the field for consistency would change what is sent.
             r.status_Ad_position = "Interstitial_admob";
             r.status_ad_name = "inter";
             r.status_result = R::STATUS_RESULT::_rewarded;
             r.status_internet = R::STATUS_INTERNET::_yes;
             r.status_network = R::STATUS_NETWORK::_no;
             r.status_remove_ads = R::STATUS_REMOVE_ADS::_yes;
             // Free text passes through unchanged, with its space and capital letter.
             r.status_fail_reason = "No fill";
         }),
         "ad_status",
         {{"action_name", "_force_ads"},
          {"status_Ad_position", "Interstitial_admob"},
          {"status_ad_name", "inter"},
          {"status_result", "_rewarded"},
          {"status_internet", "_yes"},
          {"status_network", "_no"},
          {"status_remove_ads", "_yes"},
          {"status_fail_reason", "No fill"}}},
        {"ad_status with the bare underscore action",
         Posting<Feature_AD_STATUS>([](auto& r) { r.action_name = Feature_AD_STATUS::ACTION_NAME::_; }),
         "ad_status",
         {{"action_name", "_"}}},
        {"iap_status, every field",
         Posting<Feature_IAP_STATUS>([](auto& r) {
             using R = Feature_IAP_STATUS;
             // This record has no action field, so its first parameter is the position.
             r.status_iap_position = "UiShopPanel";
             r.status_iap_name = "coin.pack1";
             r.status_result = R::STATUS_RESULT::_fail;
             r.status_internet = R::STATUS_INTERNET::_no;
             r.status_network = R::STATUS_NETWORK::_yes;
             r.status_fail_reason = "UserCancelled";
         }),
         "iap_status",
         {{"status_iap_position", "UiShopPanel"},
          {"status_iap_name", "coin.pack1"},
          {"status_result", "_fail"},
          {"status_internet", "_no"},
          {"status_network", "_yes"},
          {"status_fail_reason", "UserCancelled"}}},
        {"hard_currency keeps its spelling of descriptsion",
         Posting<Feature_HARD_CURRENCY>([](auto& r) {
             using R = Feature_HARD_CURRENCY;
             r.action_name = R::ACTION_NAME::_out;
             r.status_currency_position = "UiWinGamePanel";
             // The field and the parameter share this spelling, and correcting one without the
             // other breaks the expected match.
             r.status_currency_descriptsion = "revive";
             r.status_currency_name = R::STATUS_CURRENCY_NAME::_star;
             // Counts are sent as the values before and after, here 100 and 40, and not as the
             // difference of 60.
             r.status_previous_count = "100";
             r.status_current_count = "40";
         }),
         "hard_currency",
         {{"action_name", "_out"},
          {"status_currency_position", "UiWinGamePanel"},
          {"status_currency_descriptsion", "revive"},
          {"status_currency_name", "_star"},
          {"status_previous_count", "100"},
          {"status_current_count", "40"}}},
        {"item_status, every field",
         Posting<Feature_ITEM_STATUS>([](auto& r) {
             using R = Feature_ITEM_STATUS;
             r.action_name = R::ACTION_NAME::_in;
             r.status_item_position = "UiPlayPanel";
             // Mixed case inside a member name is kept as well: _addSlot is sent as "_addSlot".
             r.status_item_name = R::STATUS_ITEM_NAME::_addSlot;
             r.status_previous_count = "0";
             r.status_current_count = "1";
         }),
         "item_status",
         {{"action_name", "_in"},
          {"status_item_position", "UiPlayPanel"},
          {"status_item_name", "_addSlot"},
          {"status_previous_count", "0"},
          {"status_current_count", "1"}}},
        {"session_start has no parameters",
         Posting<Feature_SESSION_START>([](auto&) {}),
         "session_start",
         {}},
        {"rate_status",
         Posting<Feature_RATE_STATUS>([](auto& r) { r.status_ratestar = "4"; }),
         "rate_status",
         {{"status_ratestar", "4"}}},
        {"setting_status",
         Posting<Feature_SETTING_STATUS>([](auto& r) {
             // In this record both action fields take plain text, so any wording is possible and
             // the capital in "False" is kept.
             r.action_type = "BGMSetting";
             r.action_name = "False";
         }),
         "setting_status",
         {{"action_type", "BGMSetting"}, {"action_name", "False"}}},
        {"unlimited_rewards",
         Posting<Feature_UNLIMITED_REWARDS>([](auto& r) {
             r.action_type = "SortReward";
             // The camel-case field names become parameter names as they stand, unlike the
             // underscore style of most other records.
             r.shortRewardIndex = "2";
             r.totalShortRewardsCount = "5";
             r.longRewardIndex = "0";
             r.totalLongRewardsCount = "5";
         }),
         "unlimited_rewards",
         {{"action_type", "SortReward"},
          {"shortRewardIndex", "2"},
          {"totalShortRewardsCount", "5"},
          {"longRewardIndex", "0"},
          {"totalLongRewardsCount", "5"}}},
        {"notification_status",
         Posting<Feature_NOTIFICATION_STATUS>([](auto& r) { r.action_time = "01 02 2025"; }),
         "notification_status",
         {{"action_time", "01 02 2025"}}},
        {"theme_status",
         Posting<Feature_THEME_STATUS>([](auto& r) {
             using R = Feature_THEME_STATUS;
             // These two are enumerations again, although setting_status uses text for fields of
             // the same names.
             r.action_type = R::ACTION_TYPE::_icon;
             r.action_name = R::ACTION_NAME::_use;
             r.theme_index = "3";
         }),
         "theme_status",
         {{"action_type", "_icon"}, {"action_name", "_use"}, {"theme_index", "3"}}},
    };
}

// Adds nothing to the shared fixture; the separate type gives these tests their own suite name.
class AnalyticsRecordsTest : public AnalyticsTest {};
}  // namespace

TEST_F(AnalyticsRecordsTest, EachRecordBecomesItsEventWithTheParametersInDeclarationOrder) {
    // The table is a temporary, but the range-based loop keeps it alive until the last row is
    // done, so the reference stays valid.
    for (const RecordCase& c : Cases()) {
        // Adds the row's label to any failure below, since all rows share the same assertions.
        SCOPED_TRACE(c.label);
        cloud->events.clear();
        c.post();
        // Fatal on purpose of the next line, which reads element 0. It also catches a record that
        // is posted twice.
        ASSERT_EQ(cloud->events.size(), 1u);
        // Compares name, number, order and text of the parameters in one go. For session_start the
        // expected list is empty, so a single parameter would fail it. The extra parentheses keep
        // the macro from splitting the braces at their commas.
        EXPECT_EQ(CloudEvents()[0], (TextEvent{c.event, c.parameters}));
    }
}

// Checks selected members only. Where numbers follow from position, inserting a member ahead of
// one of these shifts it and fails here, whereas adding one at the end does not.
TEST_F(AnalyticsRecordsTest, EnumerationMembersKeepTheirWireNumbers) {
    // Senders and old saves rely on the numbers, not only on the names.
    EXPECT_EQ(static_cast<int>(Feature_LEVEL_STATUS::ACTION_TYPE::_end), 3);
    EXPECT_EQ(static_cast<int>(Feature_DAILY_CHALLENGE_STATUS::LOSE_REASON::_full), 2);
    // The member named with a bare underscore has a number like any other, and the table above
    // shows it being sent as "_".
    EXPECT_EQ(static_cast<int>(Feature_AD_STATUS::ACTION_NAME::_), 3);
    EXPECT_EQ(static_cast<int>(Feature_AD_STATUS::STATUS_RESULT::_rewarded), 4);
    EXPECT_EQ(static_cast<int>(Feature_ITEM_STATUS::STATUS_ITEM_NAME::_addSlot), 4);
    EXPECT_EQ(static_cast<int>(Feature_THEME_STATUS::ACTION_NAME::_use), 3);
    EXPECT_EQ(static_cast<int>(USER_PROPERTIES_TYPE::user_type), 11);
    // The first milestone is fs_level_win_30, so the numbers do not follow the counts in the
    // names, and sorting the members would change them.
    EXPECT_EQ(static_cast<int>(ML_EVENT_TYPE::fs_level_win_30), 0);
    EXPECT_EQ(static_cast<int>(ML_EVENT_TYPE::fs_total_session_1), 19);
    EXPECT_EQ(static_cast<int>(ML_EVENT_TYPE::fs_force_ad_success_1), 50);
    EXPECT_EQ(static_cast<int>(ML_EVENT_TYPE::fs_reward_ad_success_20), 62);
}

// Walks the numbers from 0 to kMilestoneCount - 1, which relies on the members having no gaps. Two
// members sharing a name could not both pass, because a name leads back to one member only.
TEST_F(AnalyticsRecordsTest, MilestoneNamesRoundTripForEveryMember) {
    for (int i = 0; i < kMilestoneCount; ++i) {
        auto milestone = static_cast<ML_EVENT_TYPE>(i);
        std::string name = NameOf(milestone);
        SCOPED_TRACE(name);
        // With a start position of 0, rfind can only match at the beginning, so this tests for the
        // prefix.
        EXPECT_EQ(name.rfind("fs_", 0), 0u);
        // The lookup returns an optional; an empty one never equals a member, so an unknown name
        // fails here too.
        EXPECT_EQ(MilestoneNamed(name), milestone);
    }
    // A name that looks right but belongs to no member gives an empty result and not some default
    // milestone.
    EXPECT_EQ(MilestoneNamed("fs_total_session_6"), std::nullopt);
}

// A single report is filled with more than any one moment needs, so a field that turns up in the
// wrong moment shows as an extra parameter.
TEST_F(AnalyticsRecordsTest, LevelMomentsCarryOnlyTheirOwnFields) {
    LevelReport report;
    report.level = "30";
    // Level records have no use for the mode, so it must be absent from every level_status list
    // below and appear only in the daily challenge check.
    report.levelMode = "Normal";
    report.playCount = 2;
    // A quarter is exact in binary floating point, so the expected text is plainly "95.25" with no
    // rounding digits.
    report.durationSeconds = 95.25f;
    // This one flag gives "_time" twice: as the revive reason in the revive moment and as the lose
    // reason at the end of a lost level.
    report.lostOnTime = true;
    // False is sent as a revive type of "_ads".
    report.revivedWithCoins = false;
    report.undoUsed = 1;
    // An unused item is still reported, as "0", in the end records.
    report.hintUsed = 0;
    report.shuffleUsed = 3;

    // Has no event name because each of these moments is posted as level_status.
    struct Moment {
        const char* label;
        std::function<void()> post;
        Params parameters;
    };
    // Only win differs in this copy. lostOnTime stays true, yet the won record must carry no lose
    // reason, so the result decides whether one is sent.
    LevelReport win = report;
    win.win = true;
    // The closures hold references to report and win, so both must stay alive and unchanged until
    // the loop below has run.
    std::vector<Moment> moments = {
        {"start",
         [&] { Tracker::LogEvent(LevelEvents::Start<Feature_LEVEL_STATUS>(report)); },
         {{"action_type", "_start"}, {"level", "30"}, {"number_time_play", "2"}}},
        {"revive",
         [&] { Tracker::LogEvent(LevelEvents::Revive<Feature_LEVEL_STATUS>(report)); },
         {{"action_type", "_action"},
          {"action_name", "_revive"},
          {"level", "30"},
          {"number_time_play", "2"},
          {"duration_time_play", "95.25"},
          {"revive_reason", "_time"},
          {"revive_type", "_ads"}}},
        {"break",
         [&] { Tracker::LogEvent(LevelEvents::Break<Feature_LEVEL_STATUS>(report)); },
         {{"action_type", "_action"}, {"action_name", "_break"}, {"level", "30"}, {"number_time_play", "2"}}},
        {"end, lost on time",
         [&] { Tracker::LogEvent(LevelEvents::End<Feature_LEVEL_STATUS>(report)); },
         {{"action_type", "_end"},
          {"level", "30"},
          {"number_time_play", "2"},
          {"duration_time_play", "95.25"},
          {"result", "_lose"},
          {"lose_reason", "_time"},
          {"item_undo", "1"},
          {"item_hint", "0"},
          {"item_shuffle", "3"}}},
        {"end, won: no lose reason",
         [&] { Tracker::LogEvent(LevelEvents::End<Feature_LEVEL_STATUS>(win)); },
         {{"action_type", "_end"},
          {"level", "30"},
          {"number_time_play", "2"},
          {"duration_time_play", "95.25"},
          {"result", "_win"},
          {"item_undo", "1"},
          {"item_hint", "0"},
          {"item_shuffle", "3"}}},
    };
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.label);
        cloud->events.clear();
        m.post();
        // The loop stops the whole test here if the event is missing, as the next line reads the
        // first element.
        ASSERT_EQ(cloud->events.size(), 1u);
        EXPECT_EQ(CloudEvents()[0], (TextEvent{"level_status", m.parameters}));
    }

    cloud->events.clear();
    // The same report with the other record type shows what the template argument changes: the
    // event name, and level_mode between level and number_time_play, making four parameters
    // instead of three.
    Tracker::LogEvent(LevelEvents::Start<Feature_DAILY_CHALLENGE_STATUS>(report));
    ASSERT_EQ(cloud->events.size(), 1u);
    EXPECT_EQ(CloudEvents()[0], (TextEvent{"daily_challenge_status",
                                           {{"action_type", "_start"},
                                            {"level", "30"},
                                            {"level_mode", "Normal"},
                                            {"number_time_play", "2"}}}));
}
