#pragma once

#include <memory>
#include <string>

#include "engine/core/Task.h"
#include "framework/core/SingletonAbstract.h"
#include "gamecore/GameCoreData.h"

// Loads the player record when the main scene starts (or makes and saves a default one) and saves
// it on request.
class GameCoreDataManager : public SingletonAbstract<GameCoreDataManager> {
  public:
    static constexpr const char* fileName = "GameCoreData";
    // Boosters of a new player.
    static constexpr int kStartBoosters = 3;

    // The record of the registered manager; none before it is loaded.
    static ::GameCoreData* GameCoreData();

    void LateStart() override {}

    // Loads the record, then marks the manager initialised.
    engine::Task<void> TStart();
    engine::Task<void> TLoadData();
    // Takes the record as it is now and hands it to the writer thread; false when refused or
    // failed. A write that fails later is reported on the main thread.
    bool SaveData();
    // As SaveData, and waits until the record and every save handed over before it are on disk:
    // for what must be kept before anyone outside hears of it (a purchase). False when the record
    // did not reach the disk.
    bool SaveDataNow();
    // Overwrites the fields of the current record from a JSON text (a default record first when there
    // is none). Unreadable text leaves the record as it was.
    void OverrideExitingData(const std::string& rawData);
    // Makes the given record the current one.
    void OverrideExitingData(std::unique_ptr<::GameCoreData> gameCoreData);

    bool IsSavingData() const { return isSavingData; }
    bool IsLoadingData() const { return isLoadingData; }

    static constexpr const char* kLogReplaceData = "Replace Data";
    static constexpr const char* kLogDataNull = "gameCoreData == null";
    static constexpr const char* kLogOverrideUnreadable = "GameCoreData: override text unreadable: ";
    static constexpr const char* kLogNegativeBoosters = "GameCoreData: negative booster count reset to 0: ";

  protected:
    void LateAwake() override;

  private:
    static std::unique_ptr<::GameCoreData> MakeDefault();
    // Damaged counts never reach the game as negative numbers.
    void CheckBoosters();
    // Feature managers hold the sub-records of the record they started with; a replaced record is
    // handed to them again so their changes are saved.
    void RestartFeatureManagers();

    bool isSavingData = false;
    bool isLoadingData = false;
    std::unique_ptr<::GameCoreData> gameCoreData;
};
