/*
 * Gives each milestone a fixed number and an event name that converts both ways. A name is a group
 * prefix followed by the count reached; Milestones.cpp builds that text from a count and looks it
 * up with MilestoneNamed. A new milestone therefore needs both a member here and its number in the
 * matching threshold table there.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Analytics {

// Milestone events; the member name is the event name. The numbering is the wire order of old builds
// and must not change.
enum class ML_EVENT_TYPE {
    // Values do not follow the counts: level 30 is 0, level 1 is 6 and level 45 is 12. Don't
    // compare two members to see which count is higher.
    fs_level_win_30 = 0,
    fs_level_win_40 = 1,
    fs_level_win_50 = 2,
    fs_level_win_60 = 3,
    fs_level_win_70 = 4,
    fs_level_win_80 = 5,
    fs_level_win_1 = 6,
    fs_level_win_5 = 7,
    fs_level_win_10 = 8,
    fs_level_win_15 = 9,
    fs_level_win_20 = 10,
    fs_level_win_25 = 11,
    fs_level_win_45 = 12,
    fs_level_win_100 = 13,
    fs_level_win_120 = 14,
    fs_level_win_150 = 15,
    fs_level_win_200 = 16,
    fs_level_win_220 = 17,
    fs_level_win_250 = 18,
    fs_total_session_1 = 19,
    fs_total_session_2 = 20,
    fs_total_session_3 = 21,
    fs_total_session_4 = 22,
    fs_total_session_5 = 23,
    fs_total_session_7 = 24,
    fs_total_session_10 = 25,
    fs_total_session_12 = 26,
    fs_total_session_15 = 27,
    fs_total_session_18 = 28,
    fs_total_session_20 = 29,
    fs_total_session_25 = 30,
    fs_total_session_28 = 31,
    fs_total_session_30 = 32,
    fs_total_session_32 = 33,
    fs_total_session_35 = 34,
    fs_total_session_40 = 35,
    fs_total_session_45 = 36,
    // The forced-ad group resumes here after the rewarded one, so it spans 39 to 44 and 50 to 56,
    // not a single range.
    fs_total_session_50 = 37,
    fs_total_session_55 = 38,
    fs_force_ad_success_5 = 39,
    fs_force_ad_success_10 = 40,
    fs_force_ad_success_15 = 41,
    fs_force_ad_success_20 = 42,
    fs_force_ad_success_25 = 43,
    fs_force_ad_success_30 = 44,
    fs_reward_ad_success_1 = 45,
    fs_reward_ad_success_2 = 46,
    fs_reward_ad_success_3 = 47,
    fs_reward_ad_success_4 = 48,
    fs_reward_ad_success_5 = 49,
    fs_force_ad_success_1 = 50,
    fs_force_ad_success_3 = 51,
    fs_force_ad_success_8 = 52,
    fs_force_ad_success_35 = 53,
    fs_force_ad_success_40 = 54,
    fs_force_ad_success_45 = 55,
    fs_force_ad_success_50 = 56,
    fs_reward_ad_success_7 = 57,
    fs_reward_ad_success_10 = 58,
    fs_reward_ad_success_12 = 59,
    fs_reward_ad_success_15 = 60,
    fs_reward_ad_success_18 = 61,
    fs_reward_ad_success_20 = 62,
};

// The event name of a milestone, and the milestone of a name (nothing for an unknown one).
std::string NameOf(ML_EVENT_TYPE milestone);
std::optional<ML_EVENT_TYPE> MilestoneNamed(std::string_view name);
// One more than the last value, 62 + 1, as the values run from 0 without gaps; raise it with each
// added member.
constexpr int kMilestoneCount = 63;

}  // namespace Analytics
