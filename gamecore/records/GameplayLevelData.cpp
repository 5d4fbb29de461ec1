#include "gamecore/records/GameplayLevelData.h"

namespace MyManager::Gameplay {

void GameplayLevelData::WriteJson(DataSystem::JsonFieldWriter& w) const {
    w.Write("status", status);
    w.Write("star", star);
    w.Write("percent", percent);
    w.Write("playTimeCount", playTimeCount);
    w.Write("winTimeCount", winTimeCount);
}

void GameplayLevelData::ReadJson(const DataSystem::JsonFieldReader& r) {
    r.Read("status", status);
    r.Read("star", star);
    r.Read("percent", percent);
    r.Read("playTimeCount", playTimeCount);
    r.Read("winTimeCount", winTimeCount);
}

}  // namespace MyManager::Gameplay
