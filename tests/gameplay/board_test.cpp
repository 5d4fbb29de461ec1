/*
 * Plays small levels written as JSON text and checks the board they produce: covering between
 * layers, the deal of types, jokers and mysteries, camera and tray placement, icons, and tile
 * reuse. Most tests build a text with LevelText, pass it to Play, and then read the tile lists
 * that level, assets and objects share through the fixture. Tests that need two boards call
 * ClearLevel between them or let the next level replace the last. A table of bad texts runs
 * through one parameterised test to show that a refused level leaves nothing behind, and a last
 * test parses the shipped levels.
 */
#include <algorithm>
#include <map>
#include <set>

#include "GameplayFixture.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "gameplay/board/LevelStruct.h"
#include "gameplay/effects/GameplayFeedback.h"

using namespace gameplay_test;
using engine::LogCapture;
using engine::Vec3;
using engine::Vec3Int;
using Gameplays::Zorvik::GameplayLevelController;
using Gameplays::Zorvik::LevelStruct;
using Gameplays::Zorvik::TileScr;

namespace {
// Adds board helpers to the gameplay fixture. They read the current level and scene objects when
// called, so a board must have been played before ExpectBoardInItsRoom or TypeCounts says anything
// useful.
class BoardTest : public GameplayTest {
  protected:
    // The theme becomes the folder part of each sprite path, so two icon sets of the same size can
    // be told apart by path: FakeIcons(2, "first") loads first/icon_0.png and first/icon_1.png.
    std::vector<engine::SpritePtr> FakeIcons(int n, const std::string& theme = "test") {
        std::vector<engine::SpritePtr> out;
        for (int i = 0; i < n; ++i)
            out.push_back(engine::Sprites::Load(theme + "/icon_" + std::to_string(i) + ".png"));
        return out;
    }
    // Turns a list of tile ids into a set, so that neither the order nor repeats in a tile's cover
    // list matter when two are compared. The set is ordered by x, then y, then z.
    std::set<Vec3Int, bool (*)(const Vec3Int&, const Vec3Int&)> IdSet(const std::vector<Vec3Int>& ids) {
        std::set<Vec3Int, bool (*)(const Vec3Int&, const Vec3Int&)> s([](const Vec3Int& a, const Vec3Int& b) {
            return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z);
        });
        s.insert(ids.begin(), ids.end());
        return s;
    }
    // Every tile's box lies below the top bar, above the tray and inside the side margins.
    void ExpectBoardInItsRoom() {
        const engine::Camera& cam = *objects.camera;
        const float o = cam.orthographicSize;
        // The orthographic size is half the view height, so 2 * o is the whole height, spread over
        // 1280 canvas units. At a size of 11.70 one canvas unit is about 0.0183 world units, and a
        // top inset of 230 takes about 4.2.
        const float unit = 2 * o / 1280;  // world units per canvas unit
        const engine::Vec3 c = cam.transform().position();
        auto* tray = assets->holderTrans->gameObject().GetComponent<engine::SpriteRenderer>();
        // The holder is scaled along with the camera, so its sprite height has to be multiplied by
        // the world scale before half of it is added to the centre.
        const float trayTop = assets->holderTrans->position().y +
                              tray->DrawSize().y * 0.5f * assets->holderTrans->lossyScale().y;
        const float top = c.y + o - panel.topInset * unit;
        // Half the view width is the half height times the 0.5625 aspect, less a margin of 16
        // canvas units. At a size of 11.70 that leaves about 6.58 - 0.29 = 6.29 on each side of
        // the camera.
        const float side = o * 0.5625f - 16 * unit;
        for (auto* t : level->tileScrs) {
            const engine::Vec3 p = t->tileBox_SpriteRenderer->transform().position();
            // Positions are box centres, so half the drawn size gives the edges. The 1e-3
            // allowances below absorb float rounding for a box that touches a limit exactly.
            const engine::Vec2 half = t->tileBox_SpriteRenderer->DrawSize() * 0.5f;
            EXPECT_LE(p.y + half.y, top + 1e-3f) << "tile " << t->numId << " reaches the top bar";
            EXPECT_GE(p.y - half.y, trayTop - 1e-3f) << "tile " << t->numId << " reaches the tray";
            EXPECT_LE(std::abs(p.x - c.x) + half.x, side + 1e-3f) << "tile " << t->numId << " at the edge";
        }
    }
    // Jokers carry type -1 and are counted under that key, so a board with jokers has one more
    // entry than it has plain types.
    std::map<int, int> TypeCounts() const {
        std::map<int, int> counts;
        for (auto* t : level->tileScrs)
            ++counts[t->tileTypeId];
        return counts;
    }
};
}  // namespace

// An upper layer one cell smaller each way sits half a tile off: each upper tile covers the four
// lower tiles around it, and only the upper tiles start free.
TEST_F(BoardTest, SmallerUpperLayerCoversTheFourTilesAroundEachUpperTile) {
    ASSERT_TRUE(Play(LevelText({{"1111", "1111", "1111"}, {"111", "111"}}, 3)));
    // 12 lower tiles and 6 upper ones make 18, which is a multiple of three as a level must be. In
    // a tile id x is the column, y the row and z the layer.
    ASSERT_EQ(level->tileScrs.size(), 18u);
    std::map<std::tuple<int, int, int>, TileScr*> byId;
    for (auto* t : level->tileScrs)
        byId[{t->tileId.x, t->tileId.y, t->tileId.z}] = t;
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) {
            // For the upper tile at column 2, row 1 the expected lower cells are (2,1), (3,1),
            // (2,2) and (3,2).
            TileScr* up = byId.at({c, r, 1});
            EXPECT_EQ(IdSet(up->bottomTileIds),
                      IdSet({{c, r, 0}, {c + 1, r, 0}, {c, r + 1, 0}, {c + 1, r + 1, 0}}))
                << "upper " << c << "," << r;
            EXPECT_TRUE(up->isSelectable);
            EXPECT_TRUE(up->topTileIds.empty());
        }
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) {
            // The same relation seen from below: a lower cell lies under the upper cells at its
            // own and the previous row and column, as far as they exist. The corner (0,0) has the
            // single cover (0,0), while (1,1) has four. No lower cell comes out with an empty
            // list, which is why only the 6 upper tiles are free.
            std::vector<Vec3Int> expected;
            for (int ur = r - 1; ur <= r; ++ur)
                for (int uc = c - 1; uc <= c; ++uc)
                    if (ur >= 0 && ur < 2 && uc >= 0 && uc < 3) expected.push_back({uc, ur, 1});
            TileScr* low = byId.at({c, r, 0});
            EXPECT_EQ(IdSet(low->topTileIds), IdSet(expected)) << "lower " << c << "," << r;
            EXPECT_FALSE(low->isSelectable);
        }
    EXPECT_EQ(FreeCount(), 6);
    // The size holds columns, rows and layers, each the largest found in the level.
    EXPECT_EQ(level->levelMaxSize, (Vec3Int{4, 3, 2}));
}

// Covering reaches past an empty layer; a layer of zeros still counts as a layer.
TEST_F(BoardTest, AnyLowerLayerCountsAndEmptyLayersAreSkipped) {
    // Layers 1 and 2 have no cells and layer 3 has only zeros, yet they keep their numbers: the
    // second row of tiles gets z 4 and the layer count is 5.
    const std::string text = R"({"Layers": [[[1,1,1]], [], [[]], [[0,0,0]], [[1,1,1]]], "UniqueTiles": 2})";
    ASSERT_TRUE(Play(text));
    ASSERT_EQ(level->tileScrs.size(), 6u);
    EXPECT_EQ(level->levelMaxSize.z, 5);
    for (auto* t : level->tileScrs) {
        if (t->tileId.z == 4) {
            // Both filled layers have the same shape, so each top tile lies exactly over one
            // bottom tile and the three layers between add nothing to its list.
            ASSERT_EQ(t->bottomTileIds.size(), 1u);
            EXPECT_EQ(t->bottomTileIds[0], (Vec3Int{t->tileId.x, 0, 0}));
            EXPECT_TRUE(t->isSelectable);
        } else {
            EXPECT_EQ(t->tileId.z, 0);
            EXPECT_FALSE(t->isSelectable);
        }
    }
}

TEST_F(BoardTest, CellsPastTheFirstRowAreIgnoredAndOnlyOneMakesATile) {
    // The first row sets the width to 3. The second row is cut to 1,2,1 and gives two tiles, the
    // third gives one, so the total is 3 + 2 + 1 = 6. Counting the cells past the width would give
    // 8.
    ASSERT_TRUE(Play(R"({"Layers": [[[1,1,1],[1,2,1,1,1],[-1,1,0]]], "UniqueTiles": 2})"));
    EXPECT_EQ(level->tileScrs.size(), 6u);
    EXPECT_EQ(level->levelMaxSize.x, 3);
}

TEST_F(BoardTest, EqualJokerCountsDealExactlyThatManyJokerTriples) {
    // With minimum and maximum equal the draw has one possible result: 2 triples, so 6 of the 12
    // tiles are jokers and 6 stay plain.
    ASSERT_TRUE(Play(LevelText({{"1111", "1111", "1111"}}, 3,
                               R"("JokersTriplesMinCountKey": 2, "JokersTriplesMaxCountKey": 2)")));
    EXPECT_EQ(level->tileScrs_Jokers.size(), 6u);
    for (auto* j : level->tileScrs_Jokers) {
        EXPECT_TRUE(j->isJoker);
        EXPECT_EQ(j->tileTypeId, -1);
    }
    // A type count that is not a multiple of three would leave tiles that can't be matched. The
    // joker entry, 6 tiles under type -1, passes the same check.
    for (auto [type, count] : TypeCounts())
        EXPECT_EQ(count % 3, 0) << "type " << type;
}

// The mystery picks draw with repetition, so the distinct count may fall short of the picks;
// at or above the tile count the picks are n - 1, so one tile always stays plain.
TEST_F(BoardTest, MysteryPicksAreCappedBelowTheTileCount) {
    // Three tiles with 5 picks asked for are capped at 2 picks. These may hit the same tile twice,
    // so one board shows 1 or 2 mysteries; the largest number over 30 seeds has to reach 2, which
    // shows that the cap is not lower.
    int most = 0;
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        // Fixed seeds make the draws the same on every run, so the maximum checked after the loop
        // does not depend on luck.
        engine::Random::InitState(seed);
        ASSERT_TRUE(Play(LevelText({{"111"}}, 1, R"("MysteryTilesMinCount": 5, "MysteryTilesMaxCount": 5)")));
        int mysteries = 0;
        for (auto* t : level->tileScrs)
            mysteries += t->isMystery;
        EXPECT_LE(mysteries, 2);
        most = std::max(most, mysteries);
        main->ClearLevel();
    }
    EXPECT_EQ(most, 2);
}

TEST_F(BoardTest, EqualMysteryCountsGiveThatManyPicks) {
    // Three picks among 12 tiles give between 1 and 3 distinct mysteries, depending on repeats.
    // The maximum over the seeds shows that all three picks are really made.
    int most = 0;
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        engine::Random::InitState(seed);
        ASSERT_TRUE(Play(LevelText({{"1111", "1111", "1111"}}, 4,
                                   R"("MysteryTilesMinCount": 3, "MysteryTilesMaxCount": 3)")));
        int mysteries = 0;
        for (auto* t : level->tileScrs)
            if (t->isMystery) {
                ++mysteries;
                // A mystery tile starts the level in its mystery state, not merely marked for it.
                EXPECT_TRUE(t->isMystering);
            }
        EXPECT_GE(mysteries, 1);
        EXPECT_LE(mysteries, 3);
        most = std::max(most, mysteries);
        main->ClearLevel();
    }
    EXPECT_EQ(most, 3);
}

TEST_F(BoardTest, UniqueTilesAboveTwentyFourDealOnlyTypesZeroToTwentyThree) {
    // Ten rows of nine are 90 tiles, or 30 triples, enough for a deal of 30 types if there were no
    // limit.
    std::vector<std::string> rows(10, "111111111");
    ASSERT_TRUE(Play(LevelText({rows}, 30)));
    auto counts = TypeCounts();
    ASSERT_EQ(counts.size(), 24u);
    // 30 triples cycle through 24 types: the first six types get two triples.
    for (auto [type, count] : counts) {
        EXPECT_GE(type, 0);
        EXPECT_LE(type, 23);
        EXPECT_EQ(count, type < 6 ? 6 : 3) << "type " << type;
    }
}

TEST_F(BoardTest, TwoUniqueTilesCycleTheTriples) {
    // 12 tiles are 4 triples, shared in turn by types 0 and 1, so each type gets 2 triples or 6
    // tiles. The number of triples to collect is 4 however few types there are.
    ASSERT_TRUE(Play(LevelText({{"1111", "1111", "1111"}}, 2)));
    auto counts = TypeCounts();
    EXPECT_EQ(counts, (std::map<int, int>{{0, 6}, {1, 6}}));
    EXPECT_EQ(level->collectMaxCount, 4);
}

TEST_F(BoardTest, CameraFitMatchesTheWorkedExample) {
    EXPECT_NEAR(GameplayLevelController::CameraFitSize(7, 8, 0.5625f, 10), 11.70f, 0.005f);
    std::vector<std::string> rows(8, "1111111");
    // The 8 rows of 7 are 56 tiles, which is not a multiple of three. The single tile on the
    // second layer brings the count to 57 and makes the layer count 2 without changing the width
    // or height.
    ASSERT_TRUE(Play(LevelText({rows, {"1"}}, 5)));
    EXPECT_EQ(level->levelMaxSize, (Vec3Int{7, 8, 2}));
    // At 11.70 the holder is expected at a height of about -4.68 with a scale of about 1.404.
    const float o = objects.camera->orthographicSize;
    EXPECT_NEAR(o, 11.70f, 0.005f);
    // The tray holder and the board follow the camera.
    EXPECT_NEAR(assets->holderTrans->position().y, o * -0.4f, 1e-3f);
    EXPECT_NEAR(assets->holderTrans->localScale().x, o * 0.12f, 1e-3f);
    ExpectBoardInItsRoom();
    EXPECT_TRUE(assets->holderTrans->gameObject().activeSelf());
}

// A board taller than the room the top bar leaves is shown smaller, and a wide one too.
TEST_F(BoardTest, ABigBoardIsFittedBetweenTheTopBarAndTheTray) {
    // The inset has to be set before the level is played, because the camera is fitted while the
    // board is being set up. ExpectBoardInItsRoom reads the same value.
    panel.topInset = 230;
    struct Case {
        int columns, rows, layers;
    };
    // The boards are filled completely, and each count is a multiple of three: 144, 351 and 90
    // tiles. The first two press on the height, the last on the width.
    for (const Case& k : {Case{9, 8, 2}, Case{9, 13, 3}, Case{15, 6, 1}}) {
        SCOPED_TRACE(std::to_string(k.columns) + "x" + std::to_string(k.rows));
        std::vector<std::vector<std::string>> layers(
            static_cast<size_t>(k.layers),
            std::vector<std::string>(static_cast<size_t>(k.rows),
                                     std::string(static_cast<size_t>(k.columns), '1')));
        ASSERT_TRUE(Play(LevelText(layers, 5)));
        // A larger orthographic size shows more of the world and so draws the board smaller. The
        // size must exceed the plain grid fit by more than 0.1, otherwise the room for the bar and
        // tray was not taken into account.
        EXPECT_GT(objects.camera->orthographicSize,
                  GameplayLevelController::CameraFitSize(k.columns, k.rows, 0.5625f, 10) + 0.1f);
        ExpectBoardInItsRoom();
    }
}

// Three tiles lying exactly on each other: each layer is drawn a little up and aside, so the
// lower boxes' edges show under the top one, each over its own shadow; the covering is the
// one the grid gives, and a picked tile leaves its shadow behind.
TEST_F(BoardTest, StackedTilesShowTheLowerTilesEdges) {
    ASSERT_TRUE(Play(LevelText({{"111"}, {"111"}, {"111"}}, 3)));
    std::map<std::tuple<int, int, int>, TileScr*> byId;
    for (auto* t : level->tileScrs)
        byId[{t->tileId.x, t->tileId.y, t->tileId.z}] = t;
    for (int c = 0; c < 3; ++c) {
        TileScr* bottom = byId.at({c, 0, 0});
        TileScr* middle = byId.at({c, 0, 1});
        TileScr* top = byId.at({c, 0, 2});
        // The cover list holds tiles from all layers below, not just the nearest. The top tile
        // therefore lists both the middle and the bottom one.
        EXPECT_EQ(IdSet(top->bottomTileIds), IdSet({{c, 0, 1}, {c, 0, 0}}));
        EXPECT_EQ(IdSet(middle->bottomTileIds), IdSet({{c, 0, 0}}));
        EXPECT_TRUE(top->isSelectable);
        EXPECT_FALSE(middle->isSelectable);
        EXPECT_FALSE(bottom->isSelectable);
        // Each neighbouring pair is checked by itself, so the shift has to grow with every layer:
        // up by at least 0.08 and towards smaller x by more than 0.02.
        for (auto [lower, upper] : {std::pair{bottom, middle}, std::pair{middle, top}}) {
            const Vec3 lo = lower->tileBox_SpriteRenderer->transform().position();
            const Vec3 up = upper->tileBox_SpriteRenderer->transform().position();
            EXPECT_GE(up.y - lo.y, 0.08f) << "the lower box's bottom edge is hidden";
            EXPECT_GT(lo.x - up.x, 0.02f) << "the lower box's side is hidden";
            // A smaller z is drawn in front. The order from the front is upper box, its shadow,
            // lower box; a shadow outside that range would hide its own box or vanish behind the
            // lower one.
            EXPECT_LT(up.z, lo.z);
            // the upper tile's shadow falls on the lower tile, under the upper box
            const engine::SpriteRenderer* shadow = upper->tileShadow_SpriteRenderer;
            ASSERT_NE(shadow, nullptr);
            EXPECT_TRUE(shadow->enabled());
            EXPECT_GT(shadow->transform().position().z, up.z);
            EXPECT_LT(shadow->transform().position().z, lo.z);
        }
    }
    TileScr* top = byId.at({0, 0, 2});
    controller->OnPointerDown(ScreenOf(top));
    controller->OnPointerUp();
    // The frames let the pick finish before the tile's state is read. With the top tile gone the
    // middle one has no cover left and becomes selectable.
    Frames(60);
    ASSERT_TRUE(top->isPickedup());
    EXPECT_FALSE(top->tileShadow_SpriteRenderer->enabled());
    EXPECT_TRUE(byId.at({0, 0, 1})->isSelectable);
}

TEST_F(BoardTest, CameraFitTakesHalfASecond) {
    // The level is created directly instead of through Play, because after Play the camera already
    // stands at its final size and the way there could not be seen. File number 1 belongs to level
    // index 0.
    WriteLevel(1, LevelText({std::vector<std::string>(8, "1111111"), {"1"}}, 5));
    const float before = objects.camera->orthographicSize;
    ASSERT_TRUE(main->CreateLevel(MyManager::Gameplay::GameplayType::Normal, 0, 0));
    Frames(16);
    const float mid = objects.camera->orthographicSize;
    EXPECT_GT(mid, before);
    // The bound lies just under the final 11.70, so a camera that jumps to its target at once
    // fails here. Sixteen more frames take it past the end of the movement.
    EXPECT_LT(mid, 11.69f);
    Frames(16);
    EXPECT_NEAR(objects.camera->orthographicSize, 11.70f, 0.005f);
}

// One bad level: the name labels the test and its messages, the text is the level itself, and the
// log is what must be reported. Name and log are plain pointers, so they have to point to literals
// or static constants.
struct Refusal {
    const char* name;
    std::string text;
    const char* log;
};

// GoogleTest finds this by its name and parameter type, so it must stay in the same namespace as
// Refusal. Without it the parameter would be printed as raw bytes.
void PrintTo(const Refusal& r, std::ostream* os) {
    *os << r.name;
}

// Every cell 1, UniqueTiles 1.
std::string Oversized(int layers, int rows, int columns) {
    // The row starts as brackets around 2 * columns - 1 commas, and the loop then puts a 1 at each
    // odd position: for 3 columns "[,,,,,]" becomes "[1,1,1]". There must be at least one column,
    // because the unsigned count would wrap at 0.
    std::string row = "[" + std::string(static_cast<size_t>(columns) * 2 - 1, ',') + "]";
    for (size_t i = 1; i < row.size(); i += 2)
        row[i] = '1';
    std::string layer = "[";
    // The separator goes before each row except the first, and before each layer in the same way
    // below, so the text stays valid JSON and the refusal comes from its size alone.
    for (int r = 0; r < rows; ++r)
        layer += (r ? "," : "") + row;
    layer += "]";
    std::string text = R"({"UniqueTiles": 1, "Layers": [)";
    for (int l = 0; l < layers; ++l)
        text += (l ? "," : "") + layer;
    return text + "]}";
}

// Joins the board helpers with a Refusal parameter, so each entry in the list below becomes a test
// of its own.
class BoardRefusalTest : public BoardTest, public ::testing::WithParamInterface<Refusal> {};

// A level that cannot be dealt is refused whole: logged, reported, nothing left on the board,
// nothing that could start. Daily-challenge texts go through the same checks.
TEST_P(BoardRefusalTest, IsLoggedReportedAndLeavesNoBoard) {
    const Refusal& r = GetParam();
    for (bool daily : {false, true}) {
        // A board from before must not survive a refused level either.
        ASSERT_TRUE(Play(LevelText({{"111"}}, 1), 5));
        // The capture starts after the good board is up, just before the refused level is created.
        LogCapture log;
        // A daily text is handed over directly, while a normal level is read from its file. The
        // comma operator makes sure the file is written before CreateLevel looks for it.
        bool created =
            daily
                ? main->CreateDailyChallengeLevel(
                      r.text, std::chrono::year_month_day{std::chrono::year{2024}, std::chrono::month{3},
                                                          std::chrono::day{7}})
                : (WriteLevel(1, r.text), main->CreateLevel(MyManager::Gameplay::GameplayType::Normal, 0, 0));
        EXPECT_FALSE(created) << r.name;
        EXPECT_TRUE(log.Contains(r.log)) << r.name << " daily=" << daily;
        EXPECT_TRUE(level->tileScrs.empty());
        EXPECT_TRUE(level->tileScrs_Pickedups.empty());
        // The whole pool is checked, not just the level's lists, because a tile of the earlier
        // board could stay visible after the lists were emptied.
        for (auto* t : assets->tileScrs)
            EXPECT_FALSE(t->Active());
        EXPECT_FALSE(assets->holderTrans->gameObject().activeSelf());
        EXPECT_FALSE(controller->gameObject().activeSelf());
        EXPECT_FALSE(controller->IsLevelCreated());
        EXPECT_FALSE(main->IsCreated());
        // Starting the game counts a play on a level that exists, so the unchanged count shows
        // that StartGame did nothing after the refusal.
        const int plays = core->gameplayData->gameplayLevelDatas[0].playTimeCount;
        controller->StartGame();
        EXPECT_EQ(core->gameplayData->gameplayLevelDatas[0].playTimeCount, plays);
        main->ClearLevel();
    }
}

// Each text breaks the rule it is named for and as far as possible keeps the others. TooManyTiles
// has 3 * 24 * 24 = 1728 tiles, a multiple of three, and TextTooLarge is a good level of three
// tiles followed by spaces. JokerDrawCanExceedTiles allows 1 to 3 joker triples for a single
// triple of tiles, so the largest possible draw decides, not the one made. The last argument names
// the tests, so names must be unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Levels, BoardRefusalTest,
    ::testing::Values(
        Refusal{"TilesNotTriples", LevelText({{"111", "100"}}, 2), LevelStruct::kLogNotMultipleOf3},
        Refusal{"UniqueTilesZero", LevelText({{"111"}}, 0), LevelStruct::kLogUniqueTiles},
        Refusal{"UniqueTilesNegative", LevelText({{"111"}}, -4), LevelStruct::kLogUniqueTiles},
        Refusal{"JokerRangeReversed",
                LevelText({{"111111"}}, 2, R"("JokersTriplesMinCountKey": 2, "JokersTriplesMaxCountKey": 1)"),
                LevelStruct::kLogJokerRange},
        Refusal{"MysteryRangeReversed",
                LevelText({{"111"}}, 1, R"("MysteryTilesMinCount": 2, "MysteryTilesMaxCount": 0)"),
                LevelStruct::kLogMysteryRange},
        Refusal{"MoreJokersThanTiles",
                LevelText({{"111"}}, 1, R"("JokersTriplesMinCountKey": 2, "JokersTriplesMaxCountKey": 2)"),
                LevelStruct::kLogTooManyJokers},
        Refusal{"JokerDrawCanExceedTiles",
                LevelText({{"111"}}, 1, R"("JokersTriplesMinCountKey": 1, "JokersTriplesMaxCountKey": 3)"),
                LevelStruct::kLogTooManyJokers},
        Refusal{"ShortRow", R"({"Layers": [[[1,1,1],[1,1]]], "UniqueTiles": 1})", LevelStruct::kLogShortRow},
        Refusal{"NoTiles", LevelText({{"000"}}, 1), LevelStruct::kLogNoTiles},
        Refusal{"NotJson", "{oops", GameplayLevelController::kLogNotALevel},
        Refusal{"LayersNotAList", R"({"Layers": "111", "UniqueTiles": 1})",
                GameplayLevelController::kLogNotALevel},
        Refusal{"CellNotANumber", R"({"Layers": [[[1,"1",1]]], "UniqueTiles": 1})",
                GameplayLevelController::kLogNotALevel},
        Refusal{"TimeNotANumber", R"({"Layers": [[[1,1,1]]], "UniqueTiles": 1, "LimitedTime": "60"})",
                GameplayLevelController::kLogNotALevel},
        // Beyond the bounds of any level: refused while reading, before a tile is laid out.
        Refusal{"RowThirtyThousandWide", Oversized(1, 1, 30000), LevelStruct::kLogTooManyColumns},
        Refusal{"TwoHundredLayers", Oversized(200, 3, 3), LevelStruct::kLogTooManyLayers},
        Refusal{"LayerOfFiftyRows", Oversized(1, 50, 3), LevelStruct::kLogTooManyRows},
        Refusal{"TooManyTiles", Oversized(3, 24, 24), LevelStruct::kLogTooManyTiles},
        Refusal{"NestedWithoutEnd", "{\"nextStage\":" + std::string(100000, '[') + "}",
                engine::JsonReader::kTooDeep},
        Refusal{"TextTooLarge", Oversized(1, 1, 3) + std::string(LevelStruct::kMaxTextBytes, ' '),
                engine::JsonReader::kTooLarge}),
    [](const auto& info) { return info.param.name; });

TEST_F(BoardTest, MissingLevelFileIsRefused) {
    LogCapture log;
    // Index 41 stands for Level 42, and the message must carry the full asset path so that the
    // absent file can be found.
    EXPECT_FALSE(main->CreateLevel(MyManager::Gameplay::GameplayType::Normal, 41, 41));
    EXPECT_TRUE(log.Contains(std::string(Gameplays::Zorvik::GameplayController::kLogLevelTextNotFound) +
                             "Zorvik/levels 1New/Level 42"));
    EXPECT_FALSE(controller->gameObject().activeSelf());
}

TEST_F(BoardTest, LevelModeNamesTimedAndHiddenLevels) {
    // The mode is put together from two independent settings. A time limit of 0 counts as no
    // limit, and a level that is both timed and hidden gets both words, time first.
    struct Case {
        const char* extra;
        const char* mode;
    } cases[] = {{R"("LimitedTime": 0)", "Normal"},
                 {R"("LimitedTime": 60)", "Time"},
                 {R"("IsAllUnknowTiles": true)", "Unknow"},
                 {R"("LimitedTime": 60, "IsAllUnknowTiles": true)", "Time_Unknow"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(Play(LevelText({{"111"}}, 1, c.extra)));
        EXPECT_EQ(level->GetLevelMode(), c.mode) << c.extra;
        main->ClearLevel();
    }
}

TEST_F(BoardTest, LevelPathsFollowTheLevelSetKey) {
    // Indexes start at 0 and file numbers at 1, so index 737 names Level 738.
    EXPECT_EQ(controller->GetLevelAssetDir(0), "Zorvik/levels 1New/Level 1");
    EXPECT_EQ(controller->GetLevelAssetDir(737), "Zorvik/levels 1New/Level 738");
    // The changed key takes effect at the next call on the same controller; 0 selects the other
    // folder.
    engine::PlayerPrefs::SetInt("GameplayNormal_LevelMode", 0);
    EXPECT_EQ(controller->GetLevelAssetDir(4), "Zorvik/levels/Level 5");
    EXPECT_EQ(controller->GetLevelAssetName(9), "Level 10");
}

TEST_F(BoardTest, ClearingReturnsEveryTileToThePool) {
    ASSERT_TRUE(Play(LevelText({{"1111", "1111", "1111"}, {"111", "111"}}, 3)));
    // The pool size is taken after the 18-tile board. The later board needs only 6 tiles, so any
    // growth would mean that cleared tiles were not reused.
    const size_t pool = assets->tileScrs.size();
    main->ClearLevel();
    for (auto* t : assets->tileScrs) {
        EXPECT_FALSE(t->Active());
        // The id must go back to its default as well, so that a pooled tile no longer carries a
        // cell of the old board.
        EXPECT_EQ(t->tileId, TileScr::tileIdDef);
    }
    EXPECT_EQ(level->levelMaxSize, (Vec3Int{0, 0, 0}));
    EXPECT_FALSE(assets->holderTrans->gameObject().activeSelf());
    // The next level reuses the pool instead of growing it.
    ASSERT_TRUE(Play(LevelText({{"111", "111"}}, 2)));
    EXPECT_EQ(assets->tileScrs.size(), pool);
}

// Pooled tiles that were cleared or still stood in the tray lie on the next board with their
// shadow, like new ones.
TEST_F(BoardTest, TilesBackFromTheTrayShowTheirShadowOnTheNextBoard) {
    ASSERT_TRUE(Play(LevelText({{"111111"}}, 2)));
    // With types 0,0,0,1,1,1 the first three taps complete a triple and the fourth leaves one tile
    // waiting in the tray. That gives both kinds of tile whose shadow was switched off by a pick:
    // collected and landed.
    ArrangeTypes({0, 0, 0, 1, 1, 1});
    for (size_t i : {0u, 1u, 2u, 3u})
        Tap(Tile(i));
    Frames(48 + 1 + 16);
    ASSERT_TRUE(Tile(0)->isCollected());
    ASSERT_TRUE(Tile(3)->IsLanded());
    main->ClearLevel();
    ASSERT_TRUE(Play(LevelText({{"111111"}}, 2)));
    for (auto* t : level->tileScrs) {
        ASSERT_NE(t->tileShadow_SpriteRenderer, nullptr);
        EXPECT_TRUE(t->tileShadow_SpriteRenderer->enabled()) << "tile " << t->numId;
    }
}

// A hidden tile that is free shows its icon at once; a covered one shows the hidden box until
// it becomes free, then its icon with the reveal effect.
TEST_F(BoardTest, HiddenTilesShowTheirIconWhenTheyBecomeFree) {
    // 24 icons cover types 0 to 23, so an icon that is not shown here is hidden on purpose and not
    // lacking.
    assets->SetupThemeIcon(FakeIcons(24));
    ASSERT_TRUE(
        Play(LevelText({{"1111", "1111", "1111"}, {"111", "111"}}, 3, R"("IsAllUnknowTiles": true)")));
    // The corner tile has only one cover, the upper tile with the same column and row, so a single
    // tap is enough to free it.
    TileScr* corner = nullptr;
    TileScr* over = nullptr;
    for (auto* t : level->tileScrs) {
        if (t->tileId == Vec3Int{0, 0, 0}) corner = t;
        if (t->tileId == Vec3Int{0, 0, 1}) over = t;
        if (t->tileId.z == 1) {
            EXPECT_EQ(t->tileBox_SpriteRenderer->sprite, assets->boxNormalSpr);
            EXPECT_TRUE(t->tileIcon_SpriteRenderer->enabled());
        } else {
            EXPECT_TRUE(t->isUnknow);
            EXPECT_EQ(t->tileBox_SpriteRenderer->sprite, assets->boxUnknow);
            EXPECT_FALSE(t->tileIcon_SpriteRenderer->enabled());
        }
    }
    ASSERT_TRUE(corner && over);
    auto* effects = objects.effects;
    // Counts the effect objects that are running now under the reveal effect's name; objects
    // waiting in the pool add 0.
    auto playing = [&] {
        int n = 0;
        for (auto& info : effects->effectObjInfos)
            if (info->effectName == "Unknow EffectObjInfo")
                for (auto* e : info->effectObjScrs)
                    n += e->isEffecting;
        return n;
    };
    // The upper tiles were free from the start, so they show their icons without any reveal
    // effect.
    EXPECT_EQ(playing(), 0);
    Tap(over);
    EXPECT_TRUE(corner->isSelectable);
    EXPECT_FALSE(corner->isUnknow);
    EXPECT_EQ(corner->tileBox_SpriteRenderer->sprite, assets->boxNormalSpr);
    EXPECT_TRUE(corner->tileIcon_SpriteRenderer->enabled());
    EXPECT_EQ(corner->tileIcon_SpriteRenderer->sprite,
              assets->themeIcons[static_cast<size_t>(corner->tileTypeId)]);
    // Exactly one effect plays: the tapped tile also covered (1,0), (0,1) and (1,1), but each of
    // those still lies under another upper tile.
    EXPECT_EQ(playing(), 1);
}

TEST_F(BoardTest, ATypeWithoutAnIconShowsAnEmptyFace) {
    // Two icons serve types 0 and 1. The nine tiles hold three types, so type 2 points past the
    // end of the list and must give an empty face, not a bad read.
    assets->SetupThemeIcon(FakeIcons(2));
    ASSERT_TRUE(Play(LevelText({{"111111111"}}, 3)));
    for (auto* t : level->tileScrs) {
        EXPECT_EQ(t->tileBox_SpriteRenderer->sprite, assets->boxNormalSpr);
        if (t->tileTypeId >= 2) {
            EXPECT_EQ(t->tileIcon_SpriteRenderer->sprite, nullptr);
            EXPECT_FALSE(t->tileIcon_SpriteRenderer->enabled());
        } else {
            EXPECT_NE(t->tileIcon_SpriteRenderer->sprite, nullptr);
        }
    }
}

TEST_F(BoardTest, ThemeChangeReskinsBoardAndTrayTilesAtOnce) {
    assets->SetupThemeIcon(FakeIcons(24, "first"));
    ASSERT_TRUE(Play(LevelText({{"111111"}}, 2)));
    // One tile is picked before the theme changes, so that the new icons have to reach it as well
    // as the tiles still lying on the board.
    Tap(Tile(0));
    assets->SetupThemeIcon(FakeIcons(24, "second"));
    for (auto* t : level->tileScrs)
        EXPECT_EQ(t->tileIcon_SpriteRenderer->sprite, assets->themeIcons[static_cast<size_t>(t->tileTypeId)]);
    // The loop above would also pass if the second setup had done nothing, since tiles and theme
    // would still agree on the first set. The path shows that the icons really changed.
    EXPECT_NE(assets->themeIcons[0]->path.find("second/"), std::string::npos);
}

TEST_F(BoardTest, JokersShowTheJokerIconAndMaterial) {
    ASSERT_TRUE(
        Play(LevelText({{"111111"}}, 1, R"("JokersTriplesMinCountKey": 1, "JokersTriplesMaxCountKey": 1)")));
    // Six tiles with one joker triple leave three plain tiles, so both branches are reached.
    // Materials are compared by address: tiles share the two owned by assets.
    for (auto* t : level->tileScrs) {
        if (t->isJoker) {
            EXPECT_EQ(t->tileIcon_SpriteRenderer->sprite, assets->iconJoker);
            EXPECT_EQ(t->iconMaterial, &assets->jokerMaterial);
        } else {
            EXPECT_EQ(t->iconMaterial, &assets->material);
        }
    }
}

TEST_F(BoardTest, SlotIndexOutsideTheMarkersFliesToTheLastMarker) {
    const int n = assets->tileScrs_PickedSlots_Parent->childCount();
    ASSERT_EQ(n, 8);
    const auto last = assets->tileScrs_PickedSlots_Parent->GetChild(n - 1)->position();
    // With 8 markers the valid indexes are 0 to 7, so 8 is the first one past the end. The check
    // on index 0 shows that a valid index still gets a place of its own.
    EXPECT_EQ(assets->GetPickedSlotPosition(n), last);
    EXPECT_EQ(assets->GetPickedSlotPosition(99), last);
    EXPECT_EQ(assets->GetPickedSlotPosition(-1), last);
    EXPECT_NE(assets->GetPickedSlotPosition(0), last);
}

TEST_F(BoardTest, TintsHaveTheirHtmlForm) {
    // The form is a hash sign and two uppercase hex digits each for red, green, blue and alpha;
    // the final FF means fully opaque.
    EXPECT_EQ(assets->mainColor_SelectableHtml, "#FFFFFFFF");
    EXPECT_EQ(assets->mainColor_UnselectableHtml, "#9A9A9AFF");
}

TEST_F(BoardTest, LevelSoundsComeFromTheSoundRoles) {
    auto* feedback = objects.feedback;
    EXPECT_EQ(feedback->pickup_ASI.soundName, "pickup");
    EXPECT_EQ(feedback->undo_ASI.soundName, "undo");
    EXPECT_EQ(feedback->hint_ASI.soundName, "hint");
    EXPECT_EQ(feedback->suffle_ASI.soundName, "shuffle");
    // The list must be known to have an entry before front() is called on it.
    ASSERT_FALSE(feedback->collect_ASIs.empty());
    EXPECT_EQ(feedback->collect_ASIs.front().soundName, "collect_01");
}

// Needs no scene or fixture, because LevelStruct::Parse works on the text alone and throws when a
// level is out of bounds.
TEST(LevelBoundsTest, EveryShippedLevelIsWithinTheBounds) {
    int levels = 0;
    for (const char* folder : {"Zorvik/levels 1New", "Zorvik/levels"}) {
        for (int n = 1;; ++n) {
            auto text = engine::Resources::LoadTextAsset(std::string(folder) + "/Level " + std::to_string(n));
            // The first number without a file ends the folder, so level files must be numbered
            // from 1 without a gap to be reached.
            if (!text) break;
            SCOPED_TRACE(std::string(folder) + " " + std::to_string(n));
            EXPECT_NO_THROW(LevelStruct::Parse(*text));
            ++levels;
        }
    }
    // Without this the test would pass when no level file was found at all.
    EXPECT_GT(levels, 700);
}
