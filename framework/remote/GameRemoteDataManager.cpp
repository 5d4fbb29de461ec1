/*
 * Loads, saves and updates the remote record and the advertising rows. TStart awaits TLoadData,
 * which fills the record, builds the row table from the built-in list and picks the current row;
 * only then does SaveData start to work. Two flags keep loading and saving from overlapping, and
 * TSaveData refuses while either is up. Cloud overrides belong after TStart, because loading
 * installs a new record and TStart then sets level_show_rate itself.
 */
#include "framework/remote/GameRemoteDataManager.h"
#include "engine/core/JsonReader.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "framework/analytics/AnalyticsBridge.h"
#include "framework/data/DataUtilities.h"
#include "framework/settings/GameSettingData.h"

namespace MyManager::GameRemote {
using DataSystem::DataUtilities;
using DataSystem::JsonFieldReader;

GameRemoteDataManager::Record* GameRemoteDataManager::GameRemoteData() {
    GameRemoteDataManager* manager = Instance();
    return manager ? manager->gameRemoteData.get() : nullptr;
}

GameRemoteDataManager::Row* GameRemoteDataManager::GameRemoteAdConfig() {
    GameRemoteDataManager* manager = Instance();
    return manager ? manager->gameRemoteAdConfig.get() : nullptr;
}

void GameRemoteDataManager::LateAwake() {
    isSavingData_ = false;
    isLoadingData_ = false;
}

engine::Task<void> GameRemoteDataManager::TStart() {
    co_await TLoadData();
    isInitialized = true;
    // The record can still be null if TLoadData returned early because a save or load was running.
    // The list replaces whatever was loaded and reaches storage only with a later save.
    if (gameRemoteData)
        gameRemoteData->level_show_rate = std::vector<int32_t>{6, 10, 20, 40, 60, 90, 120, 150};
}

engine::Task<void> GameRemoteDataManager::TLoadData() {
    if (isLoadingData_ || isSavingData_) co_return;
    isLoadingData_ = true;
    auto remote = DataUtilities::LoadData<Record>(fileName);
    if (remote.IsCompleted() && remote.Data()) {
        gameRemoteData = remote.TakeData();
    } else {
        // TSaveData refuses while this flag is up, so it is lowered for the save and raised again
        // for the row part below.
        isLoadingData_ = false;
        gameRemoteData = std::make_unique<Record>();
        gameRemoteData->ResetData();
        co_await TSaveData();
        isLoadingData_ = true;
    }

    // The built-in rows are read at every start, so a change of user type finds its row offline.
    CreateNewGameRemoteAdConfig(txtAdConfig);
    // A saved row wins over the table's row for the same user type; the table is consulted only
    // when no saved row can be loaded.
    auto row = DataUtilities::LoadData<Row>(fileNameAdConfig);
    if (row.IsCompleted() && row.Data()) {
        gameRemoteAdConfig = row.TakeData();
    } else {
        isLoadingData_ = false;
        // Readers of the current row never find it empty.
        SelectRowForSavedUserType();
        co_await TSaveData();
    }
    isLoadingData_ = false;
}

void GameRemoteDataManager::SelectRowForSavedUserType() {
    // Without a settings record, user type 1 is assumed.
    int32_t type = GameSetting::GameSettingData::Instance() ? GameSetting::GameSettingData::Type_User() : 1;
    auto it = table_.find(type);
    gameRemoteAdConfig = it != table_.end() ? std::make_unique<Row>(it->second) : std::make_unique<Row>();
}

// Returns false both when a load or save is in progress and when a write fails. The row is not
// written if the record's write failed.
engine::Task<bool> GameRemoteDataManager::TSaveData() {
    if (isLoadingData_ || isSavingData_) co_return false;
    isSavingData_ = true;
    bool saved = DataUtilities::SaveData<Record>(fileName, gameRemoteData.get());
    // The row is chosen after the first save of a new remote record; nothing to write before then.
    if (saved && gameRemoteAdConfig)
        saved = DataUtilities::SaveData<Row>(fileNameAdConfig, gameRemoteAdConfig.get());
    isSavingData_ = false;
    co_return saved;
}

void GameRemoteDataManager::SaveData() {
    if (!isInitialized) return;
    TSaveData().Detach();
}

void GameRemoteDataManager::SwapGameRemoteTypeUser(int32_t type) {
    GameSetting::GameSettingData::SetType_User(type);
    Analytics::AnalyticsBridge::SetUserProperty("user_type", std::to_string(type));
    // For a type without a row the setting still changes, but the current row stays as it was. The
    // row is copied, so later table changes do not reach it.
    auto it = table_.find(type);
    if (it != table_.end()) gameRemoteAdConfig = std::make_unique<Row>(it->second);
}

void GameRemoteDataManager::OverrideExitingData(const std::string& rawData) {
    if (!gameRemoteData) {
        gameRemoteData = std::make_unique<Record>();
        gameRemoteData->ResetData();
    }
    auto json = engine::JsonReader::Parse<nlohmann::ordered_json>(rawData);
    if (json.is_discarded() || !json.is_object()) {
        engine::Log::Warning(kBadRemoteData);
        return;
    }
    JsonFieldReader r(json, JsonFieldReader::Mode::Lenient, fileName);
    // ReadRecord writes into the live record field by field, so the copy must be taken first for
    // KeepInRange to have values to go back to.
    const Record lastGood = *gameRemoteData;
    r.ReadRecord(*gameRemoteData);
    gameRemoteData->KeepInRange(lastGood);
}

void GameRemoteDataManager::OverrideExitingDataAds(const std::string& rawData) {
    CreateNewGameRemoteAdConfig(rawData);
}

bool GameRemoteDataManager::CreateNewGameRemoteAdConfig(const std::string& rawData) {
    auto json = engine::JsonReader::Parse<nlohmann::ordered_json>(rawData);
    if (json.is_discarded() || !json.is_array()) {
        engine::Log::Warning(kBadRowList);
        return false;
    }
    // Rows collect in a local map, and table_ is replaced only at the end. With ids 1, 2, 1 the
    // third emplace fails and the old table stays whole. The current row is not touched here; a
    // new list shows in it after the next SwapGameRemoteTypeUser.
    std::map<int32_t, Row> rows;
    for (const auto& item : json) {
        if (!item.is_object()) {
            engine::Log::Warning(kBadRowList);
            return false;
        }
        Row row;
        JsonFieldReader r(item, JsonFieldReader::Mode::Lenient, fileNameAdConfig, true);
        r.ReadRecord(row);
        // The same row of the list in use is the last good one; a new row falls back to its defaults.
        auto known = table_.find(row.id);
        row.KeepInRange(known != table_.end() ? known->second : Row());
        if (!rows.emplace(row.id, row).second) {
            engine::Log::Warning(std::string(kDuplicateRow) + std::to_string(row.id));
            return false;
        }
    }
    table_ = std::move(rows);
    return true;
}

}  // namespace MyManager::GameRemote
