/*
 * Loads, checks, saves and replaces the player record, which this manager owns and hands out as a
 * plain pointer. TStart loads the record, or makes and saves a default one, and only then opens
 * SaveData by setting isInitialized. An override puts a new record object in place of the old, so
 * pointers taken earlier must not be kept across it.
 */
#include "gamecore/GameCoreDataManager.h"
#include "engine/core/JsonReader.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "framework/data/DataUtilities.h"
#include "gamecore/GameCoreManager.h"

using MyManager::DataSystem::DataUtilities;
using MyManager::DataSystem::JsonFieldReader;

::GameCoreData* GameCoreDataManager::GameCoreData() {
    GameCoreDataManager* self = Instance();
    return self ? self->gameCoreData.get() : nullptr;
}

void GameCoreDataManager::LateAwake() {
    isSavingData = false;
    isLoadingData = false;
}

engine::Task<void> GameCoreDataManager::TStart() {
    co_await TLoadData();
    // Set after the load, since SaveData refuses until then; a save during start-up cannot write
    // over the file before it has been read.
    isInitialized = true;
}

engine::Task<void> GameCoreDataManager::TLoadData() {
    if (isLoadingData || isSavingData) co_return;
    isLoadingData = true;
    auto result = DataUtilities::LoadData<::GameCoreData>(fileName);
    if (result.IsCompleted() && result.Data()) {
        gameCoreData = result.TakeData();
        CheckBoosters();
    } else {
        isLoadingData = false;
        gameCoreData = MakeDefault();
        // Goes straight to DataUtilities, because on the first load SaveData would still refuse:
        // isInitialized is not yet set.
        DataUtilities::SaveData(fileName, *gameCoreData);
    }
    isLoadingData = false;
}

std::unique_ptr<::GameCoreData> GameCoreDataManager::MakeDefault() {
    auto record = std::make_unique<::GameCoreData>();
    record->undoAmount = kStartBoosters;
    record->hintAmount = kStartBoosters;
    record->shuffleAmount = kStartBoosters;
    return record;
}

void GameCoreDataManager::CheckBoosters() {
    struct Count {
        const char* name;
        MyManager::Security::SafeValue::SafeInt& value;
    };
    // Count holds references, so the repair lands in the record itself: a loaded hintAmount of -3
    // becomes 0.
    for (Count count :
         {Count{"undoAmount", gameCoreData->undoAmount}, Count{"hintAmount", gameCoreData->hintAmount},
          Count{"shuffleAmount", gameCoreData->shuffleAmount}}) {
        if (count.value.Value() >= 0) continue;
        engine::Log::Warning(std::string(kLogNegativeBoosters) + count.name);
        count.value.SetValue(0);
    }
}

bool GameCoreDataManager::SaveData() {
    if (!isInitialized || isLoadingData || isSavingData) return false;
    isSavingData = true;
    if (!gameCoreData) {
        engine::Log::Error(kLogDataNull);
        isSavingData = false;
        return false;
    }
    bool saved = DataUtilities::SaveData(fileName, *gameCoreData);
    isSavingData = false;
    return saved;
}

bool GameCoreDataManager::SaveDataNow() {
    if (!SaveData()) return false;
    // What was saved just before it (the settings of the same purchase) lands too.
    DataUtilities::Flush();
    return DataUtilities::Flush(fileName);
}

void GameCoreDataManager::OverrideExitingData(const std::string& rawData) {
    if (!gameCoreData) gameCoreData = MakeDefault();
    try {
        auto json = engine::JsonReader::ParseOrThrow<JsonFieldReader::Json>(rawData);
        JsonFieldReader reader(json, JsonFieldReader::Mode::Strict, fileName);
        if (!reader.valid()) return;
        // Read into a copy first, so a text that fails half-way changes nothing.
        auto copy = DataUtilities::FromJsonText<::GameCoreData>(DataUtilities::ToJsonText(*gameCoreData));
        // The copy is made through JSON text because copying the object would share its shared_ptr
        // sub-records, and this read would then change the live ones.
        reader.ReadRecord(*copy);
        gameCoreData = std::move(copy);
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string(kLogOverrideUnreadable) + e.what());
        return;
    }
    RestartFeatureManagers();
}

void GameCoreDataManager::OverrideExitingData(std::unique_ptr<::GameCoreData> record) {
    if (!record) return;
    gameCoreData = std::move(record);
    engine::Log::Warning(kLogReplaceData);
    RestartFeatureManagers();
}

// Feature managers share sub-records with the record, so after a replacement they must take the
// new ones; changes to the old ones would no longer be saved.
void GameCoreDataManager::RestartFeatureManagers() {
    GameCoreManager* core = GameCoreManager::Instance();
    if (core && core->IsInitialized()) core->LateStart();
}
