/*
 * Checks the life of the saved player record: creation, saving, loading, repair and override.
 * GameCoreDataManager keeps the record in a compressed JSON file and a Base64 backup in
 * PlayerPrefs, and the feature managers hang their sub-records on it during LateStart. Most tests
 * start the core, change the record, save it, then call Restart and look at what came back. The
 * saved form is checked as well as the loaded values, since the key names and their order are part
 * of what must stay stable.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GameCoreTestScene.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "framework/app/GameManager.h"
#include "framework/data/DataUtilities.h"
#include "framework/security/cipher/Base64.h"
#include "framework/security/cipher/DeflateCompression.h"
#include "gamecore/GameCoreData.h"

using MyManager::DataSystem::DataUtilities;
using MyManager::Gameplay::GameplayLevelData;
using MyManager::Gameplay::GameplayLevelStatus;
using MyManager::Security::Cipher::Base64;
using MyManager::Security::Cipher::DeflateCompression;

namespace {
class PlayerRecordTest : public GameCoreTest {
  protected:
    std::string FilePath() { return dataDir + "/GameCoreData.data"; }
    // Key of the second copy in PlayerPrefs, stored apart from the file so that damage to one
    // leaves the other readable.
    std::string BackupKey() { return "GameCoreData.backup"; }
    // The JSON text the file holds.
    nlohmann::ordered_json SavedJson() {
        // The save may still be waiting to be written, so it is flushed before the file is read.
        DataUtilities::Flush();
        std::string bytes = engine::Files::ReadAll(FilePath()).value_or("");
        // The ordered variant keeps the keys as they stand in the file; plain nlohmann::json would
        // sort them and the order checks would mean nothing.
        return nlohmann::ordered_json::parse(DeflateCompression::InflateBytes(bytes));
    }
    // Drops the scene and brings a fresh one up over the same data folder.
    void Restart() {
        // Destroyed before the new world is made, so that two sets of managers never exist side by
        // side.
        world.reset();
        world = std::make_unique<engine::World>();
        StartCore();
    }
    static std::vector<std::string> Keys(const nlohmann::ordered_json& object) {
        std::vector<std::string> keys;
        for (auto it = object.begin(); it != object.end(); ++it)
            keys.push_back(it.key());
        return keys;
    }

    // Gives every field of the record a value of its own.
    void FillEveryField() {
        // Needs a started core, as the sub-records below are dereferenced without a check. Most
        // values differ from their neighbours, so two fields swapped in saving or loading would
        // show up.
        GameCoreData& core = Core();
        core.SetUndoAmount(4);
        core.SetHintAmount(5);
        core.SetShuffleAmount(6);
        core.iapTransactions = {{"LOCAL.7", "coin.pack1"}};
        // Built by hand here, whereas the other sub-records filled below are already there once
        // the core has started.
        auto gameplay = std::make_shared<Gameplays::Zorvik::GameplayData>();
        gameplay->LevelIndex(12);
        gameplay->HighestLevelIndex(14);
        gameplay->fakeLevelIndex = 13;
        gameplay->isCompletedAllLevel = true;
        gameplay->isNewGameplay = false;
        // Only the middle one of three levels is filled in, so an entry lost or shifted by one
        // place would be noticed.
        gameplay->gameplayLevelDatas.resize(3);
        gameplay->gameplayLevelDatas[1].status = GameplayLevelStatus::Completed;
        gameplay->gameplayLevelDatas[1].star = 2;
        // 87.5 can be held exactly by a float, so writing it as text and reading it back loses
        // nothing.
        gameplay->gameplayLevelDatas[1].percent = 87.5f;
        gameplay->gameplayLevelDatas[1].playTimeCount = 7;
        gameplay->gameplayLevelDatas[1].winTimeCount = 3;
        gameplay->winTimeCount = 11;
        gameplay->loseTimeCount = 9;
        core.gameplayData = gameplay;
        // Balances go in through the API, while most other fields are set straight on the record.
        GameCoreAPI::IncreaseFinance(FinanceType::Coin, 321);
        GameCoreAPI::IncreaseFinance(FinanceType::Star, 8);
        core.jigsawData->totalPictureUnlock = 2;
        core.jigsawData->totalFragmentUnlockCount = 10;
        core.jigsawData->currentPictureIndex = 1;
        core.jigsawData->currentFragmentIndex = 9;
        core.jigsawData->selectPictureIndex = 1;
        // The one negative value, so the round trip covers a sign too.
        core.jigsawData->selectFragmentIndex = -1;
        core.unlimitedRewardsData->SetTotalAdsCount(17);
        core.unlimitedRewardsData->SetLongAdsCount(12);
        core.unlimitedRewardsData->longRewardsStatus = {true, false, false, false, false};
        core.dailyChallengeData->isUnlock = true;
        core.themeData->isUnlock = true;
        core.themeData->themeBGData->currentTheme = 3;
        core.themeData->themeBGData->selectedTheme = 4;
        core.themeData->themeBGData->totalAdsCount = 2;
        core.themeData->themeBGData->themeTypeElementDatas = {{true, 0}, {false, 1}};
        core.themeData->themeIconData->themeTypeElementDatas = {{true, 2}};
        core.chestData->levelChest_Amount = 3;
        core.chestData->levelChest_OpenCount = 5;
    }
};
}  // namespace

TEST_F(PlayerRecordTest, FirstRunMakesThreeOfEachBoosterNoSubRecordsAndSavesAtOnce) {
    // Stops short of LateStart on purpose: at this point the record is loaded but the feature
    // managers have not yet added their parts.
    BuildManagers();
    LoadRecord();
    EXPECT_TRUE(dataManager->IsInitialized());
    GameCoreData& core = Core();
    EXPECT_EQ(core.UndoAmount(), 3);
    EXPECT_EQ(core.HintAmount(), 3);
    EXPECT_EQ(core.ShuffleAmount(), 3);
    EXPECT_EQ(core.gameplayData, nullptr);
    EXPECT_EQ(core.financeData, nullptr);
    EXPECT_EQ(core.chestData, nullptr);
    // No save was asked for, so the file found after this flush comes from loading alone.
    DataUtilities::Flush();
    ASSERT_TRUE(engine::Files::Exists(FilePath()));
    EXPECT_TRUE(engine::PlayerPrefs::HasKey(BackupKey()));
    // Sub-records that are null and the empty transaction list are left out of the file, not
    // written as null or as an empty array.
    EXPECT_EQ(Keys(SavedJson()), (std::vector<std::string>{"undoAmount", "hintAmount", "shuffleAmount"}));

    // From here the managers create their missing sub-records, all on the same record that core
    // refers to.
    coreManager->LateStart();
    EXPECT_TRUE(coreManager->IsInitialized());
    EXPECT_NE(core.financeData, nullptr);
    EXPECT_NE(core.jigsawData, nullptr);
    EXPECT_NE(core.unlimitedRewardsData, nullptr);
    EXPECT_NE(core.dailyChallengeData, nullptr);
    EXPECT_NE(core.themeData, nullptr);
    EXPECT_NE(core.chestData, nullptr);
    for (FinanceType type : {FinanceType::Coin, FinanceType::Star})
        EXPECT_EQ(finance->GetFinanceElement(type)->Value(), 0);
}

TEST_F(PlayerRecordTest, EveryFieldRoundTripsThroughTheFileInTheSavedKeyOrder) {
    StartCore();
    FillEveryField();
    ASSERT_TRUE(dataManager->SaveData());

    nlohmann::ordered_json json = SavedJson();
    // A field added to the record has to be added here at its place in the saved order.
    EXPECT_EQ(Keys(json),
              (std::vector<std::string>{"undoAmount", "hintAmount", "shuffleAmount", "gameplayData",
                                        "financeData", "jigsawData", "unlimitedRewardsData",
                                        "dailyChallengeData", "themeData", "chestData", "iapTransactions"}));
    EXPECT_EQ(Keys(json["iapTransactions"][0]), (std::vector<std::string>{"transactionId", "productId"}));
    // A booster count is stored as an object with its masking fields, not as a bare number.
    EXPECT_EQ(Keys(json["undoAmount"]),
              (std::vector<std::string>{"isInitialized", "value", "value_Encode", "value_Key"}));
    EXPECT_EQ(
        Keys(json["gameplayData"]),
        (std::vector<std::string>{"levelIndex", "highestLevelIndex", "fakeLevelIndex", "isCompletedAllLevel",
                                  "isNewGameplay", "gameplayLevelDatas", "winTimeCount", "loseTimeCount"}));
    EXPECT_EQ(Keys(json["gameplayData"]["gameplayLevelDatas"][1]),
              (std::vector<std::string>{"status", "star", "percent", "playTimeCount", "winTimeCount"}));
    EXPECT_EQ(Keys(json["financeData"]), (std::vector<std::string>{"version", "coin", "gold", "gem", "ruby",
                                                                   "dinamond", "cash", "star"}));
    EXPECT_EQ(Keys(json["financeData"]["coin"]),
              (std::vector<std::string>{"isInitialized", "type", "value", "displayValue"}));
    // The currency is saved as its enum number, so reordering FinanceType would make old files
    // name the wrong currency.
    EXPECT_EQ(json["financeData"]["star"]["type"], 6);
    EXPECT_EQ(
        Keys(json["jigsawData"]),
        (std::vector<std::string>{"totalPictureUnlock", "totalFragmentUnlockCount", "currentPictureIndex",
                                  "currentFragmentIndex", "selectPictureIndex", "selectFragmentIndex"}));
    EXPECT_EQ(Keys(json["unlimitedRewardsData"]),
              (std::vector<std::string>{"totalAdsCount", "longAdsCount", "longRewardsStatus"}));
    EXPECT_EQ(Keys(json["themeData"]),
              (std::vector<std::string>{"isUnlock", "themeBGData", "themeIconData"}));
    EXPECT_EQ(Keys(json["themeData"]["themeBGData"]),
              (std::vector<std::string>{"currentTheme", "selectedTheme", "totalAdsCount",
                                        "themeTypeElementDatas"}));
    EXPECT_EQ(Keys(json["themeData"]["themeBGData"]["themeTypeElementDatas"][0]),
              (std::vector<std::string>{"isUnlock", "adsCount"}));
    EXPECT_EQ(Keys(json["chestData"]),
              (std::vector<std::string>{"levelChest_Amount", "levelChest_OpenCount"}));

    // Everything below is read from disk by a new set of managers. The core reference is taken
    // after this call because the earlier record is gone.
    Restart();
    GameCoreData& core = Core();
    EXPECT_EQ(core.UndoAmount(), 4);
    EXPECT_EQ(core.HintAmount(), 5);
    EXPECT_EQ(core.ShuffleAmount(), 6);
    ASSERT_EQ(core.iapTransactions.size(), 1u);
    EXPECT_EQ(core.iapTransactions[0].transactionId, "LOCAL.7");
    EXPECT_EQ(core.iapTransactions[0].productId, "coin.pack1");
    ASSERT_NE(core.gameplayData, nullptr);
    EXPECT_EQ(core.gameplayData->LevelIndex(), 12);
    EXPECT_EQ(core.gameplayData->HighestLevelIndex(), 14);
    EXPECT_EQ(core.gameplayData->fakeLevelIndex, 13);
    EXPECT_TRUE(core.gameplayData->isCompletedAllLevel);
    EXPECT_FALSE(core.gameplayData->isNewGameplay);
    ASSERT_EQ(core.gameplayData->gameplayLevelDatas.size(), 3u);
    const GameplayLevelData& level = core.gameplayData->gameplayLevelDatas[1];
    EXPECT_EQ(level.status, GameplayLevelStatus::Completed);
    EXPECT_EQ(level.star, 2);
    EXPECT_FLOAT_EQ(level.percent, 87.5f);
    EXPECT_EQ(level.playTimeCount, 7);
    EXPECT_EQ(level.winTimeCount, 3);
    EXPECT_EQ(core.gameplayData->winTimeCount, 11);
    EXPECT_EQ(core.gameplayData->loseTimeCount, 9);
    EXPECT_EQ(Coins(), 321);
    EXPECT_EQ(finance->GetFinanceElement(FinanceType::Star)->Value(), 8);
    EXPECT_EQ(core.jigsawData->totalPictureUnlock, 2);
    EXPECT_EQ(core.jigsawData->totalFragmentUnlockCount, 10);
    EXPECT_EQ(core.jigsawData->currentFragmentIndex, 9);
    EXPECT_EQ(core.jigsawData->selectFragmentIndex, -1);
    EXPECT_EQ(core.unlimitedRewardsData->TotalAdsCount(), 17);
    EXPECT_EQ(core.unlimitedRewardsData->LongAdsCount(), 12);
    EXPECT_EQ(core.unlimitedRewardsData->longRewardsStatus,
              (std::vector<bool>{true, false, false, false, false}));
    EXPECT_TRUE(core.dailyChallengeData->isUnlock);
    EXPECT_TRUE(core.themeData->isUnlock);
    EXPECT_EQ(core.themeData->themeBGData->currentTheme, 3);
    EXPECT_EQ(core.themeData->themeBGData->selectedTheme, 4);
    EXPECT_EQ(core.themeData->themeBGData->totalAdsCount, 2);
    // The size is asserted before the elements are indexed, so a short list ends the test instead
    // of reading past its end.
    ASSERT_EQ(core.themeData->themeBGData->themeTypeElementDatas.size(), 2u);
    EXPECT_EQ(core.themeData->themeBGData->themeTypeElementDatas[1].adsCount, 1);
    EXPECT_FALSE(core.themeData->themeBGData->themeTypeElementDatas[1].isUnlock);
    ASSERT_EQ(core.themeData->themeIconData->themeTypeElementDatas.size(), 1u);
    EXPECT_EQ(core.themeData->themeIconData->themeTypeElementDatas[0].adsCount, 2);
    EXPECT_EQ(core.chestData->levelChest_Amount, 3);
    EXPECT_EQ(core.chestData->levelChest_OpenCount, 5);
}

TEST_F(PlayerRecordTest, DamagedFileFallsBackToTheBackup) {
    StartCore();
    GameCoreAPI::IncreaseFinance(FinanceType::Coin, 77);
    // The save has to be finished before the file is overwritten, or it could replace the damaged
    // bytes again.
    ASSERT_TRUE(dataManager->SaveDataNow());
    // These bytes can't be inflated, so loading fails at the first step. The backup is untouched
    // and still holds the 77 coins.
    ASSERT_TRUE(engine::Files::WriteAtomic(FilePath(), std::string("\x13\x37 not deflate at all", 21)));

    Restart();
    EXPECT_EQ(Coins(), 77);
}

TEST_F(PlayerRecordTest, DamagedFileAndBackupGiveADefaultRecordThatIsSaved) {
    StartCore();
    GameCoreAPI::IncreaseFinance(FinanceType::Coin, 77);
    ASSERT_TRUE(dataManager->SaveDataNow());
    // A record of the wrong shape inside a valid stream, and a backup that is not Base64.
    ASSERT_TRUE(engine::Files::WriteAtomic(FilePath(),
                                           DeflateCompression::DeflateBytes("{\"undoAmount\":\"many\"}")));
    engine::PlayerPrefs::SetString(BackupKey(), "%%%");

    Restart();
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Core().UndoAmount(), 3);
    // Just the three boosters, although the managers have started by now: the default record was
    // saved during loading, before they added their parts.
    EXPECT_EQ(Keys(SavedJson()), (std::vector<std::string>{"undoAmount", "hintAmount", "shuffleAmount"}));
    auto reread = DataUtilities::LoadData<GameCoreData>("GameCoreData");
    // The new file must load normally, so the next start does not have to fall back again.
    EXPECT_TRUE(reread.IsCompleted());
}

TEST_F(PlayerRecordTest, OlderRecordWithoutASubRecordGetsItAndKeepsTheOthers) {
    StartCore();
    GameCoreAPI::IncreaseFinance(FinanceType::Coin, 40);
    Core().chestData->levelChest_Amount = 2;
    // Saving with a null themeData leaves its key out, which gives the same file as a record from
    // before that feature existed.
    Core().themeData.reset();
    ASSERT_TRUE(dataManager->SaveData());
    EXPECT_FALSE(SavedJson().contains("themeData"));

    Restart();
    EXPECT_EQ(Coins(), 40);
    EXPECT_EQ(Core().chestData->levelChest_Amount, 2);
    // The missing part is created at startup, together with its inner background data, while the
    // 40 coins and the 2 chests come from the file.
    ASSERT_NE(Core().themeData, nullptr);
    EXPECT_NE(Core().themeData->themeBGData, nullptr);
}

TEST_F(PlayerRecordTest, NegativeSavedBoosterCountsAreResetToZero) {
    StartCore();
    // The setter accepts a negative count; it is put right at the next load, not here.
    Core().SetHintAmount(-5);
    ASSERT_TRUE(dataManager->SaveData());
    engine::LogCapture log;

    Restart();
    EXPECT_EQ(Core().HintAmount(), 0);
    EXPECT_EQ(Core().UndoAmount(), 3);
    // The warning ends with the names of the repaired fields. Only hintAmount was negative, so it
    // stands alone after the fixed text.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             std::string(GameCoreDataManager::kLogNegativeBoosters) + "hintAmount"));
}

TEST_F(PlayerRecordTest, SavesAreRefusedBeforeTheRecordIsLoaded) {
    // The managers exist and have run a frame, but LoadRecord was not called. Saving now could put
    // an empty record over the player's stored one, so both the event and the direct call must
    // write nothing.
    BuildManagers();
    Frames(1);
    GameManager::OnSaveGameDatas.Invoke();
    EXPECT_FALSE(dataManager->SaveData());
    DataUtilities::Flush();
    EXPECT_FALSE(engine::Files::Exists(FilePath()));
}

TEST_F(PlayerRecordTest, SaveEventWritesTheCurrentRecord) {
    StartCore();
    GameCoreAPI::IncreaseItem(ItemType::Undo, 2);
    GameManager::OnSaveGameDatas.Invoke();
    // Loaded with no Flush in between, so LoadData itself has to see the save that was just made.
    // The count is 3 + 2 = 5.
    auto saved = DataUtilities::LoadData<GameCoreData>("GameCoreData");
    ASSERT_TRUE(saved.IsCompleted());
    EXPECT_EQ(saved.Data()->UndoAmount(), 5);
    // The backup holds exactly the file's bytes.
    EXPECT_EQ(engine::PlayerPrefs::GetString(BackupKey()),
              Base64::Encode(engine::Files::ReadAll(FilePath()).value_or("")));
}

TEST_F(PlayerRecordTest, OverrideFromTextChangesTheNamedFieldsAndManagersFollow) {
    StartCore();
    GameCoreAPI::IncreaseFinance(FinanceType::Coin, 10);
    Core().chestData->levelChest_OpenCount = 4;
    // The two raw strings join into one JSON text. It names undoAmount and financeData only, so
    // the chest count of 4 must survive.
    dataManager->OverrideExitingData(
        R"({"undoAmount":{"isInitialized":true,"value":9,"value_Encode":65,"value_Key":2},)"
        R"("financeData":{"version":1,"coin":{"isInitialized":true,"type":0,"value":{"isInitialized":true,"value":0,"value_Encode":355,"value_Key":5},"displayValue":50}}})");
    EXPECT_EQ(Core().UndoAmount(), 9);
    EXPECT_EQ(Core().chestData->levelChest_OpenCount, 4);
    // The coin's plain value in the text is 0, yet the balance is 50: the balance is taken from
    // the encoded number and its key, not from that field.
    EXPECT_EQ(Coins(), 50);
    EXPECT_EQ(FinanceData::Instance(), Core().financeData.get());
    GameCoreAPI::IncreaseFinance(FinanceType::Coin, 1);
    // Shows that the manager now works on the new coin element. Had it kept the old one, the
    // record would still say 50.
    EXPECT_EQ(Core().financeData->coin->Value(), 51);
}

TEST_F(PlayerRecordTest, OverrideWithUnreadableTextKeepsTheRecord) {
    StartCore();
    engine::LogCapture log;
    // Three ways to fail: text that is no JSON, JSON that is not an object, and an object with a
    // field of the wrong type. Each is logged once, and the record keeps its count of 3.
    for (const char* text : {"not json", "[1,2]", R"({"undoAmount":"seven"})"}) {
        dataManager->OverrideExitingData(std::string(text));
        EXPECT_EQ(Core().UndoAmount(), 3) << text;
    }
    EXPECT_EQ(log.Count(GameCoreDataManager::kLogOverrideUnreadable), 3);
}

TEST_F(PlayerRecordTest, OverrideWithARecordReplacesItAndRestartsTheFeatureManagers) {
    StartCore();
    // A bare record without sub-records, so those found after the override must have been made by
    // the restarted feature managers.
    auto replacement = std::make_unique<GameCoreData>();
    replacement->SetShuffleAmount(8);
    engine::LogCapture log;
    // Ownership passes to the manager, so replacement is empty from here on and the result is read
    // through Core.
    dataManager->OverrideExitingData(std::move(replacement));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, GameCoreDataManager::kLogReplaceData));
    EXPECT_EQ(Core().ShuffleAmount(), 8);
    ASSERT_NE(Core().financeData, nullptr);
    // The global accessors must follow the new record; otherwise they would still point into the
    // one that was replaced.
    EXPECT_EQ(FinanceData::Instance(), Core().financeData.get());
    EXPECT_EQ(ChestData::Instance(), Core().chestData.get());

    // A null record is ignored and the current one stays. The typed empty pointer picks the
    // overload that takes a record instead of text.
    dataManager->OverrideExitingData(std::unique_ptr<GameCoreData>());
    EXPECT_EQ(Core().ShuffleAmount(), 8);
}
