/*
 * Plays small levels frame by frame to check undo, hint, shuffle, the extra slot button and
 * revive. A typical test deals a board, taps tiles, calls a booster on the controller, then
 * compares the tray, the board and the tiles' own state after an exact number of frames. A frame
 * is 1/64 s, so durations become frame counts, and several checks look at both sides of the frame
 * where a state flips. A board must be created before tiles can be looked up, since the lookups
 * read the level that is currently loaded.
 */
#include <algorithm>
#include <map>

#include "GameplayFixture.h"
#include "engine/core/Random.h"
#include "engine/scene2d/BoxCollider2D.h"
#include "engine/scene2d/SpriteRenderer.h"

using namespace gameplay_test;
using engine::Vec3;
using Gameplays::Zorvik::TileScr;
using MyManager::Gameplay::LoseReason;

namespace {
// 48 frames of 1/64 s give the 0.75 s a picked tile needs to reach the tray.
constexpr int kFlightFrames = 48;
// 0.4 * 64 = 25.6, so the return is still running after 25 frames and done after 26.
constexpr int kBackFrames = 26;  // 0.4 s, rounded up to the frame

class BoostersTest : public GameplayTest {
  protected:
    // Deals one flat row, then overwrites the dealt types so that Tile(i) has types[i]. If the
    // level is refused, the ASSERT leaves this helper but not the calling test, whose later lines
    // still run.
    void Row(const std::vector<int>& types, const std::string& extra = "") {
        ASSERT_TRUE(Play(LevelText({{std::string(types.size(), '1')}}, 24, extra)));
        ArrangeTypes(types);
    }
    // Twelve tiles at the bottom and six above them. The types stay as dealt, so tests on this
    // board read them from the tiles instead of assuming values.
    void TwoLayers() { ASSERT_TRUE(Play(LevelText({{"1111", "1111", "1111"}, {"111", "111"}}, 3))); }
    TileScr* ById(int c, int r, int l) const { return level->GetTileScr({c, r, l}); }
    // Place and x scale must both be back, so a tile still moving or still resized does not count
    // as home.
    static bool AtHome(const TileScr* t) {
        return (t->trans->localPosition() - t->tilePos).Length() < 1e-4f &&
               std::abs(t->trans->localScale().x - 1) < 1e-4f;
    }
    // Picked tiles are left out, which lets a test compare the board before and after a shuffle
    // while the tray holds tiles.
    std::map<int, int> BoardTypeCounts() const {
        std::map<int, int> counts;
        for (auto* t : level->tileScrs)
            if (t->IsOnBoard()) ++counts[t->tileTypeId];
        return counts;
    }
};
}  // namespace

TEST_F(BoostersTest, UndoSendsBackTheLastPickEvenWhileItFlies) {
    Row({0, 0, 0, 1, 1, 1});
    Tap(Tile(0));
    Frames(kFlightFrames);
    Tap(Tile(3));
    // 20 of the 48 flight frames: the tile is picked but has not landed, the case this test is
    // about.
    Frames(20);
    ASSERT_TRUE(Tile(3)->isPickingup());
    ASSERT_TRUE(controller->CanUndo());
    controller->Undo();
    EXPECT_EQ(TrayTypes(), (std::vector<int>{0}));
    EXPECT_FALSE(Tile(3)->isPickedup());
    EXPECT_TRUE(Tile(3)->isSelectable);
    // One frame short of the return time, to prove that the tile travels back and does not jump.
    Frames(kBackFrames - 1);
    EXPECT_FALSE(AtHome(Tile(3)));
    Frames(1);
    EXPECT_TRUE(AtHome(Tile(3)));
    EXPECT_TRUE(Tile(3)->colli->enabled());
    Frames(kFlightFrames);  // its cancelled flight never lands
    EXPECT_FALSE(Tile(3)->isPickedup());
    EXPECT_EQ(controller->Item_Undo(), 1);
}

// The undo passes over the newest picks when they already belong to a triple and takes back the
// older type 1 tile. With nothing but bound tiles left, undo is refused and a further call changes
// nothing.
TEST_F(BoostersTest, UndoSkipsTilesBoundForATriple) {
    Row({0, 0, 0, 1, 1, 1});
    Tap(Tile(3));
    Tap(Tile(0));
    Tap(Tile(1));
    Tap(Tile(2));  // binds the three of type 0, picked last
    controller->Undo();
    EXPECT_FALSE(Tile(3)->isPickedup());
    EXPECT_EQ(TrayTypes(), (std::vector<int>{0, 0, 0}));
    EXPECT_FALSE(controller->CanUndo());
    controller->Undo();  // nothing moves
    EXPECT_EQ(TrayTypes(), (std::vector<int>{0, 0, 0}));
}

TEST_F(BoostersTest, UndoCoversTheTilesUnderItAgain) {
    TwoLayers();
    TileScr* over = ById(0, 0, 1);
    TileScr* corner = ById(0, 0, 0);
    // The corner tile is covered by this one alone, so picking it frees the corner at once, before
    // the flight ends.
    Tap(over);
    EXPECT_TRUE(corner->isSelectable);
    Frames(kFlightFrames);
    controller->Undo();
    EXPECT_FALSE(corner->isSelectable);
    EXPECT_TRUE(over->isSelectable);
}

// A mystery tile shows its icon only halfway through its flight, and an undo turns it back.
TEST_F(BoostersTest, MysteryTileShowsItsIconHalfwayAndUndoHidesItAgain) {
    Row({0, 0, 0});
    TileScr* t = Tile(0);
    t->SetupMystery();
    EXPECT_EQ(t->tileBox_SpriteRenderer->sprite, assets->boxMystery);
    EXPECT_FALSE(t->tileIcon_SpriteRenderer->enabled());
    Tap(t);
    // 23 frames are 0.359 s, just short of half the 0.75 s flight.
    Frames(23);
    EXPECT_TRUE(t->isMystering);
    Frames(1);  // 0.375 s: edge-on
    EXPECT_FALSE(t->isMystering);
    EXPECT_EQ(t->tileBox_SpriteRenderer->sprite, assets->boxNormalSpr);
    Frames(kFlightFrames - 24);
    controller->Undo();
    // Half of the 0.4 s return is 0.2 s, or 12.8 frames: the icon still shows after 12 frames and
    // is hidden at the 13th.
    Frames(12);
    EXPECT_FALSE(t->isMystering);
    Frames(1);
    EXPECT_TRUE(t->isMystering);
    EXPECT_EQ(t->tileBox_SpriteRenderer->sprite, assets->boxMystery);
    Frames(kBackFrames);
    // Turning over twice must leave no rotation behind.
    EXPECT_EQ(t->trans->localEulerAngles(), TileScr::tileEulerAngleDef);
}

TEST_F(BoostersTest, HintOnAnEmptyTrayTakesATripleEvenFromUnderOtherTiles) {
    TwoLayers();
    const int type = level->tileScrs.front()->tileTypeId;  // a bottom tile, covered
    ASSERT_TRUE(controller->CanHint());
    controller->Hint();
    EXPECT_EQ(TrayTypes(), (std::vector<int>{type, type, type}));
    for (auto* t : level->tileScrs_Pickedups)
        EXPECT_TRUE(t->willCollect());
    // 65 frames cover the flight and the clearing that follows, after which the triple counts as
    // collected.
    Frames(kFlightFrames + 1 + 16);
    EXPECT_EQ(level->collectCount, 1);
    EXPECT_EQ(controller->Item_Hint(), 1);
}

TEST_F(BoostersTest, HintCompletesAPair) {
    Row({0, 0, 0, 1, 1, 1});
    Tap(Tile(0));
    Tap(Tile(1));
    Tap(Tile(3));
    controller->Hint();
    EXPECT_EQ(TrayTypes(), (std::vector<int>{0, 0, 0, 1}));
    EXPECT_TRUE(Tile(0)->willCollect() && Tile(1)->willCollect() && Tile(2)->willCollect());
    EXPECT_FALSE(Tile(3)->willCollect());
}

// With no pair in the tray, the hint serves the first tile, here type 1, and fetches the two it
// lacks. The type 0 tile picked later stays single and moves behind the triple.
TEST_F(BoostersTest, HintBringsTwoForASingleTile) {
    Row({0, 0, 0, 1, 1, 1});
    Tap(Tile(3));
    Tap(Tile(0));
    ASSERT_TRUE(controller->CanHint());
    controller->Hint();
    EXPECT_EQ(TrayTypes(), (std::vector<int>{1, 1, 1, 0}));
}

TEST_F(BoostersTest, HintWithOneSlotLeftAndNoPairIsNotOffered) {
    // Seven types in turn make tiles 0 to 5 all different. A single tile needs two more, but only
    // one of the seven slots is free.
    Row(CycledTypes(21, 7));
    for (int i = 0; i < 6; ++i)
        Tap(Tile(static_cast<size_t>(i)));
    EXPECT_FALSE(controller->CanHint());
    controller->Hint();
    EXPECT_EQ(level->tileScrs_Pickedups.size(), 6u);
    // A pair makes it possible again.
    Tap(Tile(7));
    // Tile 7 is a second type 0, but it fills the seventh slot, so the third has nowhere to go.
    ASSERT_EQ(level->tileScrs_Pickedups.size(), 7u);
    EXPECT_FALSE(controller->CanHint());
}

TEST_F(BoostersTest, HintWithOneSlotLeftCompletesAPair) {
    Row(CycledTypes(21, 7));
    // Tile 7 repeats type 0, so the six picks hold one pair and the last slot is enough to
    // complete it.
    for (int i : {0, 1, 2, 3, 4, 7})
        Tap(Tile(static_cast<size_t>(i)));
    ASSERT_EQ(level->tileScrs_Pickedups.size(), 6u);
    EXPECT_TRUE(controller->CanHint());
    controller->Hint();
    EXPECT_EQ(TrayTypes(), (std::vector<int>{0, 0, 0, 1, 2, 3, 4}));
    // The tray was full with seven tiles, yet three of them were bound to clear, so their landing
    // must not end the level.
    Frames(kFlightFrames + 1);
    EXPECT_FALSE(main->IsEnding());
}

// Only the four values move; cells, covering, free state and hidden state stay with the tiles.
TEST_F(BoostersTest, ShuffleMovesTypesNeverPlaces) {
    TwoLayers();
    // One pick puts a tile in the tray and frees the one below, so the snapshot that follows holds
    // both covered and free tiles.
    Tap(ById(0, 0, 1));
    std::vector<std::tuple<engine::Vec3Int, bool, Vec3>> before;
    for (auto* t : level->tileScrs)
        before.emplace_back(t->tileId, t->isSelectable, t->tilePos);
    const auto counts = BoardTypeCounts();
    const int inTray = Tile(0)->tileTypeId;
    (void)inTray;
    std::vector<int> trayTypes = TrayTypes();
    ASSERT_TRUE(controller->CanShuffle());
    // A single shuffle may happen to give every tile its old type, so a change is looked for over
    // all five rounds.
    bool anyChanged = false;
    for (int round = 0; round < 5; ++round) {
        std::vector<int> typesBefore;
        for (auto* t : level->tileScrs)
            typesBefore.push_back(t->tileTypeId);
        controller->Shuffle();
        for (size_t i = 0; i < level->tileScrs.size(); ++i) {
            auto* t = level->tileScrs[i];
            EXPECT_EQ(t->tileId, std::get<0>(before[i]));
            EXPECT_EQ(t->isSelectable, std::get<1>(before[i]));
            EXPECT_EQ(t->tilePos, std::get<2>(before[i]));
            anyChanged = anyChanged || t->tileTypeId != typesBefore[i];
        }
        EXPECT_EQ(BoardTypeCounts(), counts);
        EXPECT_EQ(TrayTypes(), trayTypes);
    }
    EXPECT_TRUE(anyChanged);
    EXPECT_EQ(controller->Item_Shuffle(), 5);
}

TEST_F(BoostersTest, MysteryStateTravelsWithTheShuffle) {
    Row({0, 0, 0, 1, 1, 1, 2, 2, 2});
    Tile(0)->SetupMystery();
    bool moved = false;
    // The hidden state can stay on tile 0 by chance, hence up to ten tries. In each of them
    // exactly one tile must be hidden, wherever it lands.
    for (int round = 0; round < 10 && !moved; ++round) {
        controller->Shuffle();
        int mysteries = 0;
        for (auto* t : level->tileScrs) {
            mysteries += t->isMystery;
            EXPECT_EQ(t->isMystering, t->isMystery);
        }
        EXPECT_EQ(mysteries, 1);
        moved = !Tile(0)->isMystery;
    }
    EXPECT_TRUE(moved);
}

// Transformed jokers may stay listed; a shuffle that turns one back into a joker must not list
// it a second time.
TEST_F(BoostersTest, ShuffleNeverListsAJokerTwice) {
    Row({-1, -1, -1, -1, -1, -1, 0, 0, 0, 1, 1, 1});
    // The joker lands first, then two type 0 tiles join it. The wait lets them fly in, clear, and
    // turn waiting jokers into ordinary tiles.
    Tap(Tile(0));
    Frames(kFlightFrames);
    Tap(Tile(6));
    Tap(Tile(7));
    Frames(kFlightFrames + 13 + 17);
    // Two of the waiting jokers became type 0 and are still in the list.
    int transformedListed = 0;
    for (auto* j : level->tileScrs_Jokers)
        transformedListed += j->isJokerTransformed;
    // Guards the setup: without transformed jokers still in the list, the loop below would not
    // reach the case it is meant for.
    ASSERT_EQ(transformedListed, 2);
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        // Fixed seeds make a failure repeatable. The board is not reset between them, so each
        // shuffle starts from the result of the one before.
        engine::Random::InitState(seed);
        controller->Shuffle();
        auto& list = level->tileScrs_Jokers;
        for (auto* j : list)
            EXPECT_EQ(std::count(list.begin(), list.end(), j), 1) << "seed " << seed;
        // The reverse check: a joker waiting on the board must not be missing from the list
        // either.
        for (auto* t : level->tileScrs)
            if (t->isJoker && !t->isJokerTransformed && t->IsOnBoard()) {
                EXPECT_EQ(std::count(list.begin(), list.end(), t), 1) << "seed " << seed;
            }
    }
}

TEST_F(BoostersTest, AddSlotButtonPopsInAfterCreationAndStaysAwayOnceGranted) {
    WriteLevel(1, LevelText({{"111"}}, 1));
    ASSERT_TRUE(main->CreateLevel(MyManager::Gameplay::GameplayType::Normal, 0, 0));
    main->StartGame();
    // 79 frames are 1.234 s, one frame before the button is due.
    Frames(79);
    EXPECT_FALSE(objects.addSlot->IsButtonShown());
    Frames(1);  // 1.25 s
    EXPECT_TRUE(objects.addSlot->IsButtonShown());
    EXPECT_LT(objects.addSlot->addSlotBt->localScale().x, 1);
    Frames(15);
    EXPECT_NEAR(objects.addSlot->addSlotBt->localScale().x, 1, 1e-4f);
    level->AddSlot();
    // The second call has no effect, as the count below stays at one.
    level->AddSlot();
    EXPECT_EQ(level->additionSlotCount, 1);
    // Well past the 80 frames the button first needed, so a late return would show up.
    Frames(200);
    EXPECT_FALSE(objects.addSlot->IsButtonShown());
}

TEST_F(BoostersTest, ReviveAfterAFullTraySendsEveryTileBack) {
    Row(CycledTypes(21, 7));
    for (int i = 0; i < 7; ++i)
        Tap(Tile(static_cast<size_t>(i)));
    Frames(kFlightFrames + 1);
    ASSERT_TRUE(main->IsEnded());
    ASSERT_EQ(controller->GameplayEndGameResult().loseReason, LoseReason::NoSpace);
    main->Revive(false);
    EXPECT_TRUE(main->IsPlaying());
    EXPECT_TRUE(level->tileScrs_Pickedups.empty());
    Frames(kBackFrames);
    for (int i = 0; i < 7; ++i) {
        EXPECT_TRUE(AtHome(Tile(static_cast<size_t>(i))));
        EXPECT_TRUE(Tile(static_cast<size_t>(i))->isSelectable);
    }
    EXPECT_EQ(level->comboCount, 0);
    // The level goes on and can be lost again.
    for (int i = 0; i < 7; ++i)
        Tap(Tile(static_cast<size_t>(i)));
    Frames(kFlightFrames);
    EXPECT_TRUE(main->IsEnding());
}

// A time-out leaves the tray as it is, re-sorted by pick order, and its tiles go to the slots
// of that order; the clock gets min(limit, 30).
TEST_F(BoostersTest, ReviveAfterATimeOutKeepsTheTrayAndRestartsTheClock) {
    // Tiles 0, 3 and 1 are picked in that order. The tray groups equal types as 0, 0, 1, while the
    // pick order is 0, 1, 0, so the two orders can be told apart after the revive.
    Row({0, 0, 0, 1, 1, 1}, R"("LimitedTime": 3)");
    Tap(Tile(0));
    Tap(Tile(3));
    Tap(Tile(1));
    EXPECT_EQ(TrayTypes(), (std::vector<int>{0, 0, 1}));
    Seconds(3);
    ASSERT_EQ(controller->GameplayEndGameResult().loseReason, LoseReason::TimeOut);
    Frames(1);
    main->Revive(true);
    EXPECT_EQ(TrayTypes(), (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(Tile(3)->pickupIndex, 1);
    EXPECT_EQ(Tile(1)->pickupIndex, 2);
    Frames(kBackFrames);
    EXPECT_LT((Tile(1)->trans->position() - assets->GetPickedSlotPosition(2)).Length(), 1e-4f);
    // min(3, 30) gives 3 s, and the 26 frames played since then take off 0.40625 s, leaving
    // 2.59375 s.
    EXPECT_FLOAT_EQ(level->limitedTime_Cd, 3 - 26.f / 64);
    EXPECT_FLOAT_EQ(panel.time, level->limitedTime_Cd);
    // The kept tiles still clear.
    Tap(Tile(2));
    // The two type 0 tiles are no longer neighbours, yet the third one still completes them and
    // only the type 1 tile is left.
    Frames(kFlightFrames + 17);
    EXPECT_EQ(TrayTypes(), (std::vector<int>{1}));
}

TEST_F(BoostersTest, ReviveGivesALongLevelThirtySeconds) {
    Row({0, 0, 0}, R"("LimitedTime": 100)");
    // Less than one frame of 1/64 s (about 0.0156 s), so the next step runs the clock out.
    level->limitedTime_Cd = 0.01f;
    Frames(1);
    ASSERT_EQ(controller->GameplayEndGameResult().loseReason, LoseReason::TimeOut);
    main->Revive(false);
    EXPECT_FLOAT_EQ(level->limitedTime_Cd, 30);
}

// A pair whose third tile is not on the board is not bound by a hint: nothing could complete it.
TEST_F(BoostersTest, HintLeavesAPairAloneWhenNoBoardTileCanCompleteIt) {
    Row({0, 0, 0, 1, 1, 1});
    Tap(Tile(3));
    Tap(Tile(0));
    Tap(Tile(4));
    // The revive puts tiles 3, 0 and 4 in pick order. Swapping the types of 0 and 4 then makes a
    // pair in the first two slots without another pick.
    Frames(kFlightFrames);
    main->Revive(false);  // not full: the tray is kept and re-sorted by pick order
    ASSERT_EQ(TrayTypes(), (std::vector<int>{1, 0, 1}));
    // Make the first two neighbours a pair of a type with nothing left on the board.
    Tile(0)->tileTypeId = 1;
    // The board is left with tiles 1, 2 and 5, all of type 0, so nothing there matches the type 1
    // pair.
    Tile(5)->tileTypeId = 0;
    Tile(4)->tileTypeId = 0;
    ASSERT_EQ(TrayTypes(), (std::vector<int>{1, 1, 0}));
    ASSERT_FALSE(level->CanHint(1));
    controller->Hint();
    EXPECT_FALSE(Tile(3)->willCollect());
    EXPECT_FALSE(Tile(0)->willCollect());
    // The single tile whose type the board still has is completed instead.
    EXPECT_TRUE(Tile(4)->willCollect());
    EXPECT_EQ(TrayTypes(), (std::vector<int>{1, 1, 0, 0, 0}));
}
