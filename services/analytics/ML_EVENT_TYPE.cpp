/*
 * Converts milestones to their event names and back through one array, where a milestone's value
 * is its position. NameOf indexes the array and MilestoneNamed searches it, so both directions
 * depend on the same order.
 */
#include "services/analytics/ML_EVENT_TYPE.h"

#include "services/analytics/EventProperty.h"

namespace Analytics {
namespace {
// The order is that of the enumeration values, not of the numbers in the names: index 0 is
// "fs_level_win_30" and index 6 is "fs_level_win_1". Sorting the list would attach names to the
// wrong milestones.
constexpr const char* kNames[] = {
    "fs_level_win_30",         "fs_level_win_40",         "fs_level_win_50",
    "fs_level_win_60",         "fs_level_win_70",         "fs_level_win_80",
    "fs_level_win_1",          "fs_level_win_5",          "fs_level_win_10",
    "fs_level_win_15",         "fs_level_win_20",         "fs_level_win_25",
    "fs_level_win_45",         "fs_level_win_100",        "fs_level_win_120",
    "fs_level_win_150",        "fs_level_win_200",        "fs_level_win_220",
    "fs_level_win_250",        "fs_total_session_1",      "fs_total_session_2",
    "fs_total_session_3",      "fs_total_session_4",      "fs_total_session_5",
    "fs_total_session_7",      "fs_total_session_10",     "fs_total_session_12",
    "fs_total_session_15",     "fs_total_session_18",     "fs_total_session_20",
    "fs_total_session_25",     "fs_total_session_28",     "fs_total_session_30",
    "fs_total_session_32",     "fs_total_session_35",     "fs_total_session_40",
    "fs_total_session_45",     "fs_total_session_50",     "fs_total_session_55",
    "fs_force_ad_success_5",   "fs_force_ad_success_10",  "fs_force_ad_success_15",
    "fs_force_ad_success_20",  "fs_force_ad_success_25",  "fs_force_ad_success_30",
    "fs_reward_ad_success_1",  "fs_reward_ad_success_2",  "fs_reward_ad_success_3",
    "fs_reward_ad_success_4",  "fs_reward_ad_success_5",  "fs_force_ad_success_1",
    "fs_force_ad_success_3",   "fs_force_ad_success_8",   "fs_force_ad_success_35",
    "fs_force_ad_success_40",  "fs_force_ad_success_45",  "fs_force_ad_success_50",
    "fs_reward_ad_success_7",  "fs_reward_ad_success_10", "fs_reward_ad_success_12",
    "fs_reward_ad_success_15", "fs_reward_ad_success_18", "fs_reward_ad_success_20",
};
// Catches a name added or dropped without its milestone, but not two names that were swapped.
static_assert(sizeof(kNames) / sizeof(kNames[0]) == kMilestoneCount);
}  // namespace

// A value outside the array comes back as its number, so 63 gives "63", which MilestoneNamed does
// not turn back into a milestone.
std::string NameOf(ML_EVENT_TYPE milestone) {
    return EnumText(milestone, kNames);
}

// Compares the whole name, case included: "fs_total_session_1" stops at index 19 and does not
// match "fs_total_session_10". An unknown or empty name gives nullopt.
std::optional<ML_EVENT_TYPE> MilestoneNamed(std::string_view name) {
    for (int i = 0; i < kMilestoneCount; ++i)
        if (name == kNames[i]) return static_cast<ML_EVENT_TYPE>(i);
    return std::nullopt;
}

}  // namespace Analytics
