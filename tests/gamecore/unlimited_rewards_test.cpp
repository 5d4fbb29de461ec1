/*
 * Tests the reward ladder kept by UnlimitedRewardsManager: a short cycle of five rewards, and a
 * long track with a milestone at each tenth claim up to 50. The fixture builds the managers and
 * loads the record; a test then claims rewards or writes the track directly, and reads the outcome
 * from the manager and from UnlimitedRewardsData. Restart throws the world away and builds
 * another, so progress seen after it has come back through the saved record. Random amounts are
 * checked by rolling many times and comparing the smallest and largest values seen.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GameCoreTestScene.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {

class UnlimitedRewardsTest : public GameCoreTest {
  protected:
    // The order matters: the asset is set before the first frame, the record is loaded after that
    // frame, and LateStart runs when both are in place. Without an argument the manager is given a
    // null asset.
    void Start(std::shared_ptr<UnlimitedRewardsAsset> asset = nullptr) {
        BuildManagers();
        ladder = UnlimitedRewardsManager::Instance();
        ladder->unlimitedRewardsAsset = std::move(asset);
        Frames(1);
        LoadRecord();
        coreManager->LateStart();
    }
    void Restart() {
        // The old world is destroyed before the new one is made, so the two do not overlap. Start
        // then replaces ladder, which pointed into the old world. A custom asset from an earlier
        // Start is not carried over.
        world.reset();
        world = std::make_unique<engine::World>();
        Start();
    }
    UnlimitedRewardsData& Data() { return *UnlimitedRewardsData::Instance(); }
    // The track as a saved record would hold it.
    void SetTrack(int longCount, std::vector<bool> status) {
        Data().SetLongAdsCount(longCount);
        Data().longRewardsStatus = std::move(status);
    }
    UnlimitedRewardsManager* ladder = nullptr;
};

TEST_F(UnlimitedRewardsTest, FirstVisitHasAFreeFirstRewardAndEveryAmountWithinItsRoll) {
    Start();
    ASSERT_EQ(ladder->GetCurrentSortRewardedIndex(), 0);
    // Only index 0 may be claimed without an ad on a first visit; 1 to 4 ask for one.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(ladder->GetSortUnlimitRewardedInfo(i)->RewardAds(), i != 0) << i;
    EXPECT_FALSE(ladder->GetSortRewardedInfo(5).has_value());
    EXPECT_FALSE(ladder->GetSortRewardedInfo(-1).has_value());
    EXPECT_FALSE(ladder->GetSortUnlimitRewardedInfo(5).has_value());

    // the bounds are reached and never passed, over many starts
    const std::pair<int, int> bounds[] = {{30, 39}, {30, 49}, {40, 59}, {50, 69}, {80, 119}};
    // Reward index to the smallest and largest amount seen so far.
    std::map<int, std::pair<int, int>> seen;
    // The widest range, 80 to 119, has 40 values, so 400 even draws would miss a given end with a
    // chance of about 0.00004. Far fewer starts would make the exact comparison below fail now and
    // then.
    for (int start = 0; start < 400; ++start) {
        Restart();
        for (int i = 0; i < 5; ++i) {
            const auto reward = ladder->GetSortRewardedInfo(i);
            ASSERT_TRUE(reward.has_value());
            EXPECT_EQ(reward->ItemType(), ItemType::Coin);
            // The first visit stores the amount as both ends; on later visits try_emplace leaves
            // the stored pair alone and the next two lines widen it.
            auto [it, fresh] = seen.try_emplace(i, reward->Amount(), reward->Amount());
            it->second.first = std::min(it->second.first, reward->Amount());
            it->second.second = std::max(it->second.second, reward->Amount());
        }
    }
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(seen[i], bounds[i]) << "short reward " << i;
}

TEST_F(UnlimitedRewardsTest, LaterCyclesDrawWhetherEachRewardNeedsAnAd) {
    // A copy of the loaded table, so that the changed chances stay out of the object Load
    // returned.
    auto always = std::make_shared<UnlimitedRewardsAsset>(*UnlimitedRewardsAsset::Load());
    for (auto& r : always->sortRewards)
        r.freeChance = 1;
    Start(always);
    // Five claims use up the first cycle, whose free reward is fixed, and bring on one drawn with
    // the chances set above.
    for (int i = 0; i < 5; ++i)
        ladder->Reward();
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(ladder->GetSortUnlimitRewardedInfo(i)->RewardAds()) << "chance 1 is always free";
    // The manager shares this asset object, so the change reaches it without another Start, but
    // shows only once the next five claims have started a new cycle.
    for (auto& r : always->sortRewards)
        r.freeChance = 0;
    for (int i = 0; i < 5; ++i)
        ladder->Reward();
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(ladder->GetSortUnlimitRewardedInfo(i)->RewardAds()) << "chance 0 always needs an ad";
}

TEST_F(UnlimitedRewardsTest, FiveClaimsStartANewCycleAndEveryClaimIsSavedAtOnce) {
    Start();
    for (int i = 0; i < 4; ++i)
        ladder->Reward();
    EXPECT_EQ(ladder->GetCurrentSortRewardedIndex(), 4);
    // The fifth claim wraps the short index from 4 to 0, while the total and the long count go on
    // to 5.
    ladder->Reward();
    EXPECT_EQ(Data().TotalAdsCount(), 5);
    EXPECT_EQ(ladder->GetCurrentSortRewardedIndex(), 0);
    EXPECT_EQ(Data().LongAdsCount(), 5);
    ladder->Reward();
    // a kill right after the claim: only the manager's own save ran
    Restart();
    EXPECT_EQ(Data().TotalAdsCount(), 6);
    EXPECT_EQ(Data().LongAdsCount(), 6);
    EXPECT_EQ(ladder->GetCurrentSortRewardedIndex(), 1);
}

TEST_F(UnlimitedRewardsTest, LongTrackNormalisationKeepsCollectedMilestones) {
    struct Case {
        const char* what;
        int count;
        std::vector<bool> status;
        int wantCount;
        std::vector<bool> wantStatus;
    };
    const std::vector<bool> none(5, false), all(5, true);
    const Case cases[] = {
        {"below the end", 12, {true, false, false, false, false}, 12, {true, false, false, false, false}},
        {"waits at the end", 55, {true, true, false, true, true}, 50, {true, true, false, true, true}},
        {"all collected restarts", 50, all, 0, none},
        {"short list grown keeping its flags", 23, {true, true}, 23, {true, true, false, false, false}},
        {"short list past the end", 60, {true, true, true}, 50, {true, true, true, false, false}},
        {"no list", 3, {}, 3, none},
        {"negative count", -4, none, 0, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start();
        SetTrack(c.count, c.status);
        // Puts the raw track into the record, so that the next start has to load and normalise it.
        dataManager->SaveData();
        Restart();
        EXPECT_EQ(Data().LongAdsCount(), c.wantCount);
        EXPECT_EQ(Data().longRewardsStatus, c.wantStatus);
        // Clears the way for the next case, which must not begin from this one's record.
        FreshInstall();
    }
}

TEST_F(UnlimitedRewardsTest, MilestonesOpenEveryTenClaimsAndTheLastOneRestartsTheTrack) {
    Start();
    // Two claims from 49 would give 51, but the count is held at 50 because milestones 2 and 4 are
    // still uncollected.
    SetTrack(49, {true, true, false, true, false});
    ladder->Reward();
    ladder->Reward();
    EXPECT_EQ(Data().LongAdsCount(), 50) << "the count waits while a milestone is open";
    // Milestone i opens at (i + 1) * 10 claims, so at 50 all five are reached and only the two
    // uncollected ones can be taken. Of these, just the one at 50 is current.
    const bool rewardable[] = {false, false, true, false, true};
    const bool current[] = {false, false, false, false, true};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(ladder->IsLongRewardable(i), rewardable[i]) << i;
        EXPECT_EQ(ladder->IsCurrentLongRewardable(i), current[i]) << i;
    }
    EXPECT_FALSE(ladder->IsLongRewardable(5));
    EXPECT_FALSE(ladder->GetLongRewardStatus(-1));
    // Milestone 4 is still open after this, so the track stays at 50; collecting it as well
    // completes the five and resets count and flags.
    ladder->SetLongRewardStatus(2, true);
    EXPECT_EQ(Data().LongAdsCount(), 50);
    ladder->SetLongRewardStatus(4, true);
    EXPECT_EQ(Data().LongAdsCount(), 0);
    EXPECT_EQ(Data().longRewardsStatus, std::vector<bool>(5, false));
    SetTrack(20, std::vector<bool>(5, false));
    ladder->SetLongRewardStatus(0, true);
    Restart();
    EXPECT_TRUE(ladder->GetLongRewardStatus(0)) << "a collected milestone is saved at once";
    EXPECT_FALSE(ladder->IsLongRewardable(0)) << "and cannot be collected twice";
    EXPECT_TRUE(ladder->IsCurrentLongRewardable(1));
}

TEST_F(UnlimitedRewardsTest, MilestonePackagesFollowTheirTable) {
    Start();
    struct Row {
        int index, coins, boosters, min, max;
    };
    // Indexes 7 and -1 lie outside the track and are expected to give the same package as index 0.
    const Row rows[] = {{0, 100, 2, 1, 3}, {1, 200, 2, 2, 4}, {2, 300, 2, 2, 5}, {3, 400, 3, 2, 6},
                        {4, 500, 3, 3, 7}, {7, 100, 2, 1, 3}, {-1, 100, 2, 1, 3}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.index);
        std::map<ItemType, int> kinds;
        // Both start outside the amounts in the table, so the first booster replaces them.
        int low = 1000, high = 0;
        for (int roll = 0; roll < 300; ++roll) {
            const auto package = ladder->GetLongRewardedInfos(row.index);
            ASSERT_EQ(static_cast<int>(package.size()), 1 + row.boosters);
            EXPECT_EQ(package[0].ItemType(), ItemType::Coin);
            EXPECT_EQ(package[0].Amount(), row.coins);
            // Entry 0 is the coin reward, checked above; the boosters follow from 1.
            for (size_t i = 1; i < package.size(); ++i) {
                ++kinds[package[i].ItemType()];
                low = std::min(low, package[i].Amount());
                high = std::max(high, package[i].Amount());
            }
        }
        EXPECT_EQ(low, row.min);
        EXPECT_EQ(high, row.max);
        // Three kinds in total, together with the three named below, leaves no room for a fourth.
        EXPECT_EQ(kinds.size(), 3u);
        EXPECT_TRUE(kinds.count(ItemType::Undo) && kinds.count(ItemType::Hint) &&
                    kinds.count(ItemType::Shuffle));
    }
}

TEST_F(UnlimitedRewardsTest, AnUnreadableTableIsLoggedAndGivesEmptyRewards) {
    // Must exist before the text is parsed, or the message would be logged with nobody listening.
    engine::LogCapture log;
    auto bad =
        UnlimitedRewardsAsset::FromJsonText(R"({"sortRewards": [{"coinsMin": 5, "coinsMax": 2}]})", "test");
    EXPECT_TRUE(log.Contains(UnlimitedRewardsAsset::kLogMalformed));
    Start(bad);
    // A refused table still gives usable answers: a short reward of 0, a milestone package with a
    // single entry, and a track of 50.
    EXPECT_EQ(ladder->GetSortRewardedInfo(0)->Amount(), 0);
    EXPECT_EQ(ladder->GetLongRewardedInfos(2).size(), 1u);
    EXPECT_EQ(ladder->LongRewardMax(), 50);
}

}  // namespace
