/*
 * Decides whether a count lands exactly on a milestone and, if so, posts it through the tracker.
 * Session and level numbers come from the caller and are looked up as given, while ad counts are
 * kept in PlayerPrefs and raised by one per closed ad. The For methods store nothing; the Count
 * methods change saved state at each call.
 */
#include "services/analytics/Milestones.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "engine/core/PlayerPrefs.h"
#include "framework/settings/GameSettingData.h"
#include "services/analytics/Tracker.h"

namespace Analytics {
namespace {
constexpr int kSessions[] = {1, 2, 3, 4, 5, 7, 10, 12, 15, 18, 20, 25, 28, 30, 32, 35, 40, 45, 50, 55};
constexpr int kLevelWins[] = {1, 5, 10, 15, 20, 25, 30, 40, 45, 50, 60, 70, 80, 100, 120, 150, 200, 220, 250};
constexpr int kForcedAds[] = {1, 3, 5, 8, 10, 15, 20, 25, 30, 35, 40, 45, 50};
constexpr int kRewardedAds[] = {1, 2, 3, 4, 5, 7, 10, 12, 15, 18, 20};

// The match is exact: 7 openings give "fs_total_session_7", value 24, while 6 is not in the table
// and gives nothing.
template <size_t N>
std::optional<ML_EVENT_TYPE> Find(const int (&thresholds)[N], int number, const char* prefix) {
    if (std::find(std::begin(thresholds), std::end(thresholds), number) == std::end(thresholds))
        return std::nullopt;
    return MilestoneNamed(prefix + std::to_string(number));
}

bool Post(std::optional<ML_EVENT_TYPE> milestone) {
    // Tests whether a milestone is present, not its value: fs_level_win_30 is 0 and is still
    // posted.
    if (!milestone) return false;
    Tracker::LogEventML(*milestone);
    return true;
}

// Returns the count before the increment, as ForForcedAd and ForRewardedAd expect. With 4 stored
// it saves 5 and returns 4; ForForcedAd adds the 1 back and finds fs_force_ad_success_5.
int CountOne(const char* key) {
    int before = engine::PlayerPrefs::GetInt(key, 0);
    engine::PlayerPrefs::SetInt(key, before + 1);
    return before;
}
}  // namespace

std::optional<ML_EVENT_TYPE> Milestones::ForSessionCount(int openCount) {
    return Find(kSessions, openCount, "fs_total_session_");
}

std::optional<ML_EVENT_TYPE> Milestones::ForLevelWin(int levelNumber) {
    return Find(kLevelWins, levelNumber, "fs_level_win_");
}

std::optional<ML_EVENT_TYPE> Milestones::ForForcedAd(int countBefore) {
    return Find(kForcedAds, countBefore + 1, "fs_force_ad_success_");
}

std::optional<ML_EVENT_TYPE> Milestones::ForRewardedAd(int countBefore) {
    return Find(kRewardedAds, countBefore + 1, "fs_reward_ad_success_");
}

bool Milestones::PostSession(int openCount) {
    return Post(ForSessionCount(openCount));
}

bool Milestones::PostLevelWin(int levelNumber) {
    return Post(ForLevelWin(levelNumber));
}

bool Milestones::CountInterstitialClosed() {
    using MyManager::GameSetting::GameSettingData;
    // The settings counters are what the opening user properties report, so they count too.
    GameSettingData::SetAds_InterShowCount(GameSettingData::Ads_InterShowCount() + 1);
    // The count is saved before the lookup, so a false result still means the ad was counted.
    return Post(ForForcedAd(CountOne(kCountForceAds)));
}

bool Milestones::CountRewardedClosed() {
    using MyManager::GameSetting::GameSettingData;
    GameSettingData::SetAds_RewardedShowCount(GameSettingData::Ads_RewardedShowCount() + 1);
    GameSettingData::SetUser_AdsRewarded(true);
    return Post(ForRewardedAd(CountOne(kCountRewardAds)));
}

int Milestones::InterstitialsClosed() {
    return engine::PlayerPrefs::GetInt(kCountForceAds, 0);
}

int Milestones::RewardedClosed() {
    return engine::PlayerPrefs::GetInt(kCountRewardAds, 0);
}

}  // namespace Analytics
