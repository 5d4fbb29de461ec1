/*
 * Owns the settings record and moves it between memory and storage. TStart loads it, or builds and
 * saves a default one when loading fails, and then opens the way for SaveData. Two flags keep
 * loading and saving from overlapping: a load or save begun while either is set returns without
 * doing its work.
 */
#include "framework/settings/GameSettingDataManager.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/data/DataUtilities.h"
#include "framework/networking/CheckRealTime.h"

namespace MyManager::GameSetting {
using DataSystem::DataUtilities;
using Networking::CheckRealTime;
using Security::SafeValue::SafeBool;

GameSettingDataManager::Record* GameSettingDataManager::GameSettingData() {
    GameSettingDataManager* manager = Instance();
    return manager ? manager->gameSettingData.get() : nullptr;
}

void GameSettingDataManager::LateAwake() {
    isSavingData_ = false;
    isLoadingData_ = false;
}

engine::Task<void> GameSettingDataManager::TStart() {
    co_await TLoadData();
    isInitialized = true;
}

std::string GameSettingDataManager::NewPlayerName() {
    return std::string(kPlayerPrefix) + std::to_string(engine::Random::Range(10000, 1000000));
}

engine::Task<void> GameSettingDataManager::TLoadData() {
    if (isLoadingData_ || isSavingData_) co_return;
    isLoadingData_ = true;
    auto result = DataUtilities::LoadData<Record>(fileName);
    if (result.IsCompleted() && result.Data()) {
        gameSettingData = result.TakeData();
    } else {
        // Lowered before the save, since TSaveData refuses to run while it is set and the new
        // record would not be written.
        isLoadingData_ = false;
        gameSettingData = std::make_unique<Record>();
        ResetData();
        co_await TSaveData();
    }
    const int64_t now = CheckRealTime::GetDateTime_Local().Ticks();
    // Only zero times are stamped, so a loaded record keeps its history. What is filled in from
    // here on stays in memory until a later save.
    if (gameSettingData->game_FirstOpenTime_Ticks == 0) gameSettingData->game_FirstOpenTime_Ticks = now;
    if (gameSettingData->game_LastOpenTime_Ticks == 0) gameSettingData->game_LastOpenTime_Ticks = now;
    if (gameSettingData->userName.empty()) {
        gameSettingData->displayName = NewPlayerName();
        gameSettingData->userName = gameSettingData->displayName;
    }
    isLoadingData_ = false;
}

engine::Task<bool> GameSettingDataManager::TSaveData() {
    // False covers both a refused call and a save that did not succeed.
    if (isLoadingData_ || isSavingData_) co_return false;
    isSavingData_ = true;
    bool saved = false;
    if (!gameSettingData)
        engine::Log::Error(kRecordNull);
    else
        saved = DataUtilities::SaveData<Record>(fileName, gameSettingData.get());
    isSavingData_ = false;
    co_return saved;
}

// Requests made before TStart has finished are dropped; later ones run detached, so the caller
// never learns whether the save worked.
void GameSettingDataManager::SaveData() {
    if (!isInitialized) return;
    TSaveData().Detach();
}

// Dereferences the record without a test, so one must exist; TLoadData creates it just before the
// call. The audio and graphic parts, the revenue figures, the purchase count and user_Id keep what
// they had.
void GameSettingDataManager::ResetData() {
    Record& d = *gameSettingData;
    const int64_t now = CheckRealTime::GetDateTime_Local().Ticks();
    d.game_Version = engine::Application::version();
    d.game_FirstOpenTime_Ticks = now;
    d.game_LastOpenTime_Ticks = now;
    d.game_ActiveTime_Count = 0;
    d.game_ActiveTime_Seconds = 0;
    d.game_PlayLevel = 0;
    d.isEnable_Vibration = true;
    d.ads_PlayTime_Count = 0;
    d.ads_InterShowCount = 0;
    d.ads_RewardedShowCount = 0;
    d.ads_Enable = SafeBool(true);
    d.ads_RWEndLessCount = 0;
    d.ads_RWAddSlotCount = 0;
    d.ads_RWPetItemCount = 0;
    d.ads_RWFreeCoinCount = 0;
    d.ads_RWGetItemCount = 0;
    d.ads_RWDailyChallengeCount = 0;
    d.ads_RWThemeCount = 0;
    d.ads_RWChestItemCount = 0;
    d.ads_RWReviveCount = 0;
    d.ads_RWWinBonusCount = 0;
    d.user_Free = SafeBool(true);
    d.user_AdsRewarded = SafeBool(false);
    d.user_AdsBlock = SafeBool(false);
    d.user_IAP = SafeBool(false);
    d.type_user = 1;
    d.rate_Value = -1;
    d.facebook_Id = "";
    d.displayName = NewPlayerName();
    d.userName = d.displayName;
}

}  // namespace MyManager::GameSetting
