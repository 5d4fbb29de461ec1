#include "gamecore/GameCoreData.h"

#include "gamecore/GameCoreDataManager.h"

GameCoreData* GameCoreData::Instance() {
    return GameCoreDataManager::GameCoreData();
}

void GameCoreData::WriteJson(MyManager::DataSystem::JsonFieldWriter& w) const {
    w.Write("undoAmount", undoAmount);
    w.Write("hintAmount", hintAmount);
    w.Write("shuffleAmount", shuffleAmount);
    w.Write("gameplayData", gameplayData);
    w.Write("financeData", financeData);
    w.Write("jigsawData", jigsawData);
    w.Write("unlimitedRewardsData", unlimitedRewardsData);
    w.Write("dailyChallengeData", dailyChallengeData);
    w.Write("themeData", themeData);
    w.Write("chestData", chestData);
    // left out until the first purchase, so a record without one keeps its shape
    if (!iapTransactions.empty()) w.Write("iapTransactions", iapTransactions);
}

void GameCoreData::ReadJson(const MyManager::DataSystem::JsonFieldReader& r) {
    r.Read("undoAmount", undoAmount);
    r.Read("hintAmount", hintAmount);
    r.Read("shuffleAmount", shuffleAmount);
    r.Read("gameplayData", gameplayData);
    r.Read("financeData", financeData);
    r.Read("jigsawData", jigsawData);
    r.Read("unlimitedRewardsData", unlimitedRewardsData);
    r.Read("dailyChallengeData", dailyChallengeData);
    r.Read("themeData", themeData);
    r.Read("chestData", chestData);
    r.Read("iapTransactions", iapTransactions);
}
