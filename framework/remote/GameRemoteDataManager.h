#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Task.h"
#include "framework/core/SingletonAbstract.h"
#include "framework/remote/GameRemoteAdConfig.h"
#include "framework/remote/GameRemoteData.h"

namespace MyManager::GameRemote {

// Owns the remote record, the table of advertising rows by user type and the current row; loads
// and saves them and switches the row when the user type changes.
class GameRemoteDataManager : public SingletonAbstract<GameRemoteDataManager> {
  public:
    using Record = GameRemote::GameRemoteData;
    using Row = GameRemote::GameRemoteAdConfig;
    static constexpr const char* fileName = "GameRemoteData";
    static constexpr const char* fileNameAdConfig = "GameRemoteAdConfig";

    // The built-in row list (a JSON array of rows), set as an editor would.
    std::string txtAdConfig;

    static Record* GameRemoteData();
    static Row* GameRemoteAdConfig();

    engine::Task<void> TStart();
    engine::Task<void> TLoadData();
    engine::Task<bool> TSaveData();
    void SaveData();

    void SwapGameRemoteTypeUser(int32_t type);
    // Overwrites the fields named in the JSON object; values of the wrong type or range keep the
    // field's previous value (logged), and text that is not a JSON object changes nothing.
    void OverrideExitingData(const std::string& rawData);
    void OverrideExitingDataAds(const std::string& rawData);
    void ExportExitingData() {}
    void ExportExitingDataAd() {}

    const std::map<int32_t, Row>& dic_gameRemoteAdConfig() const { return table_; }
    bool isSavingData() const { return isSavingData_; }
    bool isLoadingData() const { return isLoadingData_; }

    void LateStart() override {}

    static constexpr const char* kBadRemoteData = "Remote data ignored (not a JSON object)";
    static constexpr const char* kBadRowList = "Ad config list ignored (not a JSON array of rows)";
    static constexpr const char* kDuplicateRow = "Ad config list ignored (row id twice): ";

  protected:
    void LateAwake() override;

  private:
    friend class GameRemoteManager;
    // Replaces the table only when the whole list is good; true when it did.
    bool CreateNewGameRemoteAdConfig(const std::string& rawData);
    // The row of the settings record's user type, else a row of construction values.
    void SelectRowForSavedUserType();

    bool isSavingData_ = false;
    bool isLoadingData_ = false;
    std::unique_ptr<Record> gameRemoteData;
    std::unique_ptr<Row> gameRemoteAdConfig;
    std::map<int32_t, Row> table_;
};

}  // namespace MyManager::GameRemote
