#pragma once

#include <cstdint>
#include <string>

#include "framework/data/JsonFieldReader.h"
#include "framework/data/JsonFieldWriter.h"

namespace MyManager::GameRemote {

// One row of advertising parameters, for the user type in `id`. Saved as "GameRemoteAdConfig"
// (the current row only); the element of the built-in row list and of the cloud value
// "Progression_AdConfig".
class GameRemoteAdConfig {
  public:
    // The current row of the registered data manager.
    static GameRemoteAdConfig* Instance();

    void WriteJson(DataSystem::JsonFieldWriter& w) const;
    void ReadJson(const DataSystem::JsonFieldReader& r);
    // Fields out of their range go back to lastGood's (logged): an interstitial interval of 0
    // would show an ad on every request.
    void KeepInRange(const GameRemoteAdConfig& lastGood);

    static constexpr const char* kOutOfRange = "Ad config value out of range, kept the last good one: ";

    int32_t id = 1;
    std::string type_user = "TBD";
    int32_t bannerLevel = 0;
    int32_t interLevel = 3;
    int32_t interLevelTesting = 3;
    int32_t timeInterval = 60;
    int32_t resumeThreshold = 60;
    bool interWin = true;
    bool interLose = true;
    bool interPause = true;
    int32_t playShowInter = 2;
    bool interBeginLevel = false;
    bool interInLevel = false;
    int32_t interInLevelInterval = 60;
    bool interResume = false;
    int32_t levelInterInGame = 99999;
    int32_t interInGame = 99999;
    int32_t RwGracePeriod = 15;
    int32_t RwLevel = 0;
    int32_t RWEndLess = 50;
    int32_t RWRevive = 3;
    int32_t RWAddSlot = 3;
    int32_t RWPetItem = 3;
    int32_t RWFreeCoin = 10;
    int32_t RWGetItem = 3;
    int32_t RWWinBonus = 3;
    int32_t RWTheme = 5;
    int32_t RWChestItem = 3;
};

}  // namespace MyManager::GameRemote
