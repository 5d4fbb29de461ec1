/*
 * Drives the shop panels and purchase pop-ups inside the running scene and checks the coins,
 * boosters, texts and top screen that result. SetUp installs a fake store, starts the scene and
 * looks up the four panels; the tests then tap named buttons or call a panel's handlers directly,
 * which takes the place of watching an ad to its end. Play() has to come before OfferUndo(),
 * because the offer is opened from the play screen. Coins, booster amounts and the ads setting
 * live in shared game data, so a test sets its starting value or compares with one it read first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Time.h"
#include "gamecore/GameCoreAPI.h"
#include "gamecore/finance/FinanceManager.h"
#include "gamecore/inventory/InventoryManager.h"
#include "monetisation/iap/IAPManager.h"
#include "platform/store/FakeStoreSdk.h"
#include "platform/store/LocalStoreConfig.h"
#include "ui/ScreensFixture.h"
#include "ui/popups/UiPopupPurchaseItemsPanel.h"
#include "ui/popups/UiPopupPurchaseRemoveAdsPanel.h"
#include "ui/popups/UiPopupShopMiniPanel.h"
#include "ui/screens/UiRemoveAdsBt.h"
#include "ui/screens/UiShopPanel.h"

namespace screens_test {
namespace {

// The shops and purchase pop-ups of the real main scene, over a fake store that sells the shipped
// catalogue; a level is under way.
class PurchaseScreensTest : public ScreensTest {
  protected:
    // The fake store gets its catalogue and is installed before StartUp(), so the scene finds it
    // from its first frame. Ownership moves into StoreSdk::Install; the raw pointer kept in store
    // only lets tests reach the fake while it stays installed.
    void SetUp() override {
        ScreensTest::SetUp();
        auto fake = std::make_unique<platform::store::FakeStoreSdk>();
        store = fake.get();
        store->catalog = platform::store::LocalStoreCatalog::Load().products;
        platform::store::StoreSdk::Install(std::move(fake));
        for (int number = 1; number <= 3; ++number)
            WriteLevel(number, RowLevel(21));
        StartUp();
        Settle();
        items = ui->GetPanel<UiPopupPurchaseItemsPanel>();
        mini = ui->GetPanel<UiPopupShopMiniPanel>();
        removeAds = ui->GetPanel<UiPopupPurchaseRemoveAdsPanel>();
        shop = ui->GetPanel<UiShopPanel>();
        ASSERT_TRUE(items && mini && removeAds && shop);
    }
    // The base tear-down runs while the fake store is still installed, and the store is taken out
    // only afterwards. From then on the store pointer must not be used.
    void TearDown() override {
        ScreensTest::TearDown();
        platform::store::StoreSdk::Install(nullptr);
    }
    void Play() {
        Tap(homePanel, "PlayBt");
        Settle();
        ASSERT_EQ(Top(), playPanel);
    }
    // Passes the difference to the current balance, which is negative when coins have to go: with
    // 160 coins, SetCoins(100) adds -60.
    void SetCoins(int coins) { GameCoreAPI::IncreaseFinance(FinanceType::Coin, coins - Coins()); }
    int Coins() const { return FinanceManager::Instance()->GetFinanceElement(FinanceType::Coin)->Value(); }
    // The booster offer, as the play screen opens it when the booster is out.
    void OfferUndo() {
        // The amount is written straight into the game data, so the play screen is refreshed by
        // hand before the tap. The closing assertions also make sure that the offer has paused the
        // level, which the callers' later resume checks rely on.
        GameCoreData::Instance()->SetUndoAmount(0);
        playPanel->UiUpdate();
        Tap(playPanel, "UndoBt");
        Settle();
        ASSERT_EQ(Top(), items);
        ASSERT_TRUE(main->IsPausing());
    }

    platform::store::FakeStoreSdk* store = nullptr;
    UiPopupPurchaseItemsPanel* items = nullptr;
    UiPopupShopMiniPanel* mini = nullptr;
    UiPopupPurchaseRemoveAdsPanel* removeAds = nullptr;
    UiShopPanel* shop = nullptr;
};

// Works on the panel through Setup() alone, without opening it. The amounts carry a size tag
// inside the text, so the expected strings contain it literally.
TEST_F(PurchaseScreensTest, TheBoosterOfferShowsItsPackAndPrices) {
    items->Setup(ItemType::Undo);
    EXPECT_EQ(items->coinAmount_TMP->text, "x<size=90>5");
    EXPECT_EQ(items->coinCost_TMP->text, "100");
    EXPECT_EQ(items->adsAmount_TMP->text, "x<size=90>1");
    struct Case {
        ItemType type;
        bool group, undo, hint, shuffle;
    };
    // Each row gives the item, then whether the common pack object and the undo, hint and shuffle
    // pictures are on. Coins are not a booster, so their row expects everything off.
    const Case cases[] = {{ItemType::Undo, true, true, false, false},
                          {ItemType::Hint, true, false, true, false},
                          {ItemType::Shuffle, true, false, false, true},
                          {ItemType::Coin, false, false, false, false}};
    // The same panel is set up again for each row, so a picture left on from the row before fails
    // the test too.
    for (const Case& c : cases) {
        items->Setup(c.type);
        EXPECT_EQ(items->quickItemPack->activeSelf(), c.group);
        EXPECT_EQ(items->quickItemUndoPack->activeSelf(), c.undo);
        EXPECT_EQ(items->quickItemHintPack->activeSelf(), c.hint);
        EXPECT_EQ(items->quickItemShufferPack->activeSelf(), c.shuffle);
    }
}

// The upper edge of the price check: 100 coins against a price of 100 must be enough. The balance
// goes to 0, and the booster goes from the 0 set by OfferUndo() to 5, which the play screen's
// counter must show as well.
TEST_F(PurchaseScreensTest, BuyingWithExactlyThePriceLeavesNoCoinsAndPlaysOn) {
    Play();
    SetCoins(100);
    OfferUndo();
    Tap(items, "BuyItemByCoinBt");
    Settle();
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(GameCoreData::Instance()->UndoAmount(), 5);
    EXPECT_EQ(Top(), playPanel);
    EXPECT_FALSE(main->IsPausing());
    EXPECT_EQ(playPanel->undoAmount_TMP->text, "5");
}

// One coin below the price of 100. The offer has to stay open underneath the mini shop, and
// neither coins nor boosters may change.
TEST_F(PurchaseScreensTest, TooFewCoinsOpenTheMiniShopOverTheOffer) {
    Play();
    SetCoins(99);
    OfferUndo();
    Tap(items, "BuyItemByCoinBt");
    Settle();
    EXPECT_EQ(Top(), mini);
    EXPECT_TRUE(items->IsOpen());
    EXPECT_EQ(Coins(), 99);
    EXPECT_EQ(GameCoreData::Instance()->UndoAmount(), 0);
}

TEST_F(PurchaseScreensTest, AnAdGivesTheSmallerPackAndEveryWayOutResumes) {
    Play();
    OfferUndo();
    // Calls the reward handler itself, so no ad has to be shown. The pack is 1 here, against 5 for
    // coins.
    items->OnAdsRewarded_BuyItemByAdsBt();
    Settle();
    EXPECT_EQ(GameCoreData::Instance()->UndoAmount(), 1);
    EXPECT_FALSE(main->IsPausing());

    // OfferUndo() sets the amount back to 0, so the 0 at the end shows that leaving by the back
    // button gives nothing, not even the 1 from the ad before.
    OfferUndo();
    items->OnClick_BackBt();
    Settle();
    EXPECT_EQ(Top(), playPanel);
    EXPECT_FALSE(main->IsPausing());
    EXPECT_EQ(GameCoreData::Instance()->UndoAmount(), 0);
}

TEST_F(PurchaseScreensTest, WithoutAnItemDescriptionTheOfferSaysNullAndSellsNothing) {
    // An empty asset has no description for any item, so Setup() finds neither amount nor price.
    InventoryManager::Instance()->inventoryAsset = std::make_shared<InventoryAsset>();
    items->Setup(ItemType::Undo);
    EXPECT_EQ(items->coinAmount_TMP->text, "NULL");
    EXPECT_EQ(items->coinCost_TMP->text, "NULL");
    EXPECT_EQ(items->adsAmount_TMP->text, "NULL");
    // 500 coins would cover the usual price of 100 five times over, so an unchanged balance cannot
    // be put down to too little money. Both handlers are called directly, and the toast must give
    // the reason.
    SetCoins(500);
    items->OnClick_BuyItemByCoinBt();
    items->OnAdsRewarded_BuyItemByAdsBt();
    EXPECT_EQ(Coins(), 500);
    EXPECT_EQ(sceneUi.toast->mess_TMP->text, UiPopupPurchaseItemsPanel::kNotAvailable);
}

TEST_F(PurchaseScreensTest, DismissingTheRemoveAdsOfferSkipsTheNextOneAndResumes) {
    Play();
    // ShowPopUp is static and outlives the test, so it is put into a known state here and cleared
    // again at the end for whichever test runs next.
    UiPopupPurchaseRemoveAdsPanel::ShowPopUp = false;
    Tap(playPanel, "RemoveAdsBt");
    Settle();
    ASSERT_EQ(Top(), removeAds);
    EXPECT_TRUE(main->IsPausing());
    removeAds->OnClick_BackBt();
    // Checked before Settle(): the flag and the resume must take effect within the back call
    // itself, not once the closing animation is over.
    EXPECT_TRUE(UiPopupPurchaseRemoveAdsPanel::ShowPopUp);
    EXPECT_FALSE(main->IsPausing());
    Settle();
    EXPECT_EQ(Top(), playPanel);
    UiPopupPurchaseRemoveAdsPanel::ShowPopUp = false;
}

TEST_F(PurchaseScreensTest, RemoveAdsButtonsHideWithinASecondAlsoWhilePaused) {
    engine::GameObject* home = FindIn(homePanel->gameObject(), "RemoveAdsBt");
    ASSERT_TRUE(home && home->activeInHierarchy());
    ASSERT_NE(home->GetComponent<UiRemoveAdsBt>(), nullptr);
    GameSettingData::SetAds_Enable(false);
    // Slightly more than one second, so a button that looks at the setting once a second has done
    // so at least once.
    Seconds(1.05);
    EXPECT_FALSE(home->activeSelf());

    GameSettingData::SetAds_Enable(true);
    Play();
    engine::GameObject* play = FindIn(playPanel->gameObject(), "RemoveAdsBt");
    ASSERT_TRUE(play && play->activeInHierarchy());
    // Pausing sets the time scale to 0, so a check that counted scaled time would never come round
    // and the button would stay visible.
    main->PauseGame();
    ASSERT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    GameSettingData::SetAds_Enable(false);
    Seconds(1.05);
    EXPECT_FALSE(play->activeSelf());
    // never shown again by it, even if ads came back on
    GameSettingData::SetAds_Enable(true);
    main->ResumeGame();
    // Two seconds leave room for more than one further check. Both buttons must stay hidden
    // although ads are enabled again and time is running.
    Settle(2);
    EXPECT_FALSE(play->activeSelf());
    EXPECT_FALSE(home->activeSelf());
}

// Both handlers are called directly, the mini shop's without opening that panel. The balance is
// read before the first reward, so the 60 coins are the sum of both, and the shared count goes up
// by 2.
TEST_F(PurchaseScreensTest, FreeCoinsOfTheShopsShareTheCounterAndShowTheReward) {
    const int count = GameSettingData::Ads_RWFreeCoinCount();
    const int coins = Coins();
    shop->OnAdsRewarded_FreeCoin();
    Settle();
    EXPECT_EQ(Top(), rewardPanel);
    rewardPanel->OnClick_BackBt();
    Settle();
    mini->OnAdsRewarded_FreeCoin();
    EXPECT_EQ(Coins(), coins + 60);
    EXPECT_EQ(GameSettingData::Ads_RWFreeCoinCount(), count + 2);
}

TEST_F(PurchaseScreensTest, TheShopShowsTheStoreTextsAsPlainTextAndBackGoesHome) {
    store->catalog[0].title = "<b>Ad-free</b> forever";
    // The title is changed in the fake's catalogue first and the store initialised again
    // afterwards, before the shop is opened to show it.
    store->Initialize(nullptr);
    Tap(homePanel, "PlusBt");
    Settle();
    ASSERT_EQ(Top(), shop);
    auto* card = FindIn(shop->gameObject(), store->catalog[0].id);
    ASSERT_NE(card, nullptr);
    auto* title = FindIn(*card, "Title")->GetComponent<engine::ui::Text>();
    EXPECT_EQ(title->text, "<b>Ad-free</b> forever");
    // With rich text off, the tags from the store are shown as characters instead of changing the
    // look of the card.
    EXPECT_FALSE(title->richText);
    auto* price = FindIn(*card, "PriceBt")->GetComponentInChildren<engine::ui::Text>(true);
    EXPECT_EQ(price->text, "$2.99");
    Tap(shop, "BackBt");
    Settle();
    EXPECT_EQ(Top(), homePanel);
}

TEST_F(PurchaseScreensTest, BuyingCoinsInTheShopRaisesTheBalance) {
    auto* iap = world->CreateGameObject("IAPManager")->AddComponent<MyManager::Plugin::IAP::IAPManager>();
    // The validator receives the fake's own signing key, so receipts signed by the fake can be
    // verified. It is set before LateStart(), ahead of any purchase.
    iap->SetReceiptValidator(MyManager::Plugin::IAP::IapReceiptValidator(store->signingKey));
    iap->LateStart();
    Frames(2);
    Tap(homePanel, "PlusBt");
    Settle();
    const int coins = Coins();
    // The search first narrows to the product's card and then looks for the button inside it,
    // because "PriceBt" is a name that other cards use too.
    engine::GameObject* buy = FindIn(*FindIn(shop->gameObject(), "coin.pack2"), "PriceBt");
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(Coins(), coins);
    buy->GetComponent<engine::ui::Button>()->onClick.Invoke();
    Settle(2);
    EXPECT_EQ(Coins(), coins + 600);
    EXPECT_EQ(Top(), rewardPanel);
    // One purchase must be confirmed to the store exactly once, alongside the 600 coins and the
    // reward screen.
    EXPECT_EQ(store->confirmed.size(), 1u);
}

TEST_F(PurchaseScreensTest, AnUnknownProductFromTheStoreIsNamedAsPlainText) {
    auto* iap = world->CreateGameObject("IAPManager")->AddComponent<MyManager::Plugin::IAP::IAPManager>();
    iap->SetReceiptValidator(MyManager::Plugin::IAP::IapReceiptValidator(store->signingKey));
    iap->LateStart();
    Frames(2);
    // Delivers a signed purchase that no button asked for. The id itself contains markup, so the
    // notice must print it unchanged with rich text off.
    store->Deliver(store->Signed("<color=red>free</color>", "FAKE.1"));
    Settle();
    auto* notice = ui->GetPanel<UiPopupNotificationPanel>();
    ASSERT_EQ(Top(), notice);
    EXPECT_EQ(notice->message_TMP->text,
              "The product is not available for purchase:\n<color=red>free</color>");
    EXPECT_FALSE(notice->message_TMP->richText);
}

}  // namespace
}  // namespace screens_test
