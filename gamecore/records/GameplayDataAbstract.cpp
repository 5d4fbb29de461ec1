#include "gamecore/records/GameplayDataAbstract.h"

namespace MyManager::Gameplay {

void GameplayDataAbstract::WriteJson(DataSystem::JsonFieldWriter& w) const {
    w.Write("levelIndex", levelIndex);
    w.Write("highestLevelIndex", highestLevelIndex);
    w.Write("fakeLevelIndex", fakeLevelIndex);
    w.Write("isCompletedAllLevel", isCompletedAllLevel);
    w.Write("isNewGameplay", isNewGameplay);
    w.Write("gameplayLevelDatas", gameplayLevelDatas);
    w.Write("winTimeCount", winTimeCount);
    w.Write("loseTimeCount", loseTimeCount);
}

void GameplayDataAbstract::ReadJson(const DataSystem::JsonFieldReader& r) {
    r.Read("levelIndex", levelIndex);
    r.Read("highestLevelIndex", highestLevelIndex);
    r.Read("fakeLevelIndex", fakeLevelIndex);
    r.Read("isCompletedAllLevel", isCompletedAllLevel);
    r.Read("isNewGameplay", isNewGameplay);
    r.Read("gameplayLevelDatas", gameplayLevelDatas);
    r.Read("winTimeCount", winTimeCount);
    r.Read("loseTimeCount", loseTimeCount);
}

}  // namespace MyManager::Gameplay
