/*
 * Exercises the attribution side of analytics: event names are looked up in a token table, and a
 * match becomes an event recorded by a fake attribution SDK. The tests cover the table itself, the
 * rules that drop an event, the user type worked out from the install's network and campaign, and
 * how damaged token text is handled. The analytics fixture supplies the fakes for the attribution
 * SDK and the cloud, so tests set their state first, then call the static managers and read back
 * what was recorded.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "AnalyticsTestWorld.h"
#include "engine/core/Application.h"

using MyManager::Plugin::MAdjust::AdjustEvents;
using MyManager::Plugin::MAdjust::AdjustManager;
using platform::attribution::Attribution;

namespace {
// Adds nothing to AnalyticsTest; it gives these tests a suite name of their own.
class AttributionTest : public AnalyticsTest {};
}  // namespace

// The comparison covers order as well as content, so a new, renamed or moved row must be changed
// here too.
TEST_F(AttributionTest, TokenTableHoldsTheAccountsTokensInOrder) {
    const std::vector<AdjustEvents::Row> expected = {
        {"paid_ad_impression", "e5pw2j"},
        {"ad_revenue_with_threshold1", "hq7vb3"},
        {"paid_ad_impression_with_threshold", "m2zt6k"},
        {"fs_level_win_30", "j6tc9w"},
        {"fs_level_win_40", "a2nh7v"},
        {"fs_level_win_50", "y5gd4s"},
        {"fs_level_win_60", "b7km2z"},
        {"fs_level_win_70", "c9tz2r"},
        {"fs_level_win_80", "m8xa4t"},
        {"fs_total_session_1", "z1kf6c"},
        {"fs_total_session_2", "f1wn9r"},
        {"fs_total_session_3", "t3wd5h"},
        {"fs_total_session_4", "h3xk8p"},
        {"fs_total_session_5", "p7vq2k"},
        {"fs_force_ad_success_5", "s8qk3f"},
        {"fs_force_ad_success_10", "r4ty9n"},
        {"fs_force_ad_success_15", "v6nq1d"},
        {"fs_force_ad_success_20", "q7m4wa"},
        {"fs_force_ad_success_25", "d4rz6b"},
        {"fs_force_ad_success_30", "x9cr1m"},
        {"fs_reward_ad_success_1", "u3fx8q"},
        {"fs_reward_ad_success_2", "n2hp6t"},
        {"fs_reward_ad_success_3", "w5hd3g"},
        {"fs_reward_ad_success_4", "k2rj7s"},
        {"fs_reward_ad_success_5", "g6zm8x"},
    };
    EXPECT_EQ(AdjustEvents::Rows(), expected);
    // Collects the tokens to find duplicates: if two of the 25 names shared a token, the set would
    // hold 24 and the size check below would fail.
    std::set<std::string> distinct;
    for (const auto& [name, token] : AdjustEvents::Rows()) {
        SCOPED_TRACE(name);
        // A token is exactly six characters, each a lower-case letter or a digit, so a stray space
        // or capital in the table fails here.
        EXPECT_EQ(token.size(), 6u);
        for (char c : token)
            EXPECT_TRUE((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'));
        distinct.insert(token);
    }
    EXPECT_EQ(distinct.size(), expected.size());
    // The self-check stays silent on a good table; SelfCheckNamesEmptyAndSharedTokens shows what
    // it logs for a bad one.
    engine::LogCapture log;
    AdjustManager::CheckEvent();
    EXPECT_EQ(log.Lines().size(), 0u);
}

TEST_F(AttributionTest, EventsGoByTokenAndUnknownNamesSendNothing) {
    AdjustManager::LogEvent("fs_total_session_3");
    AdjustManager::LogEvent("fs_total_session_7");
    AdjustManager::LogEvent("");
    // An assertion rather than an expectation, because events[0] is read next and must exist.
    ASSERT_EQ(AttributionTokens(), (std::vector<std::string>{"t3wd5h"}));
    EXPECT_TRUE(attribution->events[0].callbackParameters.empty());
    EXPECT_FALSE(attribution->events[0].revenue);
    EXPECT_EQ(AdjustManager::GetEventKey("fs_level_win_80"), "m8xa4t");
    // A name without a row gives an empty token instead of an error; the level rows end at 80.
    EXPECT_EQ(AdjustManager::GetEventKey("fs_level_win_100"), "");
}

// One bad pair drops the whole event, not just that pair: the second call has a valid placement
// and still sends nothing. The rule holds for both the vector and the map overload.
TEST_F(AttributionTest, CallbackPairsWithAnEmptyKeyOrValueDropTheEvent) {
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    AdjustManager::LogEvent("paid_ad_impression", Pairs{{"placement", "Banner"}, {"unit", "u1"}});
    AdjustManager::LogEvent("paid_ad_impression", Pairs{{"placement", "Banner"}, {"", "u1"}});
    AdjustManager::LogEvent("paid_ad_impression", std::map<std::string, std::string>{{"placement", ""}});
    // Valid pairs do not rescue a name that has no token.
    AdjustManager::LogEvent("no_such_event", Pairs{{"a", "b"}});
    ASSERT_EQ(attribution->events.size(), 1u);
    // The pairs arrive in the order they were given.
    EXPECT_EQ(attribution->events[0].callbackParameters, (Pairs{{"placement", "Banner"}, {"unit", "u1"}}));
}

TEST_F(AttributionTest, NothingReachesAnSdkThatHasNotStarted) {
    attribution->started = false;
    // This campaign classifies as type 2 with a report, so the empty user properties below show
    // that GetTypeUser stops short of reporting while the SDK is not started.
    attribution->attribution = Attribution{"Unity", "IAA_spring"};
    AdjustManager::LogEvent("fs_total_session_1");
    AdjustManager::LogRevenue("paid_ad_impression_with_threshold", "USD", 0.5);
    MyManager::GameSetting::GameSettingData::SetType_User(2);
    AdjustManager::GetTypeUser();
    EXPECT_TRUE(attribution->events.empty());
    EXPECT_TRUE(cloud->userProperties.empty());
    EXPECT_EQ(MyManager::GameSetting::GameSettingData::Type_User(), 2);
}

// Each case runs twice: through ClassifyAttribution alone, then through GetTypeUser, which also
// stores the type and reports it to the cloud.
TEST_F(AttributionTest, UserTypeFromAttribution) {
    struct Case {
        const char* label;
        std::optional<Attribution> attribution;
        int type;
        // Type 1 alone does not decide this: an organic or absent attribution reports type 1,
        // while a campaign without a marker stores type 1 and reports nothing.
        bool reported;
    };
    // The rows fix the precedence. An organic network beats a RAT marker, and RAT beats IAP, so
    // "IAP_RAT" gives 11 and not 3. A marker may stand anywhere in the campaign text.
    const std::vector<Case> cases = {
        {"no attribution", std::nullopt, 1, true},
        {"organic", Attribution{"Organic", ""}, 1, true},
        {"organic wins over a campaign marker", Attribution{"Organic", "RAT_test"}, 1, true},
        {"RAT", Attribution{"Meta", "summer RAT 2"}, 11, true},
        {"RAT before IAP", Attribution{"Meta", "IAP_RAT"}, 11, true},
        {"IAA", Attribution{"Unity", "x_IAA"}, 2, true},
        {"lower-case iap, empty network", Attribution{"", "promo_iap"}, 3, true},
        {"no marker", Attribution{"Unity", "brand"}, 1, false},
        {"empty campaign", Attribution{"Unity", ""}, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        auto result = AdjustManager::ClassifyAttribution(c.attribution);
        EXPECT_EQ(result.type, c.type);
        EXPECT_EQ(result.report, c.reported);

        // Drops the previous case's report, which would otherwise be counted for this one.
        cloud->userProperties.clear();
        attribution->attribution = c.attribution;
        // No case expects 9, so a matching type afterwards proves that GetTypeUser wrote it.
        MyManager::GameSetting::GameSettingData::SetType_User(9);
        AdjustManager::GetTypeUser();
        EXPECT_EQ(MyManager::GameSetting::GameSettingData::Type_User(), c.type);
        if (c.reported)
            EXPECT_EQ(
                cloud->userProperties,
                (std::vector<std::pair<std::string, std::string>>{{"user_type", std::to_string(c.type)}}));
        else
            EXPECT_TRUE(cloud->userProperties.empty());
    }
}

// Type 4 outranks the campaign: the IAA marker would otherwise give 2. Nothing is reported either,
// as the type did not change.
TEST_F(AttributionTest, APurchaserKeepsTheirTypeWhateverTheCampaign) {
    attribution->attribution = Attribution{"Network", "IAA campaign"};
    MyManager::GameSetting::GameSettingData::SetType_User(4);
    AdjustManager::GetTypeUser();
    EXPECT_EQ(MyManager::GameSetting::GameSettingData::Type_User(), 4);
    EXPECT_TRUE(cloud->userProperties.empty());
}

TEST_F(AttributionTest, ADamagedTokenFileIsLoggedAndSendsNothing) {
    engine::LogCapture log;
    // Text that cannot be parsed leaves no usable rows, so a name that normally has a token sends
    // nothing afterwards.
    AdjustEvents::LoadFromText("{ not json");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, AdjustEvents::kUnreadable));
    AdjustManager::LogEvent("fs_total_session_1");
    EXPECT_TRUE(attribution->events.empty());

    // A row whose token is not a string is logged by name and skipped, while the other rows of the
    // same text still load. Here session 1 has the number 7 and session 2 still sends.
    AdjustEvents::LoadFromText(R"({"fs_total_session_1": 7, "fs_total_session_2": "f1wn9r"})");
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, std::string(AdjustEvents::kBadRow) + "fs_total_session_1"));
    AdjustManager::LogEvent("fs_total_session_1");
    AdjustManager::LogEvent("fs_total_session_2");
    EXPECT_EQ(AttributionTokens(), (std::vector<std::string>{"f1wn9r"}));
}

TEST_F(AttributionTest, SelfCheckNamesEmptyAndSharedTokens) {
    AdjustEvents::LoadFromText(R"({"a": "tok111", "b": "", "c": "tok111"})");
    engine::LogCapture log;
    AdjustManager::CheckEvent();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, std::string(AdjustManager::kEmptyToken) + "b"));
    // Shared tokens are named by zero-based row position: "a" is row 0 and "c" is row 2, and both
    // hold tok111.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "0 | 2"));
}
