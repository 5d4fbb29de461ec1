#include <map>

#include "GameplayFixture.h"
#include "engine/core/Log.h"
#include "engine/scene2d/BoxCollider2D.h"
#include "gameplay/effects/FXCollect.h"
#include "platform/haptics/Haptics.h"

using namespace gameplay_test;
using engine::Vec3;
using Gameplays::Zorvik::GameplayLevelController;
using Gameplays::Zorvik::TileScr;
using MyManager::Gameplay::LoseReason;

namespace {
constexpr int kFlightFrames = 48;     // 0.75 s
constexpr int kCollectFrames = 16;    // 0.25 s
constexpr int kJokerWaitFrames = 13;  // 0.2 s, rounded up to the frame

class RulesTest : public GameplayTest {
  protected:
    // One row of tiles, all free, with the given types in creation order.
    void Row(const std::vector<int>& types, const std::string& extra = "") {
        ASSERT_TRUE(Play(LevelText({{std::string(types.size(), '1')}}, 24, extra)));
        ArrangeTypes(types);
    }
    Vec3 Slot(int k) const { return assets->GetPickedSlotPosition(k); }
    static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
    std::map<int, int> LeftTypeCounts() const {
        std::map<int, int> counts;
        for (auto* t : level->tileScrs)
            if (!t->isCollected() && !t->isCollecting() && !t->willCollect()) ++counts[t->tileTypeId];
        return counts;
    }
};
}  // namespace

// Tray A A B, tap A: the new A goes after the second A, B slides on in 0.4 s, and the triple is
// bound at once. When the A lands 0.75 s after the tap, the three start moving one frame later,
// take 0.25 s, are hidden, and B slides to slot 0.
TEST_F(RulesTest, TripleByTapIsBoundAtOnceAndClearsOnItsTimings) {
    Row({0, 0, 0, 1, 1, 1, 2, 2, 2});
    TileScr* a0 = Tile(0);
    TileScr* a1 = Tile(1);
    TileScr* a2 = Tile(2);
    TileScr* b = Tile(3);
    Tap(a0);
    Tap(a1);
    Tap(b);
    Frames(kFlightFrames);
    EXPECT_EQ(TrayTypes(), (std::vector<int>{0, 0, 1}));
    EXPECT_FALSE(a0->willCollect() || a1->willCollect() || b->willCollect());

    Tap(a2);
    EXPECT_EQ(TrayTypes(), (std::vector<int>{0, 0, 0, 1}));
    EXPECT_EQ(a2->pickupIndex, 2);
    EXPECT_EQ(b->pickupIndex, 3);
    EXPECT_TRUE(a0->willCollect() && a1->willCollect() && a2->willCollect());
    EXPECT_FALSE(b->willCollect());

    Frames(25);
    EXPECT_GT(Distance(b->trans->position(), Slot(3)), 1e-5f);
    Frames(1);
    EXPECT_LT(Distance(b->trans->position(), Slot(3)), 1e-5f);

    Frames(kFlightFrames - 27);
    EXPECT_TRUE(a2->isPickingup());
    Frames(1);  // lands 0.75 s after the tap
    EXPECT_FALSE(a2->isPickingup());
    EXPECT_EQ(TrayTypes(), (std::vector<int>{1}));
    EXPECT_FALSE(a2->isCollecting());
    EXPECT_EQ(level->comboCount, 1);
    Frames(1);  // the move into the triple starts on the next frame
    EXPECT_TRUE(a0->isCollecting() && a1->isCollecting() && a2->isCollecting());
    Frames(kCollectFrames - 1);
    EXPECT_TRUE(a2->Active());
    EXPECT_LT(Distance(a0->trans->position(), Slot(1)), 1e-3f);
    Frames(1);
    EXPECT_TRUE(a0->isCollected() && a1->isCollected() && a2->isCollected());
    EXPECT_FALSE(a0->Active() || a1->Active() || a2->Active());
    EXPECT_EQ(level->collectCount, 1);
    EXPECT_EQ(b->pickupIndex, 0);
    Frames(26);
    EXPECT_LT(Distance(b->trans->position(), Slot(0)), 1e-4f);
}

// The tray is full and nothing clears: lost when the last flying tile lands, not before.
TEST_F(RulesTest, SeventhDistinctTileLosesWhenItLands) {
    Row(CycledTypes(21, 7));
    for (int i = 0; i < 7; ++i)
        Tap(Tile(static_cast<size_t>(i)));
    Frames(kFlightFrames - 1);
    EXPECT_FALSE(main->IsEnding());
    Frames(1);
    EXPECT_TRUE(main->IsEnding());
    EXPECT_FALSE(controller->GameplayEndGameResult().isWinGame);
    EXPECT_EQ(controller->GameplayEndGameResult().loseReason, LoseReason::NoSpace);
    Frames(1);
    EXPECT_TRUE(main->IsEnded());
}

TEST_F(RulesTest, ExtraSlotLeavesRoomForTheSeventh) {
    Row(CycledTypes(24, 8));
    Frames(80);
    EXPECT_TRUE(objects.addSlot->IsButtonShown());
    level->AddSlot();
    EXPECT_FALSE(objects.addSlot->IsButtonShown());
    EXPECT_EQ(level->MaxSlot(), 8);
    for (int i = 0; i < 7; ++i)
        Tap(Tile(static_cast<size_t>(i)));
    Frames(kFlightFrames + 1);
    EXPECT_FALSE(main->IsEnding());
    EXPECT_EQ(level->tileScrs_Pickedups.size(), 7u);
    Tap(Tile(7));
    Frames(kFlightFrames);
    EXPECT_EQ(controller->GameplayEndGameResult().loseReason, LoseReason::NoSpace);
}

// Tiles bound for a triple do not take up room; a full tray refuses the tap and the tile only
// shrinks back.
TEST_F(RulesTest, BoundTilesLeaveRoomAndAFullTrayRefusesTheTap) {
    Row({1, 2, 3, 4, 0, 0, 0, 5, 6, 7, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7});
    for (int i : {0, 1, 2, 3})
        Tap(Tile(static_cast<size_t>(i)));
    Frames(kFlightFrames);
    for (int i : {4, 5, 6})
        Tap(Tile(static_cast<size_t>(i)));
    ASSERT_EQ(level->tileScrs_Pickedups.size(), 7u);
    Tap(Tile(7));  // 7 in the tray, 3 of them bound: accepted
    EXPECT_EQ(level->tileScrs_Pickedups.size(), 8u);
    EXPECT_TRUE(Tile(7)->isPickedup());
    Frames(kFlightFrames + kCollectFrames + 2);
    EXPECT_FALSE(main->IsEnding());
    EXPECT_EQ(TrayTypes(), (std::vector<int>{1, 2, 3, 4, 5}));

    Tap(Tile(8));
    Tap(Tile(9));  // 7 distinct, still flying
    TileScr* refused = Tile(10);
    controller->OnPointerDown(ScreenOf(refused));
    EXPECT_TRUE(refused->isSelecting);
    refused = Tile(12);
    controller->OnPointerDown(ScreenOf(refused));
    controller->OnPointerUp();
    EXPECT_FALSE(refused->isPickedup());
    EXPECT_FALSE(refused->isSelecting);
    EXPECT_EQ(level->tileScrs_Pickedups.size(), 7u);
    Frames(16);
    EXPECT_NEAR(refused->trans->localScale().x, 1.f, 1e-4f);
}

TEST_F(RulesTest, BlockedTilesAndEmptySpaceSelectNothing) {
    ASSERT_TRUE(Play(LevelText({{"1111", "1111", "1111"}, {"111", "111"}}, 3)));
    TileScr* blocked = nullptr;
    for (auto* t : level->tileScrs)
        if (t->tileId == engine::Vec3Int{0, 1, 0}) blocked = t;
    // The left half of a blocked edge tile shows, and selects nothing.
    controller->OnPointerDown(
        objects.camera->WorldToScreenPoint(blocked->trans->position() + Vec3{-0.5f, 0, 0}));
    EXPECT_EQ(level->tileScr_Selected, nullptr);
    controller->OnPointerUp();
    EXPECT_FALSE(blocked->isPickedup());
    // A corner tile's far corner is visible and blocked: nothing selected.
    TileScr* corner = nullptr;
    for (auto* t : level->tileScrs)
        if (t->tileId == engine::Vec3Int{0, 0, 0}) corner = t;
    Vec3 p = corner->trans->position() + Vec3{-0.6f, 0.6f, 0};
    controller->OnPointerDown(objects.camera->WorldToScreenPoint(p));
    EXPECT_EQ(level->tileScr_Selected, nullptr);
    controller->OnPointerUp();
    controller->OnPointerDown({2, 2});
    EXPECT_EQ(level->tileScr_Selected, nullptr);
    controller->OnPointerUp();
    EXPECT_TRUE(level->tileScrs_Pickedups.empty());
}

// Where tiles overlap under the pointer, the one nearest the camera is tapped.
TEST_F(RulesTest, TapTakesTheTileNearestTheCamera) {
    ASSERT_TRUE(Play(LevelText({{"1111", "1111", "1111"}, {"111", "111"}}, 3)));
    TileScr* upper = nullptr;
    for (auto* t : level->tileScrs)
        if (t->tileId == engine::Vec3Int{1, 0, 1}) upper = t;
    Tap(upper);
    EXPECT_TRUE(upper->isPickedup());
}

// A second pointer, a hint or an undo can change the selected tile between press and release.
TEST_F(RulesTest, ReleaseRechecksTheSelectedTile) {
    Row({0, 0, 0, 1, 1, 1});
    controller->OnPointerDown(ScreenOf(Tile(0)));
    ASSERT_EQ(level->tileScr_Selected, Tile(0));
    controller->Hint();  // empty tray: the first tile's type flies in, this tile among them
    ASSERT_TRUE(Tile(0)->isPickedup());
    controller->OnPointerUp();
    EXPECT_EQ(level->tileScrs_Pickedups.size(), 3u);
    int listed = 0;
    for (auto* t : level->tileScrs_Pickedups)
        listed += t == Tile(0);
    EXPECT_EQ(listed, 1);
}

TEST_F(RulesTest, ReleaseOnATileCoveredAgainByUndoDoesNothing) {
    ASSERT_TRUE(Play(LevelText({{"1111", "1111", "1111"}, {"111", "111"}}, 3)));
    TileScr* over = nullptr;
    TileScr* corner = nullptr;
    for (auto* t : level->tileScrs) {
        if (t->tileId == engine::Vec3Int{0, 0, 1}) over = t;
        if (t->tileId == engine::Vec3Int{0, 0, 0}) corner = t;
    }
    Tap(over);
    Frames(kFlightFrames);
    ASSERT_TRUE(corner->isSelectable);
    controller->OnPointerDown(ScreenOf(corner));
    ASSERT_EQ(level->tileScr_Selected, corner);
    controller->Undo();
    EXPECT_FALSE(corner->isSelectable);
    controller->OnPointerUp();
    EXPECT_FALSE(corner->isPickedup());
    EXPECT_TRUE(level->tileScrs_Pickedups.empty());
}

// Joker in the tray, then two equal tiles: the two and the joker clear, and the two jokers left
// on the board become that type, so every type stays in whole triples.
TEST_F(RulesTest, JokerCompletesAPairAndTheOtherJokersTakeItsType) {
    Row({-1, -1, -1, 0, 0, 0, 1, 1, 1});
    Tap(Tile(0));
    Frames(kFlightFrames);
    Tap(Tile(3));
    Tap(Tile(4));
    Frames(kFlightFrames);
    EXPECT_TRUE(level->tileScrs_Pickedups.empty());
    EXPECT_EQ(Tile(1)->tileTypeId, 0);
    EXPECT_EQ(Tile(2)->tileTypeId, 0);
    EXPECT_TRUE(Tile(1)->isJokerTransformed && Tile(2)->isJokerTransformed);
    EXPECT_EQ(Tile(0)->tileTypeId, 0);
    EXPECT_EQ(level->comboCount, 0);  // a joker triple is not a combo
    Frames(kJokerWaitFrames + kCollectFrames);
    EXPECT_TRUE(Tile(0)->isCollected() && Tile(3)->isCollected() && Tile(4)->isCollected());
    EXPECT_EQ(LeftTypeCounts(), (std::map<int, int>{{0, 3}, {1, 3}}));
}

TEST_F(RulesTest, SecondJokerJoinsTheFirstAndClearsWithTheSingleTile) {
    Row({-1, -1, -1, 0, 0, 0, 1, 1, 1});
    Tap(Tile(0));
    Frames(kFlightFrames);
    Tap(Tile(3));
    Frames(kFlightFrames);
    Tap(Tile(1));
    EXPECT_EQ(TrayTypes(), (std::vector<int>{-1, -1, 0}));
    Frames(kFlightFrames);
    EXPECT_TRUE(level->tileScrs_Pickedups.empty());
    EXPECT_EQ(Tile(2)->tileTypeId, 0);
    Frames(kJokerWaitFrames + kCollectFrames);
    EXPECT_EQ(LeftTypeCounts(), (std::map<int, int>{{0, 3}, {1, 3}}));
}

TEST_F(RulesTest, JokerAfterALandedPairClearsIt) {
    Row({-1, -1, -1, 0, 0, 0, 1, 1, 1});
    Tap(Tile(3));
    Tap(Tile(4));
    Frames(kFlightFrames);
    Tap(Tile(0));
    EXPECT_EQ(TrayTypes(), (std::vector<int>{0, 0, -1}));
    Frames(kFlightFrames);
    EXPECT_TRUE(level->tileScrs_Pickedups.empty());
    Frames(kJokerWaitFrames + kCollectFrames);
    EXPECT_EQ(LeftTypeCounts(), (std::map<int, int>{{0, 3}, {1, 3}}));
}

TEST_F(RulesTest, ThreeJokersClearAsANormalTripleThatCountsInTheCombo) {
    Row({-1, -1, -1, 0, 0, 0});
    for (int i : {0, 1, 2})
        Tap(Tile(static_cast<size_t>(i)));
    EXPECT_TRUE(Tile(2)->willCollect());
    Frames(kFlightFrames);
    EXPECT_EQ(level->comboCount, 1);
    EXPECT_TRUE(level->tileScrs_Jokers.empty());
    Frames(1 + kCollectFrames);
    EXPECT_EQ(level->collectCount, 1);
}

// A joker still flying when a joker triple clears is one of the waiting jokers: leaving it out
// would leave the type one tile short and the level unwinnable.
TEST_F(RulesTest, JokersInFlightTakeTheTypeSoTheLevelCanStillBeWon) {
    Row({-1, -1, -1, 0, 0, 0, 1, 1, 1});
    Tap(Tile(0));
    Frames(kFlightFrames);
    Tap(Tile(3));
    Tap(Tile(4));
    Tap(Tile(1));  // lands just after the pair clears with the first joker
    Frames(kFlightFrames);
    EXPECT_EQ(Tile(1)->tileTypeId, 0);
    EXPECT_EQ(Tile(2)->tileTypeId, 0);
    EXPECT_EQ(TrayTypes(), (std::vector<int>{0}));
    Frames(kJokerWaitFrames + kCollectFrames);
    for (int i : {5, 2, 6, 7, 8}) {
        Tap(Tile(static_cast<size_t>(i)));
        Frames(kFlightFrames);
    }
    Frames(1 + kCollectFrames);
    EXPECT_TRUE(main->IsEnding() || main->IsEnded());
    EXPECT_TRUE(controller->GameplayEndGameResult().isWinGame);
}

TEST_F(RulesTest, ComboWindowShrinksFromTheThirdTriple) {
    std::vector<int> types;
    for (int t = 0; t < 10; ++t)
        for (int k = 0; k < 3; ++k)
            types.push_back(t);
    ASSERT_TRUE(Play(LevelText({std::vector<std::string>(3, "1111111111")}, 24)));
    ArrangeTypes(types);
    const float expected[] = {10, 10, 9, 8, 7, 6, 5, 4, 3, 3};
    for (int t = 0; t < 10; ++t) {
        for (int k = 0; k < 3; ++k)
            Tap(Tile(static_cast<size_t>(t * 3 + k)));
        Frames(kFlightFrames);
        EXPECT_EQ(level->comboCount, t + 1);
        EXPECT_FLOAT_EQ(level->comboTime, expected[t]) << "triple " << t + 1;
        EXPECT_FLOAT_EQ(level->comboTimeCd, expected[t]);
        EXPECT_FLOAT_EQ(level->petTimeCd, 15);
    }
}

TEST_F(RulesTest, ComboEndsWhenItsWindowRunsOut) {
    Row({0, 0, 0, 1, 1, 1});
    for (int i : {0, 1, 2})
        Tap(Tile(static_cast<size_t>(i)));
    Frames(kFlightFrames);
    ASSERT_EQ(level->comboCount, 1);
    Frames(10 * 64 - 1);
    EXPECT_EQ(level->comboCount, 1);
    Frames(1);
    EXPECT_EQ(level->comboCount, 0);
    EXPECT_FLOAT_EQ(level->comboTime, 10);
    EXPECT_FLOAT_EQ(level->comboTimeCd, 0);
}

TEST_F(RulesTest, TriplesAddTimeWithoutPassingTheLimit) {
    Row({0, 0, 0, 1, 1, 1, 2, 2, 2}, R"("LimitedTime": 30)");
    EXPECT_TRUE(panel.timeActive);
    EXPECT_FLOAT_EQ(panel.maxTime, 30);
    for (int i : {0, 1, 2})
        Tap(Tile(static_cast<size_t>(i)));
    Frames(kFlightFrames - 1);
    level->limitedTime_Cd = 29.5f;
    Frames(1);
    EXPECT_FLOAT_EQ(level->limitedTime_Cd, 30);  // never above the limit
    for (int i : {3, 4, 5})
        Tap(Tile(static_cast<size_t>(i)));
    Frames(kFlightFrames - 1);
    level->limitedTime_Cd = 20;
    Frames(1);  // the second triple of the combo: + 1 + 0.1
    EXPECT_NEAR(level->limitedTime_Cd, 21.1f - 1.f / 64, 1e-4f);
    EXPECT_FLOAT_EQ(panel.time, level->limitedTime_Cd);
}

TEST_F(RulesTest, UntimedLevelsHideTheClock) {
    Row({0, 0, 0});
    EXPECT_FALSE(panel.timeActive);
    EXPECT_FALSE(level->limitedTime);
    Frames(64);
    EXPECT_FALSE(main->IsEnding());
}

TEST_F(RulesTest, ClockRunsOutOnTheFrameItReachesZero) {
    Row({0, 0, 0, 1, 1, 1}, R"("LimitedTime": 2)");
    // Play() let 40 frames of the 128 pass.
    Frames(87);
    EXPECT_FALSE(main->IsEnding());
    EXPECT_NEAR(level->limitedTime_Cd, 1.f / 64, 1e-5f);
    Frames(1);
    EXPECT_TRUE(main->IsEnding());
    EXPECT_FLOAT_EQ(level->limitedTime_Cd, 0);
    EXPECT_FLOAT_EQ(panel.time, 0);
    EXPECT_EQ(controller->GameplayEndGameResult().loseReason, LoseReason::TimeOut);
}

// The pause screen stops the clock: it follows game time, which a pause freezes.
TEST_F(RulesTest, PauseFreezesTheClock) {
    Row({0, 0, 0}, R"("LimitedTime": 5)");
    const float left = level->limitedTime_Cd;
    main->PauseGame();
    Seconds(30);
    EXPECT_FALSE(main->IsEnding());
    EXPECT_FLOAT_EQ(level->limitedTime_Cd, left);
    main->ResumeGame();
    Seconds(left - 0.1);
    EXPECT_FALSE(main->IsEnding());
    Seconds(0.2);
    EXPECT_EQ(controller->GameplayEndGameResult().loseReason, LoseReason::TimeOut);
}

TEST_F(RulesTest, PetOfferComesFifteenSecondsAfterATripleAndAgainWhenRefused) {
    Row({0, 0, 0, 1, 1, 1});
    Frames(20 * 64);
    EXPECT_EQ(panel.petAsks, 0);  // none before the first triple
    for (int i : {0, 1, 2})
        Tap(Tile(static_cast<size_t>(i)));
    Frames(kFlightFrames);
    Frames(15 * 64 - 1);
    EXPECT_EQ(panel.petAsks, 0);
    Frames(1);
    EXPECT_EQ(panel.petAsks, 1);
    Frames(15 * 64);
    EXPECT_EQ(panel.petAsks, 2);
    panel.acceptPet = true;
    Frames(15 * 64);
    EXPECT_EQ(panel.petAsks, 3);
    Frames(30 * 64);
    EXPECT_EQ(panel.petAsks, 3);
}

TEST_F(RulesTest, LastTripleWins) {
    Row({0, 0, 0, 1, 1, 1});
    for (int i = 0; i < 6; ++i)
        Tap(Tile(static_cast<size_t>(i)));
    Frames(kFlightFrames + 1 + kCollectFrames - 1);
    EXPECT_FALSE(main->IsEnding());
    Frames(1);
    EXPECT_TRUE(main->IsEnding());
    EXPECT_TRUE(controller->GameplayEndGameResult().isWinGame);
    EXPECT_EQ(level->collectCount, level->collectMaxCount);
}

TEST_F(RulesTest, FeedbackFollowsTheCombo) {
    std::vector<platform::HapticType> felt;
    auto sub = platform::Haptics::played().Subscribe([&](platform::HapticType t) { felt.push_back(t); });
    Row({0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3});
    controller->OnPointerDown(ScreenOf(Tile(0)));
    controller->OnPointerUp();
    ASSERT_EQ(felt.size(), 1u);
    EXPECT_EQ(felt[0], platform::HapticType::Selection);
    Tap(Tile(1));
    Tap(Tile(2));
    felt.clear();
    // One triple after another, each clearing while the combo goes on.
    for (int t = 1; t < 4; ++t) {
        Frames(kFlightFrames);
        for (int k = 0; k < 3; ++k)
            Tap(Tile(static_cast<size_t>(t * 3 + k)));
    }
    Frames(kFlightFrames + 1 + kCollectFrames);
    // Four triples of one combo: soft, light, medium, soft.
    std::vector<platform::HapticType> impacts;
    for (auto t : felt)
        if (t != platform::HapticType::Selection) impacts.push_back(t);
    EXPECT_EQ(impacts, (std::vector<platform::HapticType>{
                           platform::HapticType::SoftImpact, platform::HapticType::LightImpact,
                           platform::HapticType::MediumImpact, platform::HapticType::SoftImpact}));
}

TEST_F(RulesTest, ClearedTripleShowsTheCollectBurstInItsComboColour) {
    Row({0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3});
    for (int t = 0; t < 4; ++t) {
        for (int k = 0; k < 3; ++k)
            Tap(Tile(static_cast<size_t>(t * 3 + k)));
        Frames(kFlightFrames);
    }
    Frames(1 + kCollectFrames);
    int shown3 = 0, playing = 0;
    for (auto& info : objects.effects->effectObjInfos)
        if (info->effectName == "Collect EffectObjInfo")
            for (auto* e : info->effectObjScrs) {
                auto* fx = dynamic_cast<GameFlows::Main::Effet::FXCollect*>(e);
                ASSERT_NE(fx, nullptr);
                playing += fx->isEffecting;
                shown3 += fx->ShownType() == 1;
            }
    EXPECT_EQ(playing, 4);
    EXPECT_EQ(shown3, 2);  // combo counts 3 and 4 are the second colour
}

// The level announces each step where it happens: the win before the last triple's burst and
// sound, a booster also when it moves nothing, a loss with its reason.
TEST_F(RulesTest, LevelAnnouncesEachStepAsItHappens) {
    using namespace Gameplays::Zorvik;
    std::vector<std::string> heard;
    auto& e = level->events;
    std::vector<engine::Subscription> subs;
    subs.push_back(e.tileTapped.Subscribe([&](const TileTapped&) { heard.push_back("tapped"); }));
    subs.push_back(e.tilePicked.Subscribe(
        [&](const TilePicked& p) { heard.push_back("picked " + std::to_string(p.slot)); }));
    subs.push_back(e.tripleCleared.Subscribe(
        [&](const TripleCleared& c) { heard.push_back("cleared " + std::to_string(c.comboCount)); }));
    subs.push_back(e.levelWon.Subscribe([&](const LevelWon&) { heard.push_back("won"); }));
    subs.push_back(e.levelLost.Subscribe([&](const LevelLost& l) {
        heard.push_back(l.loseReason == LoseReason::TimeOut ? "lost time" : "lost tray");
    }));
    subs.push_back(e.boosterUsed.Subscribe(
        [&](const BoosterUsed& b) { heard.push_back(b.booster == Booster::Undo ? "undo" : "booster"); }));
    Row({0, 0, 0, 1, 1, 1});
    Tap(Tile(0));
    Tap(Tile(3));
    Tap(Tile(1));
    controller->Undo();
    EXPECT_EQ(heard, (std::vector<std::string>{"tapped", "picked 0", "tapped", "picked 1", "tapped",
                                               "picked 1", "undo"}));
    Frames(kFlightFrames);
    heard.clear();
    Tap(Tile(1));
    Tap(Tile(2));
    Frames(kFlightFrames + 1 + kCollectFrames);
    Tap(Tile(4));
    Tap(Tile(5));
    Frames(kFlightFrames + 1 + kCollectFrames);
    EXPECT_EQ(heard,
              (std::vector<std::string>{"tapped", "picked 1", "tapped", "picked 2", "cleared 1", "tapped",
                                        "picked 1", "tapped", "picked 2", "won", "cleared 2"}));

    heard.clear();
    main->ClearLevel();
    Row({0, 0, 0}, R"("LimitedTime": 1)");
    Seconds(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"lost time"}));
}
