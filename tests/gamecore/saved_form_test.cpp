// The saved form of every record file: files written by earlier builds load, and what is written
// back has the same keys, order and value types.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Files.h"
#include "framework/data/DataUtilities.h"
#include "framework/remote/GameRemoteAdConfig.h"
#include "framework/remote/GameRemoteData.h"
#include "framework/security/cipher/DeflateCompression.h"
#include "framework/settings/GameSettingData.h"
#include "gamecore/GameCoreData.h"
#include "gamecore/dailychallenge/MonthData.h"
#include "support/TestWorld.h"

using MyManager::DataSystem::DataUtilities;
using MyManager::Security::Cipher::DeflateCompression;

namespace {
// A record file as earlier builds wrote it: every key it holds today (names and misspellings as
// the files have them), each with a value no constructor gives.
std::string Fixture(const std::string& name) {
    auto text = engine::Files::ReadAll(std::string(ZORVIK_TEST_SOURCE_DIR) + "/gamecore/data/saved/" + name +
                                       ".json");
    return text ? nlohmann::ordered_json::parse(*text).dump() : std::string("(no fixture)");
}

struct SavedForm {
    const char* name;
    // Loads the record file `name` and gives its JSON text as this build writes it.
    std::function<std::string(const std::string&)> loadAndWrite;
};

template <class T>
std::string LoadAndWrite(const std::string& name) {
    auto result = DataUtilities::LoadData<T>(name);
    if (!result.IsCompleted() || !result.Data()) return "(not loaded)";
    return DataUtilities::ToJsonText(*result.Data());
}

class SavedFormTest : public WorldTest {};
}  // namespace

TEST_F(SavedFormTest, RecordFilesOfEarlierBuildsLoadAndAreWrittenBackUnchanged) {
    const SavedForm forms[] = {
        {"GameSettingData", LoadAndWrite<MyManager::GameSetting::GameSettingData>},
        {"GameRemoteData", LoadAndWrite<MyManager::GameRemote::GameRemoteData>},
        {"GameRemoteAdConfig", LoadAndWrite<MyManager::GameRemote::GameRemoteAdConfig>},
        {"GameCoreData", LoadAndWrite<GameCoreData>},
        {"DailyChallengeData_MonthData_2025-01", LoadAndWrite<MonthData>},
    };
    for (const SavedForm& form : forms) {
        SCOPED_TRACE(form.name);
        const std::string json = Fixture(form.name);
        // The file alone, with no backup or check beside it.
        ASSERT_TRUE(engine::Files::WriteAtomic(dataDir + "/" + form.name + ".data",
                                               DeflateCompression::DeflateBytes(json)));
        EXPECT_EQ(form.loadAndWrite(form.name), json);
    }
}
