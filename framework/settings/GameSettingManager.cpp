/*
 * Brings the settings record up to date at each opening and then keeps play time and frame rate
 * while the program runs. LateStart needs a loaded record and returns without initialising when
 * there is none. It reads the stored last-open time and version before anything overwrites them,
 * and sets isInitialized last. Only after that does LateUpdate measure frames and
 * OnApplicationFocus stamp a new last-open time.
 */
#include "framework/settings/GameSettingManager.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Saturating.h"
#include "framework/networking/CheckRealTime.h"
#include "framework/settings/GameSettingData.h"
#include "framework/settings/VersionNumber.h"
#include "framework/settings/graphic/GraphicSettingManager.h"
#include "platform/haptics/Haptics.h"

namespace MyManager::GameSetting {

DateTime GameSettingManager::Now() {
    return Networking::CheckRealTime::GetDateTime_Local();
}

float GameSettingManager::Fps() {
    GameSettingManager* manager = Instance();
    return manager ? manager->fps : 0;
}

void GameSettingManager::LateAwake() {
    fps_DeltaTime = 0;
}

void GameSettingManager::LateStart() {
    GameSettingData* data = GameSettingData::Instance();
    if (!data) return;
    const DateTime now = Now();
    // Counted before the new-player test below, so that test already includes this opening.
    engine::SaturatingIncrement(data->game_ActiveTime_Count);
    // The first baseline for ActiveTimeUpdate, which adds the time since this moment.
    lastActiveTime = now;

    if (auto* graphic = Graphic::GraphicSettingManager::Instance()) graphic->LateStart();
    if (lateStartAudioSettings) lateStartAudioSettings();
    platform::Haptics::SetEnabled(data->isEnable_Vibration);

    // A count of 1 is a new player; 2 is not.
    isNewPlayer = data->game_ActiveTime_Count < 2;

    // Kept as the value at start-up. OfflineDay reads the record again instead, so after a focus
    // stamp it measures from that stamp.
    offlineTime_Ticks = now.Ticks() - data->game_LastOpenTime_Ticks;
    const int64_t days = offlineTime_Ticks / DateTime::TicksPerDay;
    // Either test alone would miss cases: 23:00 to 01:00 is 0 whole days but a new date, while the
    // same day number a month later is caught by the day count.
    if (days > 0 || now.Day() != DateTime(data->game_LastOpenTime_Ticks).Day()) ResetDailyAdCounters();

    CheckVersion();
    // Must follow CheckVersion, which compares against the version stored by the previous opening.
    data->game_Version = engine::Application::version();
    isInitialized = true;
}

// Uses the record without a null test; LateStart has already returned when there is none.
void GameSettingManager::ResetDailyAdCounters() {
    GameSettingData* data = GameSettingData::Instance();
    data->ads_RWEndLessCount = 0;
    data->ads_RWAddSlotCount = 0;
    data->ads_RWPetItemCount = 0;
    data->ads_RWFreeCoinCount = 0;
    data->ads_RWGetItemCount = 0;
    data->ads_RWDailyChallengeCount = 0;
    data->ads_RWThemeCount = 0;
    data->ads_RWChestItemCount = 0;
    data->ads_RWReviveCount = 0;
    data->ads_RWWinBonusCount = 0;
}

void GameSettingManager::CheckVersion() {
    GameSettingData* data = GameSettingData::Instance();
    // With no stored version the current one is taken, so both sides are equal and no update is
    // reported.
    if (data->game_Version.empty()) data->game_Version = engine::Application::version();
    auto lastVersion = VersionNumber::TryParse(data->game_Version);
    if (!lastVersion) engine::Log::Error(kBadStoredVersion);
    auto currentVersion = VersionNumber::TryParse(engine::Application::version());
    if (!currentVersion) {
        engine::Log::Error(kBadAppVersion);
        return;
    }
    // Parts compare as numbers, so 1.2.9 is older than 1.2.10. An unreadable stored version leaves
    // the flag as it was.
    if (lastVersion) isUpdateVersion = *lastVersion < *currentVersion;
}

// Adds the time since the previous call. The baseline moves even when the clock went backwards or
// there is no record, so that stretch is dropped and not counted later.
void GameSettingManager::ActiveTimeUpdate() {
    GameSettingData* data = GameSettingData::Instance();
    const DateTime now = Now();
    double seconds = static_cast<double>(now.Ticks() - lastActiveTime.Ticks()) / DateTime::TicksPerSecond;
    if (data && seconds > 0) data->game_ActiveTime_Seconds += seconds;
    lastActiveTime = now;
}

int32_t GameSettingManager::OfflineDay() const {
    GameSettingData* data = GameSettingData::Instance();
    if (!data) return 0;
    return static_cast<int32_t>((Now().Ticks() - data->game_LastOpenTime_Ticks) / DateTime::TicksPerDay);
}

void GameSettingManager::ChangeVibration(bool isEnable) {
    GameSettingData::SetIsEnable_Vibration(isEnable);
    platform::Haptics::SetEnabled(isEnable);
}

int64_t GameSettingManager::GetRetentionTicks() const {
    GameSettingData* data = GameSettingData::Instance();
    if (!data) return 0;
    int64_t ticks = Now().Ticks() - data->game_FirstOpenTime_Ticks;
    // A clock set to before the first opening gives 0, not a negative age.
    return ticks < 0 ? 0 : ticks;
}

int32_t GameSettingManager::GetRetentionDays() const {
    return static_cast<int32_t>(GetRetentionTicks() / DateTime::TicksPerDay);
}

void GameSettingManager::LateUpdate() {
    if (!isInitialized) return;
    ++fps_FrameCount;
    // Unscaled time keeps the measurement running while the game is paused at time scale 0.
    fps_DeltaTime += engine::Time::unscaledDeltaTime();
    // A rate of 5 gives a window of 0.2 seconds.
    const float period = 1.0f / fps_UpdateRate;
    if (fps_DeltaTime >= period) {
        fps = static_cast<float>(fps_FrameCount) / fps_DeltaTime;
        fps_DeltaTime -= period;
        fps_FrameCount = 0;
    }
}

void GameSettingManager::OnApplicationFocus(bool focus) {
    // Both losing and gaining focus restart the measurement, so time spent away does not count as
    // one very long frame; 60 is reported until a window completes.
    fps_FrameCount = 0;
    fps_DeltaTime = 0;
    fps = 60;
    if (focus && isInitialized) GameSettingData::SetGame_LastOpenTime_Ticks(Now().Ticks());
}

}  // namespace MyManager::GameSetting
