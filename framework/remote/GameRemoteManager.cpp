/*
 * Passes cloud text on to the data manager and answers yes-or-no questions from the remote record
 * and the player's settings. The ad rules walk their level tables from the last row to the first
 * and look at each row whose level the player has reached, so an earlier row can still decide when
 * a later one does not. CheckUserAdsBlock sets a flag that CanShowAdInter later uses to choose a
 * table group.
 */
#include "framework/remote/GameRemoteManager.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "framework/remote/GameRemoteDataManager.h"
#include "framework/settings/GameSettingData.h"
#include "framework/settings/VersionNumber.h"

namespace MyManager::GameRemote {
using GameSetting::GameSettingData;
using GameSetting::VersionNumber;

void GameRemoteManager::Update_GameRemoteData(const std::string& rawData) {
    if (auto* data = GameRemoteDataManager::Instance()) data->OverrideExitingData(rawData);
}

// Replaces the row table only. The result is dropped, so a refused list shows just in the log, and
// without a data manager the text is ignored.
void GameRemoteManager::Update_GameRemoteDataAds(const std::string& rawData) {
    if (auto* data = GameRemoteDataManager::Instance()) data->CreateNewGameRemoteAdConfig(rawData);
}

bool GameRemoteManager::CanShowRatePopup(int32_t levelIndex) const {
    if (!GameRemoteData::Level_show_rate()) return false;
    if (!GameSettingData::Instance() || GameSettingData::Rate_Value() >= 0) return false;
    // Widened so that adding 1 to the largest int32_t cannot overflow. Index 12 gives 13 and
    // passes; index 2 gives 3 and is stopped by the lower limit of 10.
    const int64_t next = static_cast<int64_t>(levelIndex) + 1;
    return levelIndex == 7 || (next >= 10 && next % 10 == 3);
}

// True unless both versions parse and the application's is lower; equal versions count as latest.
bool GameRemoteManager::IsLasestVersion() const {
    auto stored = VersionNumber::TryParse(GameRemoteData::Version());
    if (!stored) return true;
    auto current = VersionNumber::TryParse(engine::Application::version());
    return !current || !(*current < *stored);
}

void GameRemoteManager::CheckUserAdsBlock() {
    if (!GameSettingData::Instance()) return;
    if (GameSettingData::User_AdsBlock() || !GameSettingData::Ads_Enable()) return;
    const auto& levels = GameRemoteData::AdRequire_level();
    const auto& shows = GameRemoteData::AdRequire_showAdsTime();
    if (!levels || !shows || shows->empty()) return;
    const int32_t playLevel = GameSettingData::Game_PlayLevel();
    // Added in 64 bits, because the sum of two int32_t counts may not fit in 32.
    const int64_t shown = static_cast<int64_t>(GameSettingData::Ads_InterShowCount()) +
                          GameSettingData::Ads_RewardedShowCount();
    // With levels {10, 20}, shows {5, 12}, play level 25 and 8 ads shown, row 1 marks the user
    // since 8 < 12. With 12 shown neither row does. This method only ever sets the flag.
    for (size_t i = levels->size(); i-- > 0;) {
        if (playLevel < (*levels)[i]) continue;
        if (shown < (*shows)[std::min(i, shows->size() - 1)]) {
            GameSettingData::SetUser_AdsBlock(true);
            return;
        }
    }
}

bool GameRemoteManager::CanShowAdInter(float interstitial_LastShowTime) const {
    if (!GameSettingData::Instance() || !GameSettingData::Ads_Enable()) return false;
    const int32_t level = GameSettingData::Game_PlayLevel();
    // The argument must come from the same clock, realtimeSinceStartup: a last show at 100 and a
    // present time of 145 give 45 seconds.
    const double seconds = engine::Time::realtimeSinceStartup() - interstitial_LastShowTime;
    // The order of these tests is the priority when several flags are set. A user with none of
    // them gets no pacing.
    if (GameSettingData::User_IAP())
        return CanShowAdInter_Case(level, seconds, GameRemoteData::AdSetting_level_iap(),
                                   GameRemoteData::AdSetting_play_iap(),
                                   GameRemoteData::AdSetting_time_iap());
    if (GameSettingData::User_AdsRewarded())
        return CanShowAdInter_Case(level, seconds, GameRemoteData::AdSetting_level_adsrewarded(),
                                   GameRemoteData::AdSetting_play_adsrewarded(),
                                   GameRemoteData::AdSetting_time_adsrewarded());
    if (GameSettingData::User_AdsBlock())
        return CanShowAdInter_Case(level, seconds, GameRemoteData::AdSetting_level_adsblock(),
                                   GameRemoteData::AdSetting_play_adsblock(),
                                   GameRemoteData::AdSetting_time_adsblock());
    if (GameSettingData::User_Free())
        return CanShowAdInter_Case(level, seconds, GameRemoteData::AdSetting_level_free(),
                                   GameRemoteData::AdSetting_play_free(),
                                   GameRemoteData::AdSetting_time_free());
    return true;
}

bool GameRemoteManager::CanShowAdInter_Case(int32_t level, double totalSecond,
                                            const std::optional<std::vector<int32_t>>& adSetting_Level,
                                            const std::optional<std::vector<int32_t>>& adSetting_Play,
                                            const std::optional<std::vector<int32_t>>& adSetting_Time) {
    // An empty table counts as missing: there is no entry to compare with.
    if (!adSetting_Level || !adSetting_Play || !adSetting_Time || adSetting_Play->empty() ||
        adSetting_Time->empty())
        return true;
    const int32_t playCount = GameSettingData::Ads_PlayTime_Count();
    // One reached row is enough, by plays or by time. With levels {0, 10}, plays {3, 5}, times
    // {60, 90}, level 12, 4 plays and 50 seconds, row 1 fails both tests but row 0 passes as 4 >=
    // 3. A level below every row gives false.
    for (size_t i = adSetting_Level->size(); i-- > 0;) {
        if (level < (*adSetting_Level)[i]) continue;
        if (playCount >= (*adSetting_Play)[std::min(i, adSetting_Play->size() - 1)] ||
            totalSecond >= (*adSetting_Time)[std::min(i, adSetting_Time->size() - 1)])
            return true;
    }
    return false;
}

}  // namespace MyManager::GameRemote
