/*
 * Tests the level chest: wins fill it, a full chest opens, and opening rolls one coin entry and
 * three booster entries without granting them. The fixture runs the core start-up and then drives
 * the chest manager while reading its saved counters directly. The number of openings so far
 * decides both the next requirement and the bounds of the roll, so the tests set or follow that
 * counter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <set>

#include "GameCoreTestScene.h"
#include "engine/core/Random.h"
#include "gamecore/chests/ChestData.h"

namespace {

class ChestsTest : public GameCoreTest {
  protected:
    void SetUp() override {
        GameCoreTest::SetUp();
        StartCore();
        chests = ChestManager::Instance();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use the
        // pointer without checking it.
        ASSERT_NE(chests, nullptr);
        ASSERT_TRUE(chests->IsInitialized());
    }
    ChestData& Data() { return *ChestData::Instance(); }
    void Win(int times) {
        for (int i = 0; i < times; ++i)
            chests->Increase_LevelChest();
    }
    ChestManager* chests = nullptr;
};

TEST_F(ChestsTest, WinsFillTheChestUpToItsRequirementWhichAlternatesFourAndEight) {
    EXPECT_EQ(chests->GetLevelChest_Require(), 4);
    Win(3);
    EXPECT_FALSE(chests->CanOpen_LevelChest());
    // Three wins plus two make five, one more than the four required, and the surplus is dropped.
    Win(2);
    EXPECT_EQ(Data().levelChest_Amount, 4) << "capped at the requirement";
    EXPECT_TRUE(chests->CanOpen_LevelChest());

    ASSERT_TRUE(chests->Open_LevelChest());
    EXPECT_EQ(Data().levelChest_Amount, 0);
    EXPECT_EQ(Data().levelChest_OpenCount, 1);
    EXPECT_EQ(chests->GetLevelChest_Require(), 8);
    Win(9);
    EXPECT_EQ(Data().levelChest_Amount, 8);
    ASSERT_TRUE(chests->Open_LevelChest());
    EXPECT_EQ(chests->GetLevelChest_Require(), 4);
}

TEST_F(ChestsTest, TooFewWinsNeitherRollNorChangeAnything) {
    Win(4);
    ASSERT_TRUE(chests->Open_LevelChest());
    // This is a copy, so the comparison below is not the manager's list against itself.
    const auto before = chests->RewardedInfos();
    // After one opening the requirement is 8, which leaves 7 wins one short.
    Win(7);
    EXPECT_FALSE(chests->Open_LevelChest());
    EXPECT_EQ(Data().levelChest_Amount, 7);
    EXPECT_EQ(Data().levelChest_OpenCount, 1);
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(chests->RewardedInfos()[i].ItemType(), before[i].ItemType());
        EXPECT_EQ(chests->RewardedInfos()[i].Amount(), before[i].Amount());
    }
}

// Many seeded openings per tier: every roll inside its bounds and both bounds reached.
TEST_F(ChestsTest, EachTierRollsCoinsAndBoostersWithinItsBounds) {
    struct Case {
        int openedBefore;
        std::array<std::pair<int, int>, 4> bounds;  // coins, then the three boosters
    };
    // The opening counts sit on the tier edges: 2 and 5 share bounds, 6 starts the next tier and
    // 40 stays in it, while -3 is treated like 0.
    const Case cases[] = {
        {0, {{{10, 29}, {1, 1}, {1, 1}, {1, 2}}}},  {-3, {{{10, 29}, {1, 1}, {1, 1}, {1, 2}}}},
        {1, {{{10, 49}, {0, 1}, {1, 2}, {1, 3}}}},  {2, {{{30, 49}, {0, 2}, {1, 2}, {1, 3}}}},
        {5, {{{30, 49}, {0, 2}, {1, 2}, {1, 3}}}},  {6, {{{30, 69}, {0, 2}, {1, 2}, {1, 3}}}},
        {40, {{{30, 69}, {0, 2}, {1, 2}, {1, 3}}}},
    };
    // A fixed seed makes the rolls repeat from run to run.
    engine::Random::InitState(16);
    for (const Case& c : cases) {
        std::array<int, 4> lo, hi;
        lo.fill(INT_MAX);
        hi.fill(INT_MIN);
        std::set<ItemType> kinds;
        for (int roll = 0; roll < 400; ++roll) {
            // An opening raises the counter, so it is put back before every roll. It is set before
            // the amount because the requirement read next depends on it.
            Data().levelChest_OpenCount = c.openedBefore;
            Data().levelChest_Amount = chests->GetLevelChest_Require();
            ASSERT_TRUE(chests->Open_LevelChest());
            const auto& r = chests->RewardedInfos();
            ASSERT_EQ(r[0].ItemType(), ItemType::Coin);
            for (size_t i = 0; i < r.size(); ++i) {
                lo[i] = std::min(lo[i], r[i].Amount());
                hi[i] = std::max(hi[i], r[i].Amount());
                // Kinds are pooled over entries 1 to 3, so the check does not fix which booster
                // takes which entry.
                if (i > 0) kinds.insert(r[i].ItemType());
            }
        }
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(lo[i], c.bounds[i].first) << "opened " << c.openedBefore << " entry " << i;
            EXPECT_EQ(hi[i], c.bounds[i].second) << "opened " << c.openedBefore << " entry " << i;
        }
        EXPECT_EQ(kinds, (std::set<ItemType>{ItemType::Undo, ItemType::Hint, ItemType::Shuffle}));
    }
}

TEST_F(ChestsTest, OpeningGrantsNothingByItself) {
    Win(4);
    const int coins = Coins();
    ASSERT_TRUE(chests->Open_LevelChest());
    EXPECT_EQ(Coins(), coins);
}

}  // namespace
