#pragma once

#include <cstdint>
#include <functional>

#include "framework/core/SingletonAbstract.h"
#include "framework/time/DateTime.h"

namespace MyManager::GameSetting {

// The bookkeeping of each opening once the settings record is loaded: the opening count, time
// since the last opening, the daily ad counters, update detection, active play time and frame rate.
class GameSettingManager : public SingletonAbstract<GameSettingManager> {
  public:
    // Frame-rate measurements per second (editor value).
    float fps_UpdateRate = 5;

    // The audio layer installs the late start of its settings manager here; it runs right after the
    // graphic settings manager's.
    static inline std::function<void()> lateStartAudioSettings;

    void LateStart() override;
    void ActiveTimeUpdate();
    // Whole days since the last opening, truncated toward zero.
    int32_t OfflineDay() const;
    // Stores the haptics switch (there is no haptic output on this platform to switch).
    void ChangeVibration(bool isEnable);
    int64_t GetRetentionTicks() const;
    int32_t GetRetentionDays() const;

    bool IsNewPlayer() const { return isNewPlayer; }
    bool IsUpdateVersion() const { return isUpdateVersion; }
    int64_t OfflineTime_Ticks() const { return offlineTime_Ticks; }
    static float Fps();
    float fps_DeltaTimeValue() const { return fps_DeltaTime; }

    void LateUpdate() override;
    void OnApplicationFocus(bool focus) override;

    static constexpr const char* kBadStoredVersion =
        "Version.TryParse(GameSettingData.Game_Version, out lastVersion)";
    static constexpr const char* kBadAppVersion = "Version.TryParse(Application.version, out currentVersion)";

  protected:
    void LateAwake() override;

  private:
    static DateTime Now();
    void ResetDailyAdCounters();
    void CheckVersion();

    bool isNewPlayer = false;
    bool isUpdateVersion = false;
    int64_t offlineTime_Ticks = 0;
    int32_t fps_FrameCount = 0;
    float fps_DeltaTime = 0;
    float fps = 60;
    DateTime lastActiveTime;
};

}  // namespace MyManager::GameSetting
