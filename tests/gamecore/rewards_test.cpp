/*
 * Grants rewards through RewardedManager and checks what changes: coins, booster amounts, the ads
 * setting, the remove-ads notification and the analytics events. The fixture starts the core,
 * loads the game settings and counts remove-ads notifications before a test body runs. Other tests
 * read the item catalogue and reward packages from JSON text, where bad input has two outcomes: a
 * bad catalogue entry is dropped and the rest kept, while one bad reward rejects the whole
 * package.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GameCoreTestScene.h"
#include "engine/core/Log.h"
#include "framework/settings/GameSettingData.h"
#include "framework/settings/GameSettingDataManager.h"
#include "gamecore/inventory/RewardPackageInfo.h"

using MyManager::GameSetting::GameSettingData;

namespace {
class RewardsTest : public GameCoreTest {
  protected:
    void SetUp() override {
        GameCoreTest::SetUp();
        StartCore();
        auto* settings = Add<MyManager::GameSetting::GameSettingDataManager>("GameSettingDataManager");
        // The tests read the settings without running frames first, so the load has to be complete
        // when the call returns.
        engine::Task<void> load = settings->TStart();
        ASSERT_TRUE(load.IsCompleted());
        // Ads must start enabled, otherwise a RemoveAds reward would have no visible effect on the
        // setting.
        ASSERT_TRUE(GameSettingData::Ads_Enable());
        removeAds = RewardedManager::OnRemoveAdsRewarded.Subscribe([this] { ++bannerHides; });
    }
    int bannerHides = 0;

  private:
    // Held in a member so the count covers the whole test. It is declared after bannerHides and
    // therefore destroyed before it.
    engine::Subscription removeAds;
};
}  // namespace

TEST_F(RewardsTest, EveryRewardKindIsGranted) {
    // The expected numbers are balances after the grant, not differences.
    struct Case {
        ItemType type;
        int amount;
        int coins, undo, hint, shuffle;
        bool adsEnabled;
    };
    // Boosters start at 3 and coins at 0, so Undo with amount 2 expects 3 + 2 = 5. AddSlot touches
    // none of the values checked here, and an amount of 0 leaves them all as they were.
    const Case cases[] = {
        {ItemType::Coin, 50, 50, 3, 3, 3, true},     {ItemType::Undo, 2, 0, 5, 3, 3, true},
        {ItemType::Hint, 4, 0, 3, 7, 3, true},       {ItemType::Shuffle, 1, 0, 3, 3, 4, true},
        {ItemType::RemoveAds, 1, 0, 3, 3, 3, false}, {ItemType::AddSlot, 2, 0, 3, 3, 3, true},
        {ItemType::Coin, 0, 0, 3, 3, 3, true},       {ItemType::Hint, 0, 0, 3, 3, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // All rows share one started core, so each resets the balances; ads are switched back on
        // too, because the RemoveAds row leaves them off for the rows after it.
        Core().SetUndoAmount(3);
        Core().SetHintAmount(3);
        Core().SetShuffleAmount(3);
        finance->GetFinanceElement(FinanceType::Coin)->SetValue(0);
        GameSettingData::SetAds_Enable(true);
        RewardedManager::Rewarded(std::vector<RewardedInfo>{{c.type, c.amount}});
        EXPECT_EQ(Coins(), c.coins);
        EXPECT_EQ(Core().UndoAmount(), c.undo);
        EXPECT_EQ(Core().HintAmount(), c.hint);
        EXPECT_EQ(Core().ShuffleAmount(), c.shuffle);
        EXPECT_EQ(GameSettingData::Ads_Enable(), c.adsEnabled);
    }
    // Counted over all rows: the RemoveAds row alone raises the notification.
    EXPECT_EQ(bannerHides, 1);
}

TEST_F(RewardsTest, AListIsGrantedInOrderThroughTheFacade) {
    RewardedManager::Rewarded(
        std::vector<RewardedInfo>{{ItemType::Coin, 50}, {ItemType::RemoveAds, 1}, {ItemType::Hint, 2}});
    EXPECT_EQ(Coins(), 50);
    EXPECT_FALSE(GameSettingData::Ads_Enable());
    EXPECT_EQ(bannerHides, 1);
    EXPECT_EQ(Core().HintAmount(), 5);
    // Three rewards give two events, in list order: coins and the hint report one each, RemoveAds
    // none. The size is asserted first because the lines below index the list.
    ASSERT_EQ(Events().size(), 2u);
    EXPECT_EQ(Events()[0].name, "hard_currency");
    EXPECT_EQ(Events()[0]["status_currency_descriptsion"], "<absent>");
    EXPECT_EQ(Events()[1].name, "item_status");
    EXPECT_EQ(Events()[1]["status_item_name"], "_hint");
}

TEST_F(RewardsTest, AnEmptyListGrantsNothing) {
    RewardedManager::Rewarded({});
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(Coins(), 0);
}

// The number is written without digit grouping, as 2000 shows.
TEST_F(RewardsTest, AmountTextIsAnXAndTheNumber) {
    EXPECT_EQ(rewarded->GetRewardedInfoText(RewardedInfo(ItemType::Hint, 3)), "x3");
    EXPECT_EQ(rewarded->GetRewardedInfoText(RewardedInfo(ItemType::Coin, 2000)), "x2000");
}

TEST_F(RewardsTest, TheCatalogueNamesEveryKindAndPricesTheBoosters) {
    for (ItemType type : {ItemType::Coin, ItemType::Undo, ItemType::Hint, ItemType::Shuffle,
                          ItemType::RemoveAds, ItemType::AddSlot}) {
        const ItemInfo* info = inventory->GetItem(type);
        ASSERT_NE(info, nullptr) << static_cast<int>(type);
        ASSERT_NE(info->IconSpr(), nullptr);
        EXPECT_GT(info->IconSpr()->textureWidth, 0) << info->IconSpr()->path;
    }
    // Only these three kinds are checked for prices. The pointers need no null check, since the
    // loop above has already asserted an entry for each of them.
    for (ItemType type : {ItemType::Undo, ItemType::Hint, ItemType::Shuffle}) {
        const ItemInfo* info = inventory->GetItem(type);
        EXPECT_GT(info->BuyCoin_Amount(), 0);
        EXPECT_GT(info->BuyCoin_Cost(), 0);
        EXPECT_GT(info->BuyAds_Amount(), 0);
    }
}

// A catalogue with a single entry, and then none at all, replaces the one loaded at start. Both a
// kind that is not listed and an absent catalogue make GetItem return null.
TEST_F(RewardsTest, AKindWithoutACatalogueEntryGivesNothing) {
    inventory->inventoryAsset =
        InventoryAsset::FromJsonText(R"({"itemInfos":[{"itemType":"Undo"}]})", "test");
    EXPECT_NE(inventory->GetItem(ItemType::Undo), nullptr);
    EXPECT_EQ(inventory->GetItem(ItemType::Hint), nullptr);
    inventory->inventoryAsset.reset();
    EXPECT_EQ(inventory->GetItem(ItemType::Undo), nullptr);
}

TEST_F(RewardsTest, UnreadableCatalogueEntriesAreLeftOutAndLogged) {
    engine::LogCapture log;
    // Three entries are bad: a negative cost, an unknown kind and a bare number. Dropped entries
    // leave no gap, so Hint, fourth in the text, ends up at index 0.
    auto asset = InventoryAsset::FromJsonText(
        R"({"itemInfos":[{"itemType":"Undo","buyCoin_Cost":-5},{"itemType":"Magic"},7,)"
        R"({"itemType":"Hint","purchaseCoin_Amount":5,"buyCoin_Cost":100,"buyAds_Amount":1}]})",
        "test");
    ASSERT_NE(asset, nullptr);
    ASSERT_EQ(asset->ItemInfos().size(), 1u);
    EXPECT_EQ(asset->ItemInfos()[0].ItemType(), ItemType::Hint);
    EXPECT_EQ(asset->ItemInfos()[0].BuyCoin_Cost(), 100);
    EXPECT_EQ(log.Count(InventoryAsset::kLogBadEntry), 3);

    // Faults in the document itself, such as empty or cut-off text, an array at the top or
    // itemInfos not being a list, give null instead of an empty catalogue.
    for (const char* text : {"", "{", "[]", R"({"itemInfos":{}})"})
        EXPECT_EQ(InventoryAsset::FromJsonText(text, "test"), nullptr) << text;
    EXPECT_EQ(InventoryAsset::Load("data/no_such_catalogue.json"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, InventoryAsset::kLogMissing));
}

TEST_F(RewardsTest, RewardPackagesReadWholeOrNotAtAll) {
    std::string why;
    // A kind may be given by name or by number; the 2 here reads as Hint.
    auto package = RewardPackageInfo::FromJson(nlohmann::json::parse(
        R"({"name":"Starter","description":"coins and boosters","rewardedInfos":[)"
        R"({"itemType":"Coin","amount":500},{"itemType":2,"amount":3},{"itemType":"RemoveAds","amount":1}]})"));
    ASSERT_TRUE(package.has_value());
    EXPECT_EQ(package->Name(), "Starter");
    ASSERT_EQ(package->RewardedInfos().size(), 3u);
    EXPECT_EQ(package->RewardedInfos()[1].ItemType(), ItemType::Hint);
    EXPECT_EQ(package->RewardedInfos()[0].Amount(), 500);

    // Each text is well-formed JSON, so parse succeeds and the rejection comes from FromJson:
    // negative, fractional or absent amount, unknown kind by name or number, name of the wrong
    // type, no reward list, or an array at the top.
    for (const char* text : {R"({"rewardedInfos":[{"itemType":"Coin","amount":-1}]})",
                             R"({"rewardedInfos":[{"itemType":"Gem","amount":1}]})",
                             R"({"rewardedInfos":[{"itemType":9,"amount":1}]})",
                             R"({"rewardedInfos":[{"itemType":"Coin","amount":1.5}]})",
                             R"({"rewardedInfos":[{"itemType":"Coin"}]})", R"({"name":3,"rewardedInfos":[]})",
                             R"({"name":"x"})", "[]"}) {
        // Cleared for each text so that a reason left by the previous one cannot satisfy the check
        // below.
        why.clear();
        EXPECT_FALSE(RewardPackageInfo::FromJson(nlohmann::json::parse(text), &why).has_value()) << text;
        EXPECT_FALSE(why.empty()) << text;
    }
}
