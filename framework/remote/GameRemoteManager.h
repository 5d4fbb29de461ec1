#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/SingletonAbstract.h"

namespace MyManager::GameRemote {

// Takes the cloud values into the remote records and answers rule questions.
class GameRemoteManager : public SingletonAbstract<GameRemoteManager> {
  public:
    void LateStart() override { isInitialized = true; }

    void Update_GameRemoteData(const std::string& rawData);
    void Update_GameRemoteDataAds(const std::string& rawData);
    // After level indexes 7, 12, 22, 32, ... while the player has not rated.
    bool CanShowRatePopup(int32_t levelIndex) const;

    bool IsLasestVersion() const;
    void CheckUserAdsBlock();
    bool CanShowAdInter(float interstitial_LastShowTime) const;
    static bool CanShowAdInter_Case(int32_t level, double totalSecond,
                                    const std::optional<std::vector<int32_t>>& adSetting_Level,
                                    const std::optional<std::vector<int32_t>>& adSetting_Play,
                                    const std::optional<std::vector<int32_t>>& adSetting_Time);

  protected:
    void LateAwake() override {}
};

}  // namespace MyManager::GameRemote
