#pragma once

#include <memory>
#include <vector>

#include "framework/data/RecordFields.h"
#include "framework/security/safevalue/SafeInt.h"
#include "gamecore/IapTransactionData.h"
#include "gamecore/chests/ChestData.h"
#include "gamecore/dailychallenge/DailyChallengeData.h"
#include "gamecore/finance/FinanceData.h"
#include "gamecore/jigsaw/JigsawData.h"
#include "gamecore/records/GameplayData.h"
#include "gamecore/themes/ThemeData.h"
#include "gamecore/unlimitedrewards/UnlimitedRewardsData.h"

// The player record, saved as "GameCoreData". A sub-record is absent until its feature manager
// makes it at start-up; the managers share it with the record, so their changes are saved with it.
class GameCoreData {
  public:
    MyManager::Security::SafeValue::SafeInt undoAmount;
    MyManager::Security::SafeValue::SafeInt hintAmount;
    MyManager::Security::SafeValue::SafeInt shuffleAmount;
    std::shared_ptr<Gameplays::Zorvik::GameplayData> gameplayData;
    std::shared_ptr<::FinanceData> financeData;
    std::shared_ptr<::JigsawData> jigsawData;
    std::shared_ptr<::UnlimitedRewardsData> unlimitedRewardsData;
    std::shared_ptr<::DailyChallengeData> dailyChallengeData;
    std::shared_ptr<::ThemeData> themeData;
    std::shared_ptr<::ChestData> chestData;
    std::vector<IapTransactionData> iapTransactions;

    int UndoAmount() { return undoAmount.Value(); }
    void SetUndoAmount(int v) { undoAmount.SetValue(v); }
    int HintAmount() { return hintAmount.Value(); }
    void SetHintAmount(int v) { hintAmount.SetValue(v); }
    int ShuffleAmount() { return shuffleAmount.Value(); }
    void SetShuffleAmount(int v) { shuffleAmount.SetValue(v); }
    Gameplays::Zorvik::GameplayData* GameplayData() const { return gameplayData.get(); }
    void SetGameplayData(std::shared_ptr<Gameplays::Zorvik::GameplayData> v) { gameplayData = std::move(v); }
    ::FinanceData* FinanceData() const { return financeData.get(); }
    void SetFinanceData(std::shared_ptr<::FinanceData> v) { financeData = std::move(v); }
    ::JigsawData* JigsawData() const { return jigsawData.get(); }
    void SetJigsawData(std::shared_ptr<::JigsawData> v) { jigsawData = std::move(v); }
    ::UnlimitedRewardsData* UnlimitedRewardsData() const { return unlimitedRewardsData.get(); }
    void SetUnlimitedRewardsData(std::shared_ptr<::UnlimitedRewardsData> v) {
        unlimitedRewardsData = std::move(v);
    }
    ::DailyChallengeData* DailyChallengeData() const { return dailyChallengeData.get(); }
    void SetDailyChallengeData(std::shared_ptr<::DailyChallengeData> v) { dailyChallengeData = std::move(v); }
    ::ThemeData* ThemeData() const { return themeData.get(); }
    void SetThemeData(std::shared_ptr<::ThemeData> v) { themeData = std::move(v); }
    ::ChestData* ChestData() const { return chestData.get(); }
    void SetChestData(std::shared_ptr<::ChestData> v) { chestData = std::move(v); }

    // The record held by the record manager; none before it is loaded.
    static GameCoreData* Instance();

    // The sub-record of the current player record, made and attached when absent. Without a player
    // record a loose one is made, so the feature still works for the run (nothing of it is saved).
    template <class T>
    static std::shared_ptr<T> TakeSubRecord(std::shared_ptr<T> GameCoreData::*member,
                                            bool* created = nullptr) {
        GameCoreData* core = Instance();
        std::shared_ptr<T> fresh;
        std::shared_ptr<T>& slot = core ? core->*member : fresh;
        if (created) *created = !slot;
        if (!slot) slot = std::make_shared<T>();
        return slot;
    }

    template <class Self, class F>
    static void Fields(Self& self, F&& field) {
        field("undoAmount", self.undoAmount);
        field("hintAmount", self.hintAmount);
        field("shuffleAmount", self.shuffleAmount);
        field("gameplayData", self.gameplayData);
        field("financeData", self.financeData);
        field("jigsawData", self.jigsawData);
        field("unlimitedRewardsData", self.unlimitedRewardsData);
        field("dailyChallengeData", self.dailyChallengeData);
        field("themeData", self.themeData);
        field("chestData", self.chestData);
        field("iapTransactions", self.iapTransactions, MyManager::DataSystem::OmitWhenEmpty{});
    }
};
