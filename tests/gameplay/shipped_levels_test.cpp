/*
 * Builds each level of the two shipped sets on the real assets, with no player input, and checks
 * that the resulting board can be played. The fixture points the resource loader at the original
 * assets, and one shared helper walks a whole set, creating, checking and clearing one level at a
 * time. A last test takes every third level and compares the covering stored on each tile with
 * fresh physics queries.
 */
#include <algorithm>
#include <filesystem>
#include <map>

#include "GameplayFixture.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/scene2d/BoxCollider2D.h"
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
        // The preference must be set before the first CreateLevel. The folder only feeds the file
        // count and the messages, so mode and folder have to be passed as a matching pair.
        engine::PlayerPrefs::SetInt("GameplayNormal_LevelMode", levelMode);
        namespace fs = std::filesystem;
        int files = 0;
        // Each comparison adds 0 or 1, and subfolders are not entered.
        for (const auto& e : fs::directory_iterator(fs::path(originalAssets) / folder))
            files += e.path().extension() == ".json";
        // An exact match: adding or removing a level file means changing the count in the test
        // too.
        ASSERT_EQ(files, count) << folder;
        for (int index = 0; index < count; ++index) {
            // A fresh capture per level, so an error is reported against the level that logged it.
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
            // Tiles leave in threes, so a type with 7 tiles would strand one.
            for (auto [type, c] : types)
                ASSERT_EQ(c % 3, 0) << folder << " level " << index + 1 << " type " << type;
            ASSERT_GT(free, 0) << folder << " level " << index + 1;
            // Multiplying keeps the remainder visible: 91 tiles with 30 collects fails here, while
            // 91 / 3 would round down to 30 and pass.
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

// The covering relation is what the physics world's point queries at the four test points give,
// in the order they give it. With no drawing offset between layers the tiles still stand where
// they stood while the board was built, so the queries can be asked again afterwards.
TEST_F(ShippedLevelsTest, CoveringIsWhatTheColliderPointQueriesGive) {
    assets->layerOffset = {};
    for (int index = 0; index < 738; index += 3) {
        ASSERT_TRUE(main->CreateLevel(GameplayType::Normal, index, index));
        for (auto* t : level->tileScrs) {
            // Rebuilt from nothing for each tile, in query order: hits P, then P and Q, give [P,
            // Q].
            std::vector<engine::Vec3Int> expected;
            for (engine::Vec3 offset : {Gameplays::Zorvik::TileAssetController::raycastPos1,
                                        Gameplays::Zorvik::TileAssetController::raycastPos2,
                                        Gameplays::Zorvik::TileAssetController::raycastPos3,
                                        Gameplays::Zorvik::TileAssetController::raycastPos4})
                for (auto* hit : engine::Physics2D::OverlapPointAll((t->trans->position() + offset).xy(),
                                                                    level->raycast_LayerMask)) {
                    auto* below = hit->gameObject().GetComponent<Gameplays::Zorvik::TileScr>();
                    // Drops colliders without a tile, the tile itself and its layer or higher
                    // ones, and a tile already found from an earlier point.
                    if (below && below->tileId.z < t->tileId.z &&
                        std::find(expected.begin(), expected.end(), below->tileId) == expected.end())
                        expected.push_back(below->tileId);
                }
            // Vector equality compares order as well as content.
            ASSERT_EQ(t->bottomTileIds, expected) << "level " << index + 1 << " tile " << t->tileId.x << ","
                                                  << t->tileId.y << "," << t->tileId.z;
        }
        main->ClearLevel();
        Frames(1);
    }
}
