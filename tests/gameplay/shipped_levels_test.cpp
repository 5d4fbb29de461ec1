#include <filesystem>
#include <map>

#include "GameplayFixture.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "gameplay/board/LevelStruct.h"

using namespace gameplay_test;
using MyManager::Gameplay::GameplayType;

namespace {
class ShippedLevelsTest : public GameplayTest {
  protected:
    void SetUp() override {
        GameplayTest::SetUp();
        engine::Resources::SetAssetsDir(originalAssets);
    }
    // Builds every level of the set headless and checks the board it gives.
    void BuildAll(int levelMode, int count, const std::string& folder) {
        engine::PlayerPrefs::SetInt("GameplayNormal_LevelMode", levelMode);
        namespace fs = std::filesystem;
        int files = 0;
        for (const auto& e : fs::directory_iterator(fs::path(originalAssets) / folder))
            files += e.path().extension() == ".json";
        ASSERT_EQ(files, count) << folder;
        for (int index = 0; index < count; ++index) {
            engine::LogCapture log;
            ASSERT_TRUE(main->CreateLevel(GameplayType::Normal, index, index))
                << folder << " level " << index + 1;
            for (const auto& line : log.Lines())
                ASSERT_LT(line.level, engine::LogLevel::Error)
                    << folder << " level " << index + 1 << ": " << line.text;
            ASSERT_TRUE(level->levelStruct);
            const int n = level->levelStruct->TileCount();
            ASSERT_EQ(static_cast<int>(level->tileScrs.size()), n);
            std::map<int, int> types;
            int free = 0;
            for (auto* t : level->tileScrs) {
                ++types[t->tileTypeId];
                free += t->isSelectable;
            }
            for (auto [type, c] : types)
                ASSERT_EQ(c % 3, 0) << folder << " level " << index + 1 << " type " << type;
            ASSERT_GT(free, 0) << folder << " level " << index + 1;
            ASSERT_EQ(level->collectMaxCount * 3, n);
            main->ClearLevel();
            Frames(1);
        }
    }
};
}  // namespace

TEST_F(ShippedLevelsTest, EveryCurrentLevelBuilds) {
    BuildAll(1, 738, "Zorvik/levels 1New");
}

TEST_F(ShippedLevelsTest, EveryOlderLevelBuilds) {
    BuildAll(0, 587, "Zorvik/levels");
}
