#include "framework/remote/GameRemoteAdConfig.h"

#include "engine/core/Log.h"
#include "framework/remote/GameRemoteDataManager.h"

namespace MyManager::GameRemote {

GameRemoteAdConfig* GameRemoteAdConfig::Instance() {
    return GameRemoteDataManager::GameRemoteAdConfig();
}

void GameRemoteAdConfig::WriteJson(DataSystem::JsonFieldWriter& w) const {
    w.Write("id", id);
    w.Write("type_user", type_user);
    w.Write("bannerLevel", bannerLevel);
    w.Write("interLevel", interLevel);
    w.Write("interLevelTesting", interLevelTesting);
    w.Write("timeInterval", timeInterval);
    w.Write("resumeThreshold", resumeThreshold);
    w.Write("interWin", interWin);
    w.Write("interLose", interLose);
    w.Write("interPause", interPause);
    w.Write("playShowInter", playShowInter);
    w.Write("interBeginLevel", interBeginLevel);
    w.Write("interInLevel", interInLevel);
    w.Write("interInLevelInterval", interInLevelInterval);
    w.Write("interResume", interResume);
    w.Write("levelInterInGame", levelInterInGame);
    w.Write("interInGame", interInGame);
    w.Write("RwGracePeriod", RwGracePeriod);
    w.Write("RwLevel", RwLevel);
    w.Write("RWEndLess", RWEndLess);
    w.Write("RWRevive", RWRevive);
    w.Write("RWAddSlot", RWAddSlot);
    w.Write("RWPetItem", RWPetItem);
    w.Write("RWFreeCoin", RWFreeCoin);
    w.Write("RWGetItem", RWGetItem);
    w.Write("RWWinBonus", RWWinBonus);
    w.Write("RWTheme", RWTheme);
    w.Write("RWChestItem", RWChestItem);
}

void GameRemoteAdConfig::ReadJson(const DataSystem::JsonFieldReader& r) {
    r.Read("id", id);
    r.Read("type_user", type_user);
    r.Read("bannerLevel", bannerLevel);
    r.Read("interLevel", interLevel);
    r.Read("interLevelTesting", interLevelTesting);
    r.Read("timeInterval", timeInterval);
    r.Read("resumeThreshold", resumeThreshold);
    r.Read("interWin", interWin);
    r.Read("interLose", interLose);
    r.Read("interPause", interPause);
    r.Read("playShowInter", playShowInter);
    r.Read("interBeginLevel", interBeginLevel);
    r.Read("interInLevel", interInLevel);
    r.Read("interInLevelInterval", interInLevelInterval);
    r.Read("interResume", interResume);
    r.Read("levelInterInGame", levelInterInGame);
    r.Read("interInGame", interInGame);
    r.Read("RwGracePeriod", RwGracePeriod);
    r.Read("RwLevel", RwLevel);
    r.Read("RWEndLess", RWEndLess);
    r.Read("RWRevive", RWRevive);
    r.Read("RWAddSlot", RWAddSlot);
    r.Read("RWPetItem", RWPetItem);
    r.Read("RWFreeCoin", RWFreeCoin);
    r.Read("RWGetItem", RWGetItem);
    r.Read("RWWinBonus", RWWinBonus);
    r.Read("RWTheme", RWTheme);
    r.Read("RWChestItem", RWChestItem);
}

}  // namespace MyManager::GameRemote

namespace MyManager::GameRemote {
namespace {
struct Range {
    const char* name;
    int32_t GameRemoteAdConfig::*field;
    int32_t min;
};
// Intervals must be positive; levels, thresholds and daily caps must not be negative.
constexpr Range kRanges[] = {
    {"bannerLevel", &GameRemoteAdConfig::bannerLevel, 0},
    {"interLevel", &GameRemoteAdConfig::interLevel, 0},
    {"interLevelTesting", &GameRemoteAdConfig::interLevelTesting, 0},
    {"timeInterval", &GameRemoteAdConfig::timeInterval, 1},
    {"resumeThreshold", &GameRemoteAdConfig::resumeThreshold, 0},
    {"playShowInter", &GameRemoteAdConfig::playShowInter, 0},
    {"interInLevelInterval", &GameRemoteAdConfig::interInLevelInterval, 1},
    {"levelInterInGame", &GameRemoteAdConfig::levelInterInGame, 0},
    {"interInGame", &GameRemoteAdConfig::interInGame, 1},
    {"RwGracePeriod", &GameRemoteAdConfig::RwGracePeriod, 0},
    {"RwLevel", &GameRemoteAdConfig::RwLevel, 0},
    {"RWEndLess", &GameRemoteAdConfig::RWEndLess, 0},
    {"RWRevive", &GameRemoteAdConfig::RWRevive, 0},
    {"RWAddSlot", &GameRemoteAdConfig::RWAddSlot, 0},
    {"RWPetItem", &GameRemoteAdConfig::RWPetItem, 0},
    {"RWFreeCoin", &GameRemoteAdConfig::RWFreeCoin, 0},
    {"RWGetItem", &GameRemoteAdConfig::RWGetItem, 0},
    {"RWWinBonus", &GameRemoteAdConfig::RWWinBonus, 0},
    {"RWTheme", &GameRemoteAdConfig::RWTheme, 0},
    {"RWChestItem", &GameRemoteAdConfig::RWChestItem, 0},
};
}  // namespace

void GameRemoteAdConfig::KeepInRange(const GameRemoteAdConfig& lastGood) {
    for (const Range& range : kRanges) {
        if (this->*range.field >= range.min || this->*range.field == lastGood.*range.field) continue;
        engine::Log::Warning(std::string(kOutOfRange) + std::to_string(id) + "." + range.name + " = " +
                             std::to_string(this->*range.field));
        this->*range.field = lastGood.*range.field;
    }
}

}  // namespace MyManager::GameRemote
