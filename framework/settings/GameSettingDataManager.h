#pragma once

#include <memory>

#include "engine/core/Task.h"
#include "framework/core/SingletonAbstract.h"
#include "framework/settings/GameSettingData.h"

namespace MyManager::GameSetting {

// Owns the settings record: loads it at start-up (a default record is made and saved when none can
// be read) and saves it on request.
class GameSettingDataManager : public SingletonAbstract<GameSettingDataManager> {
  public:
    using Record = GameSetting::GameSettingData;
    static constexpr const char* fileName = "GameSettingData";

    // The registered manager's record, or nothing.
    static Record* GameSettingData();

    engine::Task<void> TStart();
    engine::Task<void> TLoadData();
    // False while this manager loads or saves, or when there is no record.
    engine::Task<bool> TSaveData();
    // Starts a save without waiting, once initialised.
    void SaveData();

    bool isSavingData() const { return isSavingData_; }
    bool isLoadingData() const { return isLoadingData_; }
    Record* record() const { return gameSettingData.get(); }

    void LateStart() override {}

    static constexpr const char* kRecordNull = "gameSettingData == null";
    static constexpr const char* kPlayerPrefix = "Player ";

  protected:
    void LateAwake() override;

  private:
    void ResetData();
    static std::string NewPlayerName();

    bool isSavingData_ = false;
    bool isLoadingData_ = false;
    std::unique_ptr<Record> gameSettingData;
};

}  // namespace MyManager::GameSetting
