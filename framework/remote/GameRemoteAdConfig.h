/*
 * Describes one row of advertising parameters with its defaults and, in Fields, a single list that
 * pairs each member with its key and, where it has one, its lower bound. Code that handles rows
 * passes a callback to Fields, so the keys and bounds are stated once. KeepInRange relies on those
 * bounds to restore values from an earlier row.
 */
#pragma once

#include <cstdint>
#include <string>

#include "framework/data/RecordFields.h"

namespace MyManager::GameRemote {

// One row of advertising parameters, for the user type in `id`. Saved as "GameRemoteAdConfig"
// (the current row only); the element of the built-in row list and of the cloud value
// "Progression_AdConfig".
class GameRemoteAdConfig {
  public:
    // The current row of the registered data manager.
    static GameRemoteAdConfig* Instance();

    // Self is deduced, so the same list serves const rows for reading and mutable rows for
    // writing. The callback is called with two arguments for unbounded fields and three for
    // bounded ones, and must accept both forms. A new member has to be added here too, or callers
    // of Fields will not see it.
    template <class Self, class F>
    static void Fields(Self& self, F&& field) {
        field("id", self.id);
        field("type_user", self.type_user);
        // Zero is accepted here and a negative number is not; there is no upper bound, so a very
        // large value passes.
        field("bannerLevel", self.bannerLevel, DataSystem::AtLeast{0});
        field("interLevel", self.interLevel, DataSystem::AtLeast{0});
        field("interLevelTesting", self.interLevelTesting, DataSystem::AtLeast{0});
        // The minimum is 1, not 0: a row that arrives with 0 while lastGood holds 60 ends up with
        // 60.
        field("timeInterval", self.timeInterval, DataSystem::AtLeast{1});
        field("resumeThreshold", self.resumeThreshold, DataSystem::AtLeast{0});
        field("interWin", self.interWin);
        field("interLose", self.interLose);
        field("interPause", self.interPause);
        field("playShowInter", self.playShowInter, DataSystem::AtLeast{0});
        field("interBeginLevel", self.interBeginLevel);
        field("interInLevel", self.interInLevel);
        field("interInLevelInterval", self.interInLevelInterval, DataSystem::AtLeast{1});
        field("interResume", self.interResume);
        field("levelInterInGame", self.levelInterInGame, DataSystem::AtLeast{0});
        field("interInGame", self.interInGame, DataSystem::AtLeast{1});
        field("RwGracePeriod", self.RwGracePeriod, DataSystem::AtLeast{0});
        field("RwLevel", self.RwLevel, DataSystem::AtLeast{0});
        field("RWEndLess", self.RWEndLess, DataSystem::AtLeast{0});
        field("RWRevive", self.RWRevive, DataSystem::AtLeast{0});
        field("RWAddSlot", self.RWAddSlot, DataSystem::AtLeast{0});
        field("RWPetItem", self.RWPetItem, DataSystem::AtLeast{0});
        field("RWFreeCoin", self.RWFreeCoin, DataSystem::AtLeast{0});
        field("RWGetItem", self.RWGetItem, DataSystem::AtLeast{0});
        field("RWWinBonus", self.RWWinBonus, DataSystem::AtLeast{0});
        field("RWTheme", self.RWTheme, DataSystem::AtLeast{0});
        field("RWChestItem", self.RWChestItem, DataSystem::AtLeast{0});
    }
    // Fields out of their range go back to lastGood's (logged): an interstitial interval of 0
    // would show an ad on every request.
    void KeepInRange(const GameRemoteAdConfig& lastGood);

    static constexpr const char* kOutOfRange = "Ad config value out of range, kept the last good one: ";

    // The defaults below satisfy the bounds given in Fields, so a freshly built row can itself
    // serve as lastGood.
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
