/*
 * Drives the static GameCoreAPI calls for currencies, boosters and the bonus multiplier, and
 * checks balance, return value, raised events and posted analytics against each other. The fixture
 * brings the core up and counts finance events; a test then makes its calls and reads the result
 * back through Events, EventsNamed and UserProperties. Posted records pile up during a test, so
 * one that needs a starting balance makes it first, then calls ClearPosted, and also zeroes
 * financeEvents if it checks that counter. The booster tests rely on a new record starting with
 * three of each.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameCoreTestScene.h"
#include "engine/core/Log.h"
#include "uiframework/UiManager.h"

using MyManager::GameUI::UiManager;
using MyManager::GameUI::UiPanelAbstract;

namespace {
class EconomyFacadeTest : public GameCoreTest {
  protected:
    void SetUp() override {
        GameCoreTest::SetUp();
        StartCore();
        // Subscribing after StartCore keeps events raised during startup out of the count. The
        // handlers capture this, so the subscriptions are kept as members of the fixture.
        increases = FinanceManager::OnIncreaseFinance.Subscribe(
            [this](FinanceType, int, int, int) { ++financeEvents; });
        decreases = FinanceManager::OnDecreaseFinance.Subscribe(
            [this](FinanceType, int, int, int) { ++financeEvents; });
    }
    // Both handlers raise this one counter, so it tells how many changes were announced but not in
    // which direction.
    int financeEvents = 0;

  private:
    engine::Subscription increases, decreases;
};
}  // namespace

TEST_F(EconomyFacadeTest, CoinsComeInWithTheirBalanceEventUserPropertyAndAnalytics) {
    GameCoreAPI::IncreaseFinance(FinanceType::Coin, 50, "level");
    EXPECT_EQ(Coins(), 50);
    EXPECT_EQ(financeEvents, 1);
    ASSERT_EQ(UserProperties().size(), 1u);
    // The user property carries the new balance as text, not the amount that was added.
    EXPECT_EQ(UserProperties()[0], (std::pair<std::string, std::string>{"hardcurrency_coin", "50"}));
    auto posted = EventsNamed("hard_currency");
    ASSERT_EQ(posted.size(), 1u);
    // Parameters in the record's order; the empty position is left out.
    EXPECT_EQ(posted[0].parameters, (Parameters{{"action_name", "_in"},
                                                {"status_currency_descriptsion", "level"},
                                                {"status_currency_name", "_coin"},
                                                {"status_previous_count", "0"},
                                                {"status_current_count", "50"}}));
}

TEST_F(EconomyFacadeTest, CoinsSpentReportTheirOutgoingChangeWithoutAUserProperty) {
    GameCoreAPI::IncreaseFinance(FinanceType::Coin, 60);
    // Drops what the 60 coins of income posted, so that the checks below see the spending alone.
    ClearPosted();
    EXPECT_TRUE(GameCoreAPI::DecreaseFinance(FinanceType::Coin, 50));
    EXPECT_EQ(Coins(), 10);
    EXPECT_TRUE(UserProperties().empty());
    auto posted = EventsNamed("hard_currency");
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0]["action_name"], "_out");
    // The counts are the balances around the change: 60 before, 60 - 50 = 10 after.
    EXPECT_EQ(posted[0]["status_previous_count"], "60");
    EXPECT_EQ(posted[0]["status_current_count"], "10");
}

TEST_F(EconomyFacadeTest, SpendingMoreThanTheBalanceChangesAndLogsNothing) {
    GameCoreAPI::IncreaseFinance(FinanceType::Coin, 49);
    ClearPosted();
    // The income of 49 already raised one event, so the counter starts again before the refused
    // call.
    financeEvents = 0;
    EXPECT_FALSE(GameCoreAPI::DecreaseFinance(FinanceType::Coin, 50));
    EXPECT_EQ(Coins(), 49);
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(financeEvents, 0);
    // The limit is inclusive: 49 out of 49 is allowed and leaves zero, while 50 was refused as a
    // whole rather than cut down to 49.
    EXPECT_TRUE(GameCoreAPI::DecreaseFinance(FinanceType::Coin, 49));
    EXPECT_EQ(Coins(), 0);
}

// A zero amount is a valid change, not a refused one: the balance stays 0, yet the event and the
// user property are still posted, with 0 as both the previous and the current count.
TEST_F(EconomyFacadeTest, StarsByZeroStillReportEqualCounts) {
    GameCoreAPI::IncreaseFinance(FinanceType::Star, 0);
    EXPECT_EQ(finance->GetFinanceElement(FinanceType::Star)->Value(), 0);
    ASSERT_EQ(UserProperties().size(), 1u);
    EXPECT_EQ(UserProperties()[0], (std::pair<std::string, std::string>{"hardcurrency_star", "0"}));
    auto posted = EventsNamed("hard_currency");
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0]["status_currency_name"], "_star");
    EXPECT_EQ(posted[0]["status_previous_count"], "0");
    EXPECT_EQ(posted[0]["status_current_count"], "0");
}

TEST_F(EconomyFacadeTest, OtherCurrenciesChangeWithoutAnalytics) {
    GameCoreAPI::IncreaseFinance(FinanceType::Gold, 5);
    EXPECT_TRUE(GameCoreAPI::DecreaseFinance(FinanceType::Gold, 2));
    EXPECT_EQ(finance->GetFinanceElement(FinanceType::Gold)->Value(), 3);
    // One event for the increase and one for the decrease: currency events are raised for Gold
    // too, although nothing is posted to analytics.
    EXPECT_EQ(financeEvents, 2);
    EXPECT_TRUE(Events().empty());
    EXPECT_TRUE(UserProperties().empty());
}

TEST_F(EconomyFacadeTest, EffectIncreaseIsLoggedLikeAPlainOne) {
    // The short call leaves out position and description; both forms must change the balance at
    // once and post one event.
    GameCoreAPI::IncreaseFinanceWithEffect(FinanceType::Coin, 10);
    GameCoreAPI::IncreaseFinanceWithEffect(FinanceType::Coin, 20, engine::Vec3{0, 0, 0}, "bonus");
    EXPECT_EQ(Coins(), 30);
    auto posted = EventsNamed("hard_currency");
    ASSERT_EQ(posted.size(), 2u);
    // The second event starts where the first ended: 10 before, 10 + 20 = 30 after.
    EXPECT_EQ(posted[1]["status_previous_count"], "10");
    EXPECT_EQ(posted[1]["status_current_count"], "30");
    EXPECT_EQ(posted[1]["status_currency_descriptsion"], "bonus");
}

TEST_F(EconomyFacadeTest, NegativeAmountsAreRefusedWithALogLineAndChangeNothing) {
    GameCoreAPI::IncreaseFinance(FinanceType::Coin, 10);
    ClearPosted();
    financeEvents = 0;
    engine::LogCapture log;
    GameCoreAPI::IncreaseFinance(FinanceType::Coin, -5);
    GameCoreAPI::IncreaseFinanceWithEffect(FinanceType::Coin, -5);
    EXPECT_FALSE(GameCoreAPI::DecreaseFinance(FinanceType::Coin, -5));
    GameCoreAPI::IncreaseItem(ItemType::Hint, -2);
    EXPECT_FALSE(GameCoreAPI::DecreaseItem(ItemType::Hint, -2));
    // AddSlot keeps no count, but a negative amount is still turned down before the type matters.
    EXPECT_FALSE(GameCoreAPI::DecreaseItem(ItemType::AddSlot, -1));
    EXPECT_EQ(Coins(), 10);
    // Three is the starting stock, untouched by both Hint calls.
    EXPECT_EQ(Core().HintAmount(), 3);
    EXPECT_EQ(financeEvents, 0);
    EXPECT_TRUE(Events().empty());
    EXPECT_TRUE(UserProperties().empty());
    // The two log texts are counted apart: three currency calls and three item calls were refused,
    // one line for each.
    EXPECT_EQ(log.Count(GameCoreAPI::kLogNegativeFinance), 3);
    EXPECT_EQ(log.Count(GameCoreAPI::kLogNegativeItem), 3);
}

TEST_F(EconomyFacadeTest, BoostersComeInAndGoOutWithTheirAnalytics) {
    struct Case {
        ItemType type;
        const char* name;
        // Pointer to the getter of the booster under test, so that one loop body can read three
        // different counts.
        int (GameCoreData::*count)();
    };
    for (Case c : {Case{ItemType::Undo, "_undo", &GameCoreData::UndoAmount},
                   Case{ItemType::Hint, "_hint", &GameCoreData::HintAmount},
                   Case{ItemType::Shuffle, "_shuffle", &GameCoreData::ShuffleAmount}}) {
        // Without this the second and third rounds would also find the item events of the rounds
        // before, and the size check for two would fail.
        ClearPosted();
        GameCoreAPI::IncreaseItem(c.type, 2);
        // The stock starts at 3, so adding 2 gives 5 and using 4 leaves 1.
        EXPECT_EQ((Core().*c.count)(), 5) << c.name;
        EXPECT_TRUE(GameCoreAPI::DecreaseItem(c.type, 4));
        EXPECT_EQ((Core().*c.count)(), 1) << c.name;
        auto posted = EventsNamed("item_status");
        ASSERT_EQ(posted.size(), 2u) << c.name;
        EXPECT_EQ(posted[0].parameters, (Parameters{{"action_name", "_in"},
                                                    {"status_item_name", c.name},
                                                    {"status_previous_count", "3"},
                                                    {"status_current_count", "5"}}));
        EXPECT_EQ(posted[1]["action_name"], "_out");
        EXPECT_EQ(posted[1]["status_previous_count"], "5");
        EXPECT_EQ(posted[1]["status_current_count"], "1");
    }
}

TEST_F(EconomyFacadeTest, BoostersByZeroAddNothingButAZeroUseIsReported) {
    // Zero is treated differently in the two directions: adding zero posts nothing, while using
    // zero succeeds and posts an event with the unchanged count of 3.
    GameCoreAPI::IncreaseItem(ItemType::Undo, 0);
    EXPECT_TRUE(Events().empty());
    EXPECT_TRUE(GameCoreAPI::DecreaseItem(ItemType::Undo, 0));
    EXPECT_EQ(Core().UndoAmount(), 3);
    ASSERT_EQ(EventsNamed("item_status").size(), 1u);
    EXPECT_EQ(EventsNamed("item_status")[0]["status_current_count"], "3");
}

TEST_F(EconomyFacadeTest, ShortBoosterCountRefusesTheUseAndLogsNothing) {
    // Set directly on the record, which posts nothing, so Events must still be empty after the
    // refused use.
    Core().SetHintAmount(1);
    EXPECT_FALSE(GameCoreAPI::DecreaseItem(ItemType::Hint, 2));
    EXPECT_EQ(Core().HintAmount(), 1);
    EXPECT_TRUE(Events().empty());
}

TEST_F(EconomyFacadeTest, TheExtraSlotIsReportedWithoutACount) {
    // There is no stock to run short, so using three succeeds, and the event has no count
    // parameters.
    EXPECT_TRUE(GameCoreAPI::DecreaseItem(ItemType::AddSlot, 3));
    auto posted = EventsNamed("item_status");
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].parameters, (Parameters{{"action_name", "_out"}, {"status_item_name", "_addSlot"}}));
    GameCoreAPI::IncreaseItem(ItemType::AddSlot, 3);
    // Still the one event from the use above: adding an extra slot posts nothing.
    EXPECT_EQ(EventsNamed("item_status").size(), 1u);
}

TEST_F(EconomyFacadeTest, CoinsAndRemoveAdsAreNoBoosterStock) {
    for (ItemType type : {ItemType::Coin, ItemType::RemoveAds}) {
        GameCoreAPI::IncreaseItem(type, 5);
        // The amount is zero, which a booster would accept, so the refusal must come from the type
        // and not from a short stock.
        EXPECT_FALSE(GameCoreAPI::DecreaseItem(type, 0));
    }
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(Events().empty());
}

TEST_F(EconomyFacadeTest, BoosterCountStopsAtTheLargestWholeNumber) {
    // One below the limit, so adding 5 would overflow an int; the count must stop at the limit and
    // log that it was capped.
    Core().SetShuffleAmount(std::numeric_limits<int>::max() - 1);
    engine::LogCapture log;
    GameCoreAPI::IncreaseItem(ItemType::Shuffle, 5);
    EXPECT_EQ(Core().ShuffleAmount(), std::numeric_limits<int>::max());
    EXPECT_TRUE(log.Contains(GameCoreAPI::kLogItemCapped));
}

TEST_F(EconomyFacadeTest, PositionIsTheNameOfThePanelOnTop) {
    auto* ui = Add<UiManager>("UiManager");
    auto* shop = Add<UiPanelAbstract>("UiShopPanel");
    auto* popup = Add<UiPanelAbstract>("UiPopupShopMiniPanel");
    ui->AddActivityPanel(shop);
    // Added last, so the popup is on top until it is removed; the coin event is posted before that
    // and the hint event after it.
    ui->AddActivityPanel(popup);
    GameCoreAPI::IncreaseFinance(FinanceType::Coin, 30);
    ui->RemoveActivityPanel(popup);
    GameCoreAPI::IncreaseItem(ItemType::Hint, 1);
    EXPECT_EQ(EventsNamed("hard_currency").at(0)["status_currency_position"], "UiPopupShopMiniPanel");
    EXPECT_EQ(EventsNamed("item_status").at(0)["status_item_position"], "UiShopPanel");
}

TEST_F(EconomyFacadeTest, WithoutTheFinanceManagerCurrencyChangesAreDroppedWithALogLine) {
    // The finance pointer must not be used after this line, as the manager it points to is gone.
    world->DestroyImmediate(&finance->gameObject());
    engine::LogCapture log;
    GameCoreAPI::IncreaseFinance(FinanceType::Coin, 5);
    // Even a zero decrease, which any balance would cover, has to return false when there is no
    // manager to carry it out.
    EXPECT_FALSE(GameCoreAPI::DecreaseFinance(FinanceType::Coin, 0));
    EXPECT_EQ(log.Count(GameCoreAPI::kLogNoFinance), 2);
    EXPECT_TRUE(Events().empty());
}

TEST_F(EconomyFacadeTest, BonusMultiplierRunsItsSequenceAndLoopsFromIndexEight) {
    // The position in the sequence is kept between calls, so it is rewound first to make the
    // result independent of earlier use.
    GameCoreAPI::ResetBonus();
    std::vector<int> values;
    for (int i = 0; i < 16; ++i)
        values.push_back(GameCoreAPI::SetBonus());
    // The first twelve values run through once; then indices 8 to 11, which are 2, 2, 2, 5, repeat
    // as values 12 to 15.
    EXPECT_EQ(values, (std::vector<int>{2, 2, 2, 3, 2, 2, 2, 4, 2, 2, 2, 5, 2, 2, 2, 5}));
    EXPECT_EQ(GameCoreAPI::GetBonus(), 5);
    // With an argument SetBonus takes that value instead of the next one in the sequence, and
    // GetBonus then returns it.
    EXPECT_EQ(GameCoreAPI::SetBonus(4), 4);
    EXPECT_EQ(GameCoreAPI::GetBonus(), 4);
}
