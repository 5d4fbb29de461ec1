/*
 * Checks FinanceManager directly: how balances are created, loaded, repaired, changed and
 * re-masked, and how the shown balance follows the true one. The fixture records the arguments of
 * three finance events, and leaves StartCore to the tests, because some must set things up before
 * it runs or start twice over the same saved data. CoinFlyTest adds an effect whose icons raise
 * the shown balance step by step while the true balance changes at once. Time moves only when a
 * test calls Seconds, so the state between two steps can be checked.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "GameCoreTestScene.h"
#include "engine/core/Log.h"
#include "framework/app/GameManager.h"
#include "gamecore/finance/UiEffectFinanceCollect.h"
#include "gamecore/finance/UiEffectFinanceCollectObjScr.h"

namespace {
// Tests loop over this list, and the focus test also uses its order to match saved keys with
// currencies, so a currency added to the game needs an entry here to be covered.
constexpr FinanceType kAllCurrencies[] = {FinanceType::Coin, FinanceType::Gold,     FinanceType::Gem,
                                          FinanceType::Ruby, FinanceType::Dinamond, FinanceType::Cash,
                                          FinanceType::Star};

using Change = std::tuple<FinanceType, int, int, int>;

// Unlike a fixture that starts the core itself, this one only subscribes. A test has to call
// StartCore before it uses Element or finance.
class FinanceTest : public GameCoreTest {
  protected:
    void SetUp() override {
        GameCoreTest::SetUp();
        // The arguments arrive as type, requested amount, old balance and new balance. Adding 25
        // to nothing is recorded as {Coin, 25, 0, 25}.
        increases = FinanceManager::OnIncreaseFinance.Subscribe(
            [this](FinanceType t, int a, int o, int n) { increased.emplace_back(t, a, o, n); });
        decreases = FinanceManager::OnDecreaseFinance.Subscribe(
            [this](FinanceType t, int a, int o, int n) { decreased.emplace_back(t, a, o, n); });
        displays = FinanceManager::OnUpdateDisplayFinance.Subscribe(
            [this](FinanceType t, int v) { displayed.emplace_back(t, v); });
    }
    // Dereferences without a check, so it is for known currencies only: the lookup gives null for
    // an unknown type. Call it again after Restart instead of keeping the reference.
    FinanceElementData& Element(FinanceType type) { return *finance->GetFinanceElement(type); }
    void Restart() {
        // The old world is dropped first; a plain assignment would build the new one while the old
        // one still exists. What was saved before this call is what the new core loads.
        world.reset();
        world = std::make_unique<engine::World>();
        StartCore();
    }

    std::vector<Change> increased, decreased;
    std::vector<std::pair<FinanceType, int>> displayed;

  private:
    engine::Subscription increases, decreases, displays;
};
}  // namespace

TEST_F(FinanceTest, NewPlayerStartsWithEveryCurrencyAtZero) {
    StartCore();
    for (FinanceType type : kAllCurrencies) {
        FinanceElementData& element = Element(type);
        EXPECT_TRUE(element.IsInitialized());
        EXPECT_EQ(element.Type(), type);
        EXPECT_EQ(element.Value(), 0);
        EXPECT_EQ(element.DisplayValue(), 0);
    }
    // These two star variants are not created with a new record, so code that reads them has to
    // allow for null.
    EXPECT_EQ(Core().financeData->star_Month, nullptr);
    EXPECT_EQ(Core().financeData->star_Tournament, nullptr);
    EXPECT_EQ(Core().financeData->version, finance->version);
    // The global accessor must point at the very object held by the record, otherwise changes made
    // through it would not be saved.
    EXPECT_EQ(FinanceData::Instance(), Core().financeData.get());
}

TEST_F(FinanceTest, TestModeSwitchGivesRichBalancesOnlyInTestBuilds) {
    // The switch matters while the core starts, so it is set before StartCore. It is static, and
    // is turned off right afterwards so that later tests start with normal balances.
    GameManager::SetEnableTestMode(true);
    StartCore();
    GameManager::SetEnableTestMode(false);
#ifdef ZORVIK_TEST_MODE
    const int expected = FinanceManager::kTestModeStartValue;
#else
    const int expected = 0;
#endif
    for (FinanceType type : kAllCurrencies)
        EXPECT_EQ(Element(type).Value(), expected);
}

TEST_F(FinanceTest, ShownBalanceCatchesUpWithTheSavedOneAtStart) {
    StartCore();
    Element(FinanceType::Coin).SetValue(120);
    // Leaves the display 40 behind, as if the game had closed before the counter caught up.
    // Startup lifts the display to 120 and does not lower the balance to 80.
    Element(FinanceType::Coin).SetDisplayValue(80);
    ASSERT_TRUE(dataManager->SaveData());
    Restart();
    EXPECT_EQ(Element(FinanceType::Coin).Value(), 120);
    EXPECT_EQ(Element(FinanceType::Coin).DisplayValue(), 120);
}

TEST_F(FinanceTest, SavedBalancesAreReMaskedAtStartAndOlderVersionsRaised) {
    StartCore();
    Element(FinanceType::Star).SetValue(9);
    Core().financeData->version = 0;
    ASSERT_TRUE(dataManager->SaveData());
    // Read before Restart, which replaces the element. The new key must differ from this one while
    // the decoded balance stays 9.
    const int savedKey = Element(FinanceType::Star).value.value_KeyRaw();
    Restart();
    EXPECT_EQ(Element(FinanceType::Star).Value(), 9);
    EXPECT_NE(Element(FinanceType::Star).value.value_KeyRaw(), savedKey);
    EXPECT_EQ(Core().financeData->version, finance->version);
}

TEST_F(FinanceTest, NegativeSavedBalanceIsResetToZero) {
    StartCore();
    // SetValue takes a negative number as it is; the repair to zero happens at the next start.
    Element(FinanceType::Coin).SetValue(-30);
    ASSERT_TRUE(dataManager->SaveData());
    // Opened before Restart, since the message is written while the core starts.
    engine::LogCapture log;
    Restart();
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Element(FinanceType::Coin).DisplayValue(), 0);
    EXPECT_TRUE(log.Contains(FinanceManager::kLogNegativeBalance));
}

TEST_F(FinanceTest, IncreaseAndDecreaseMoveBalanceAndDisplayWithTheirEvents) {
    StartCore();
    finance->IncreaseFinance(FinanceType::Coin, 25);
    EXPECT_EQ(Coins(), 25);
    EXPECT_EQ(Element(FinanceType::Coin).DisplayValue(), 25);
    // Spending exactly the whole balance is allowed.
    EXPECT_TRUE(finance->DecreaseFinance(FinanceType::Coin, 25));
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Element(FinanceType::Coin).DisplayValue(), 0);
    EXPECT_EQ(increased, (std::vector<Change>{{FinanceType::Coin, 25, 0, 25}}));
    EXPECT_EQ(decreased, (std::vector<Change>{{FinanceType::Coin, 25, 25, 0}}));
}

TEST_F(FinanceTest, RefusedChangesLeaveEverythingAsItWas) {
    StartCore();
    finance->IncreaseFinance(FinanceType::Gem, 5);
    // Forgets the event of the opening increase, so that the check for an empty list below covers
    // the refused calls alone.
    increased.clear();
    engine::LogCapture log;
    EXPECT_FALSE(finance->DecreaseFinance(FinanceType::Gem, 6));
    EXPECT_FALSE(finance->DecreaseFinance(FinanceType::Gem, -1));
    finance->IncreaseFinance(FinanceType::Gem, -4);
    finance->IncreaseFinanceWithEffect(FinanceType::Gem, -4);
    // The amount is zero, so only the unknown currency can be the reason for the refusal.
    EXPECT_FALSE(finance->DecreaseFinance(static_cast<FinanceType>(42), 0));
    EXPECT_EQ(finance->GetFinanceElement(static_cast<FinanceType>(42)), nullptr);
    EXPECT_EQ(Element(FinanceType::Gem).Value(), 5);
    EXPECT_TRUE(increased.empty());
    EXPECT_TRUE(decreased.empty());
    // Three negative amounts were passed: -1, -4 and -4. Asking for 6 out of 5 is refused too, but
    // is not logged under this text.
    EXPECT_EQ(log.Count(FinanceManager::kLogNegativeAmount), 3);
}

TEST_F(FinanceTest, BalanceStopsAtTheLargestWholeNumber) {
    StartCore();
    const int max = std::numeric_limits<int>::max();
    // Five below the limit, so adding 10 would overflow an int; the balance stops at the limit
    // instead.
    Element(FinanceType::Coin).SetValue(max - 5);
    engine::LogCapture log;
    finance->IncreaseFinance(FinanceType::Coin, 10);
    EXPECT_EQ(Coins(), max);
    EXPECT_TRUE(log.Contains(FinanceManager::kLogBalanceCapped));
    // The event still carries the requested 10 although only 5 were added, so a handler can't work
    // out the new balance as old plus amount.
    EXPECT_EQ(increased.back(), (Change{FinanceType::Coin, 10, max - 5, max}));
}

// The scene has no UiEffectFinanceCollect here. The call must still bring the display up to date,
// as no icon will arrive to do it.
TEST_F(FinanceTest, WithoutTheCoinFlyEffectTheDisplayJumpsAtOnce) {
    StartCore();
    finance->IncreaseFinanceWithEffect(FinanceType::Coin, 10);
    EXPECT_EQ(Coins(), 10);
    EXPECT_EQ(Element(FinanceType::Coin).DisplayValue(), 10);
}

// --- coin-fly effect

class CoinFlyTest : public FinanceTest {
  protected:
    void SetUp() override {
        FinanceTest::SetUp();
        StartCore();
        auto* node = world->CreateGameObject("UiEffectFinanceCollect");
        start = world->CreateGameObject("Start", &node->transform());
        end = world->CreateGameObject("End", &node->transform());
        end->transform().SetPosition({300, 400, 0});
        effect = node->AddComponent<UiEffectFinanceCollect>();
        effect->startPosition_Trans = start;
        effect->endPosition_Trans = end;
        // Stands in for the icon prefab and counts how many icons are really created, which shows
        // whether landed ones are reused.
        effect->effectFinanceCollectObj_Prf = [this](engine::GameObject* parent) {
            ++made;
            return world->CreateGameObject("Icon", &parent->transform())
                ->AddComponent<UiEffectFinanceCollectObjScr>();
        };
        // Gives a baseline of 5. This is the plain increase, so the display is already at 5 when
        // the first burst starts.
        finance->IncreaseFinance(FinanceType::Coin, 5);
        displayed.clear();
    }
    int Display() { return Element(FinanceType::Coin).DisplayValue(); }
    UiEffectFinanceCollect* effect = nullptr;
    engine::GameObject* start = nullptr;
    engine::GameObject* end = nullptr;
    int made = 0;
};

TEST_F(CoinFlyTest, TheCounterRisesIconByIconAndTheLastSetsTheBalance) {
    struct Case {
        int amount;
        int count;
    };
    // The bursts run one after another on the same balance: 5 to 15, 15 to 15, 15 to 62, 62 to 65.
    // Neither 10 nor 47 divides evenly by 15 icons, so adding equal whole shares would miss the
    // total; the last icon has to set it.
    for (const Case c : {Case{10, 15}, Case{0, 15}, Case{47, 15}, Case{3, 1}}) {
        SCOPED_TRACE(c.amount);
        effect->effectCount = c.count;
        const int old = Coins();
        displayed.clear();
        finance->IncreaseFinanceWithEffect(FinanceType::Coin, c.amount, engine::Vec3{1, 2, 3});
        EXPECT_EQ(Coins(), old + c.amount) << "the balance changes at once";
        EXPECT_EQ(Display(), old) << "the counter waits for the icons";
        // Long enough for the icons to land, so each round starts with none in flight and the pool
        // can serve it again.
        Seconds(3);
        // an icon that lands after its burst's last one adds nothing
        ASSERT_FALSE(displayed.empty());
        EXPECT_LE(displayed.size(), static_cast<size_t>(c.count));
        for (size_t i = 1; i < displayed.size(); ++i)
            EXPECT_GE(displayed[i].second, displayed[i - 1].second);
        for (auto& shown : displayed)
            EXPECT_LE(shown.second, old + c.amount);
        EXPECT_EQ(displayed.back().second, old + c.amount);
        EXPECT_EQ(effect->LastCollectObjActive(), 0);
    }
    // Four bursts, but the largest needs 15 icons at a time, so no more than 15 are ever created.
    EXPECT_EQ(made, 15) << "landed icons are used again";
}

TEST_F(CoinFlyTest, OverlappingBurstsEndOnTheTrueBalanceInWhateverOrderTheyLand) {
    effect->effectCount = 1;
    // The delay is changed between the two calls, so the first icon sets out about a second later
    // than the second.
    effect->delayEffectDuration = {1.0f, 1.0f};
    finance->IncreaseFinanceWithEffect(FinanceType::Coin, 10);  // lands last
    effect->delayEffectDuration = {0.01f, 0.01f};
    finance->IncreaseFinanceWithEffect(FinanceType::Coin, 20);
    Seconds(0.8);
    // From 5, the first burst takes the balance to 15 and the second to 35.
    EXPECT_EQ(Display(), 35) << "the second burst landed first";
    Seconds(2);
    // The late icon belongs to the burst that ended at 15. Writing that number would pull the
    // counter back below the balance of 35.
    EXPECT_EQ(Display(), 35) << "the first burst's own final value is lower than the balance";

    effect->effectCount = 15;
    effect->delayEffectDuration = {0.02f, 0.06f};
    finance->IncreaseFinanceWithEffect(FinanceType::Coin, 10);
    // Started while the 15 icons of the previous call are still in flight, so they can't be reused
    // and more have to be made. The balance goes from 35 to 55.
    finance->IncreaseFinanceWithEffect(FinanceType::Coin, 10);
    Seconds(3);
    EXPECT_EQ(Display(), 55);
    EXPECT_GT(effect->PoolSize(), 15u) << "the pool grew for the second burst";
}

TEST_F(CoinFlyTest, NoIconsPerBurstShowsTheNewBalanceAtOnce) {
    // No time passes in this loop: with zero or a negative count there is no icon to wait for, so
    // the display must match before the next frame.
    for (int count : {0, -3}) {
        effect->effectCount = count;
        finance->IncreaseFinanceWithEffect(FinanceType::Coin, 10);
        EXPECT_EQ(Display(), Coins());
        EXPECT_EQ(effect->LastCollectObjActive(), 0);
    }
}

TEST_F(FinanceTest, DisplayOperationsChangeOnlyTheShownBalance) {
    StartCore();
    finance->IncreaseFinance(FinanceType::Coin, 30);
    finance->UpdateDisplayFinance(FinanceType::Coin, 12);
    finance->IncreaseDisplayFinance(FinanceType::Coin, 3);
    EXPECT_EQ(Element(FinanceType::Coin).DisplayValue(), 15);
    EXPECT_EQ(Coins(), 30);
    // Two entries, 12 and then 12 + 3 = 15. The increase of 30 moved the display too, but without
    // raising this event.
    EXPECT_EQ(displayed,
              (std::vector<std::pair<FinanceType, int>>{{FinanceType::Coin, 12}, {FinanceType::Coin, 15}}));
}

TEST_F(FinanceTest, LosingFocusReMasksEveryBalanceUnlessSwitchedOff) {
    StartCore();
    finance->IncreaseFinance(FinanceType::Coin, 44);
    // Keys are kept in the order of kAllCurrencies, so index i below means the same currency in
    // both.
    std::vector<int> keys;
    for (FinanceType type : kAllCurrencies)
        keys.push_back(Element(type).value.value_KeyRaw());
    GameManager::OnAppFocus_False.Invoke();
    for (size_t i = 0; i < std::size(kAllCurrencies); ++i)
        EXPECT_NE(Element(kAllCurrencies[i]).value.value_KeyRaw(), keys[i]);
    EXPECT_EQ(Coins(), 44);

    finance->enable_ReEncode = false;
    // Read again, as the first loss of focus has already changed the key.
    const int key = Element(FinanceType::Coin).value.value_KeyRaw();
    GameManager::OnAppFocus_False.Invoke();
    EXPECT_EQ(Element(FinanceType::Coin).value.value_KeyRaw(), key);
}
