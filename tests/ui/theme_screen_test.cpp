/*
 * Drives the theme screen with simulated taps and reward callbacks, then checks the theme records,
 * the picture and tiles on display, and the analytics events. The fixture appends a store-priced
 * theme and installs a fake store before a test body starts the game, and Open() walks to the
 * screen through the home panel and drops the events sent on the way. Each theme record holds two
 * numbers: currentTheme is the theme in use, selectedTheme the one framed, and they differ while a
 * theme not owned is previewed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/ui/UiLayout.h"
#include "framework/networking/CheckRealTime.h"
#include "framework/time/DateTime.h"
#include "gamecore/GameCoreAPI.h"
#include "gamecore/finance/FinanceManager.h"
#include "gamecore/themes/ThemeData.h"
#include "gameplay/tiles/TileAssetController.h"
#include "gameplay/tiles/TileScr.h"
#include "monetisation/iap/IAPManager.h"
#include "platform/store/FakeStoreSdk.h"
#include "platform/store/LocalStoreConfig.h"
#include "ui/ScreensFixture.h"
#include "ui/features/theme/UiThemeBtScr.h"

namespace screens_test {
namespace {

using Theme::ThemePanelType;
using Theme::UiThemeBtScr;
using Theme::UiThemePanel;

// SetUp leaves the game unstarted, so a test can still change the theme list before StartUp(), as
// the welcome-back test does.
class ThemeScreenTest : public ScreensTest {
  protected:
    // Index of the theme that SetUp appends, so it must equal the list's length before the push:
    // entries 0 to 21 put the new one at 22 and make 23 buttons. If the shipped list changes
    // length, this number has to follow.
    static constexpr int kIapTheme = 22;

    void SetUp() override {
        ScreensTest::SetUp();
        // the shipped lists sell nothing in the store: one theme more that is
        auto gold = std::make_shared<ThemeBgInfo>(*themeManager->themeBgInfos[0]);
        // Gold is its own copy of entry 0, so these changes leave Meadow alone; fields not set
        // here keep Meadow's values.
        gold->themeName = "Gold";
        gold->themePurchaseType = ThemePurchaseType::Iap;
        gold->themePurchaseCost = 199;
        // Ties the theme to a store product. The restore test signs a delivery for the same
        // string, so the two must stay equal.
        gold->themePurchaseDescription = "theme.bg.pack1";
        themeManager->themeBgInfos.push_back(gold);
        auto fake = std::make_unique<platform::store::FakeStoreSdk>();
        // The move below empties `fake` and gives the store away, so the plain pointer is taken
        // first; it owns nothing.
        store = fake.get();
        store->catalog = platform::store::LocalStoreCatalog::Load().products;
        platform::store::StoreSdk::Install(std::move(fake));
        iap = world->CreateGameObject("IAPManager")->AddComponent<MyManager::Plugin::IAP::IAPManager>();
        // The validator gets the fake's own key, so that purchases signed by the fake can pass its
        // check.
        iap->SetReceiptValidator(MyManager::Plugin::IAP::IapReceiptValidator(store->signingKey));
    }
    void TearDown() override {
        ScreensTest::TearDown();
        platform::store::StoreSdk::Install(nullptr);
    }
    // A failed ASSERT in a void helper ends only the helper, so the test body runs on after a
    // failure here and may report follow-up errors.
    void Open() {
        StartUp();
        Settle();
        GameSettingData::SetGame_PlayLevel(6);
        ui->OpenPanel(homePanel);
        Settle(0.2);
        Tap(homePanel, "ThemeBt");
        Settle();
        ASSERT_EQ(Top(), themePanel);
        cloud->events.clear();
    }
    UiThemeBtScr* Button(int index) const {
        return themePanel->uiThemeBtScrs.at(static_cast<size_t>(index)).Get();
    }
    // Taps a part of a theme button ("ThemeBt" the card, "PurchaseBt" its price).
    void TapTheme(int index, const std::string& part) {
        engine::GameObject* target = FindIn(Button(index)->gameObject(), part);
        ASSERT_NE(target, nullptr);
        ASSERT_TRUE(target->activeInHierarchy()) << part << " of " << index << " is hidden";
        // The rectangle comes from the layout, so that is brought up to date before it is read.
        // The tap goes to the centre: x 100 with w 40 gives 120.
        engine::ui::UiLayout::RefreshAll();
        const engine::Rect r = engine::ui::RectTransform::Of(*target)->CanvasRect();
        engine::InputSimulator::TapCanvas(*world, {r.x + r.w / 2, r.y + r.h / 2});
        Frames(2);
    }
    struct Price {
        int index;
        const char* name;
        const char* price;  // nullptr: owned, no price button
    };
    // N is deduced from the array, so a table may have any number of rows. A row without a price
    // only requires the price button to be hidden; its label is not read.
    template <size_t N>
    void ExpectPrices(const Price (&table)[N]) const {
        for (const Price& p : table) {
            SCOPED_TRACE(p.name);
            EXPECT_EQ(Button(p.index)->titleTMP->text, p.name);
            EXPECT_EQ(Shown(Button(p.index)->purchaseBtObj), p.price != nullptr);
            if (p.price) {
                EXPECT_EQ(Button(p.index)->purchaseCostTMP->text, p.price);
            }
        }
    }
    // Reads the node's own flag only, and null counts as hidden. A node under a hidden parent
    // still counts as shown, whereas TapTheme wants the whole chain active.
    static bool Shown(const engine::Ref<engine::GameObject>& node) { return node && node->activeSelf(); }
    platform::store::FakeStoreSdk* store = nullptr;
    MyManager::Plugin::IAP::IAPManager* iap = nullptr;
    int Coins() const { return FinanceManager::Instance()->GetFinanceElement(FinanceType::Coin)->Value(); }
    ThemeTypeData& BgRecord() { return *ThemeData::Instance()->ThemeBGData(); }
    ThemeTypeData& IconRecord() { return *ThemeData::Instance()->ThemeIconData(); }
    std::string ShownPicture() const {
        auto* img = background->bgImg.Get();
        return img && img->sprite ? img->sprite->path : "<none>";
    }
    // Both tabs share one row of buttons, and those beyond the open tab's list are switched off,
    // not removed; that is why the size of the vector can't be used here.
    int ActiveButtons() const {
        int n = 0;
        for (const auto& bt : themePanel->uiThemeBtScrs)
            n += bt->gameObject().activeSelf() ? 1 : 0;
        return n;
    }
    // The theme events sent since the screen opened, as "type name index".
    std::vector<std::string> ThemeEvents() const {
        std::vector<std::string> out;
        for (const auto& e : Events("theme_status"))
            out.push_back(Param(e, "action_type") + " " + Param(e, "action_name") + " " +
                          Param(e, "theme_index"));
        return out;
    }
    // Every icon on the board and in the tray comes from this icon theme's folder.
    void ExpectBoardIcons(const std::string& folder) {
        int checked = 0;
        // Inactive tiles and tiles without a sprite are skipped, so the final count is needed:
        // without it an empty board would pass. The slash after the folder keeps a longer folder
        // name from matching.
        for (auto* tile : Gameplays::Zorvik::TileAssetController::Instance()->tileScrs) {
            if (!tile->Active() || !tile->tileIcon_SpriteRenderer || !tile->tileIcon_SpriteRenderer->sprite)
                continue;
            EXPECT_NE(tile->tileIcon_SpriteRenderer->sprite->path.find("themes/" + folder + "/"),
                      std::string::npos)
                << tile->tileIcon_SpriteRenderer->sprite->path;
            ++checked;
        }
        EXPECT_GT(checked, 0);
    }
};

TEST_F(ThemeScreenTest, BothTabsListTheirThemesWithPrices) {
    Open();
    EXPECT_TRUE(Shown(themePanel->bgBtOnObj));
    EXPECT_TRUE(Shown(themePanel->iconBtOffObj));
    EXPECT_EQ(ActiveButtons(), 23);
    // A sample with each way to get a background: owned, coins, ad and store. Gold reads "199"
    // because the IAP manager's LateStart() has not been called in this test.
    const Price backgrounds[] = {{0, "Meadow", nullptr},
                                 {1, "Sunset", nullptr},
                                 {2, "Ocean", "300 <sprite=0>"},
                                 {4, "Mint Stripes", "Watch Ad"},
                                 {21, "Mint Chocolate", "1200 <sprite=0>"},
                                 {kIapTheme, "Gold", "199"}};
    ExpectPrices(backgrounds);
    EXPECT_TRUE(Shown(Button(0)->outlineObj));
    EXPECT_FALSE(Shown(Button(1)->outlineObj));

    Tap(themePanel, "IconTypeBt");
    Frames(2);
    EXPECT_TRUE(Shown(themePanel->iconBtOnObj));
    EXPECT_TRUE(Shown(themePanel->bgBtOffObj));
    EXPECT_EQ(ActiveButtons(), 6) << "the buttons beyond the icon list hide";
    const Price icons[] = {{0, "Fruits", nullptr},
                           {1, "Animals", "500 <sprite=0>"},
                           {3, "Sports", "Watch Ad"},
                           {4, "Nature", "1000 <sprite=0>"}};
    ExpectPrices(icons);
}

TEST_F(ThemeScreenTest, CoinsBuyABackgroundWhichIsAppliedAtOnce) {
    Open();
    // Adding the difference makes the balance exactly 299 whatever it was before, one below
    // Ocean's price of 300.
    GameCoreAPI::IncreaseFinance(FinanceType::Coin, 299 - Coins());
    TapTheme(2, "PurchaseBt");
    EXPECT_EQ(Coins(), 299) << "one coin short buys nothing";
    EXPECT_FALSE(themeManager->GetThemeBgElementData(2)->isUnlock);
    EXPECT_TRUE(ThemeEvents().empty());

    GameCoreAPI::IncreaseFinance(FinanceType::Coin, 1);
    TapTheme(2, "PurchaseBt");
    // 299 + 1 - 300 = 0, so the full price was taken once.
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(themeManager->GetThemeBgElementData(2)->isUnlock);
    EXPECT_EQ(BgRecord().currentTheme, 2);
    EXPECT_EQ(BgRecord().selectedTheme, 2);
    EXPECT_EQ(ShownPicture(), "Themes BG/bg_ocean.jpg");
    EXPECT_EQ(background->ShownFx(), BackgroundFxType::Windlines);
    EXPECT_FALSE(Shown(Button(2)->purchaseBtObj));
    EXPECT_TRUE(Shown(Button(2)->outlineObj));
    // The single entry also shows that buying logs no separate "_use", although it puts the theme
    // in use.
    EXPECT_EQ(ThemeEvents(), (std::vector<std::string>{"_background _buy 2"}));
    // bought for good: closing keeps it
    Tap(themePanel, "BackBt");
    Settle();
    EXPECT_EQ(ShownPicture(), "Themes BG/bg_ocean.jpg");
}

TEST_F(ThemeScreenTest, ABackgroundNotOwnedPreviewsUntilTheScreenCloses) {
    Open();
    TapTheme(3, "ThemeBt");
    EXPECT_EQ(ShownPicture(), "Themes BG/bg_candy.jpg");
    EXPECT_EQ(BgRecord().selectedTheme, 3);
    // The preview moves only the selection and the picture; theme 0 stays in use.
    EXPECT_EQ(BgRecord().currentTheme, 0);
    EXPECT_TRUE(Shown(Button(3)->outlineObj));
    TapTheme(3, "ThemeBt");
    EXPECT_EQ(ThemeEvents(), (std::vector<std::string>{"_background _view 3"}))
        << "the selected theme again logs nothing";
    TapTheme(1, "ThemeBt");
    EXPECT_EQ(BgRecord().currentTheme, 1) << "an owned theme is put in use";
    EXPECT_EQ(ThemeEvents().back(), "_background _use 1");
    // Another preview, left open on purpose: closing must go back to theme 1, now in use, and not
    // to theme 0, which was in use when the screen opened.
    TapTheme(5, "ThemeBt");
    Tap(themePanel, "BackBt");
    Settle();
    EXPECT_EQ(Top(), homePanel);
    EXPECT_EQ(BgRecord().selectedTheme, 1);
    EXPECT_EQ(ShownPicture(), "Themes BG/bg_sunset.jpg");
}

TEST_F(ThemeScreenTest, AnIconThemeBoughtByAnAdReskinsTheBoardAndTheNextOne) {
    CopyShippedLevel(1);
    CopyShippedLevel(2);
    Open();
    // Leaves the theme screen to start a level, then returns to it from the pause panel, so that a
    // board exists while the icons change.
    Tap(themePanel, "BackBt");
    Settle();
    Tap(homePanel, "PlayBt");
    Settle();
    ASSERT_EQ(Top(), playPanel);
    ExpectBoardIcons("fruits");
    Tap(playPanel, "PauseBt");
    Settle();
    Tap(pausePanel, "ThemeBt");
    Settle();
    ASSERT_EQ(Top(), themePanel);
    Tap(themePanel, "IconTypeBt");
    Frames(2);
    // no ad is ready in the tests: the tap alone buys nothing
    TapTheme(3, "PurchaseBt");
    EXPECT_FALSE(themeManager->GetThemeIconElementData(3)->isUnlock);
    // Takes the place of a finished ad by calling the panel's reward callback with the tab and the
    // index.
    themePanel->OnAdsRewarded_PurchaseTheme(ThemePanelType::Icon, 3);
    EXPECT_TRUE(themeManager->GetThemeIconElementData(3)->isUnlock);
    EXPECT_EQ(IconRecord().currentTheme, 3);
    EXPECT_EQ(IconRecord().selectedTheme, 3);
    // Icons and backgrounds keep separate records, so buying icon theme 3 must not move the
    // background's numbers.
    EXPECT_EQ(BgRecord().currentTheme, 0);
    EXPECT_EQ(BgRecord().selectedTheme, 0);
    // No level was created since the fruit check, so this is the existing board with its sprites
    // swapped.
    ExpectBoardIcons("sports");
    // a theme not owned only moves the frame; the tiles keep the theme in use
    TapTheme(4, "ThemeBt");
    EXPECT_TRUE(Shown(Button(4)->outlineObj));
    ExpectBoardIcons("sports");
    Tap(themePanel, "BackBt");
    Settle();
    EXPECT_EQ(IconRecord().selectedTheme, 3);
    // A board built after the purchase has to start with the theme in use.
    main->CreateLevelAtPlayPanel(Type::Normal, 1, 1);
    Settle();
    ExpectBoardIcons("sports");
}

TEST_F(ThemeScreenTest, AStoreThemeShowsSuccessOnceAndARestoreNeverSwitchesBack) {
    Open();
    EXPECT_EQ(Button(kIapTheme)->purchaseCostTMP->text, "199") << "no store yet: the cost number";
    iap->LateStart();
    Frames(2);
    // UiUpdate() fills the labels again, now that the store can supply a formatted price.
    themePanel->UiUpdate();
    EXPECT_EQ(Button(kIapTheme)->purchaseCostTMP->text, "$1.99");

    themePanel->OnClick_ThemePurchaseBt(kIapTheme);
    Settle(2);
    EXPECT_TRUE(themeManager->GetThemeBgElementData(kIapTheme)->isUnlock);
    EXPECT_EQ(BgRecord().currentTheme, kIapTheme);
    EXPECT_EQ(BgRecord().selectedTheme, kIapTheme);
    EXPECT_EQ(store->confirmed.size(), 1u);
    auto* notice = ui->GetPanel<UiPopupNotificationPanel>();
    ASSERT_EQ(Top(), notice);
    EXPECT_EQ(notice->title_TMP->text, UiThemePanel::kSuccessTitle) << "a bought theme never shows a failure";
    EXPECT_EQ(ThemeEvents(), (std::vector<std::string>{"_background _buy 22"}));
    // The notice is the top panel, so it is closed before the next theme is tapped.
    notice->OnClick_BackBt();
    Settle();
    // A different theme must be in use from here on; otherwise applying Gold again would change
    // nothing and go unnoticed.
    TapTheme(1, "ThemeBt");
    ASSERT_EQ(BgRecord().currentTheme, 1);

    // a restore, then the store handing the same product over again: the theme in use stays
    engine::LogCapture log;
    EXPECT_TRUE(iap->Restore());
    // The product arrives again by two routes, through the store and then straight into the
    // panel's callback. Neither may apply the theme or log an event.
    store->Deliver(store->Signed("theme.bg.pack1", "FAKE.2"));
    Settle();
    themePanel->OnIAPRewarded_PurchaseTheme(ThemePanelType::Background, kIapTheme);
    Settle();
    EXPECT_EQ(BgRecord().currentTheme, 1);
    EXPECT_EQ(ShownPicture(), "Themes BG/bg_sunset.jpg");
    EXPECT_EQ(ThemeEvents().size(), 2u) << "buy, use, and nothing after";
    EXPECT_TRUE(log.Contains(UiThemePanel::kLogAlreadyOwned));
}

TEST_F(ThemeScreenTest, WelcomeBackWithoutBackground17GivesTheRestOfTheGift) {
    // a record from a longer list, under a list that lost its end
    themeManager->themeBgInfos.resize(10);
    StartUp();
    Settle();
    // The list now ends at index 9 while the record has 22 entries, so index 17 exists in the
    // record but not in the list. Looking at the record alone would not reveal that the theme is
    // gone.
    BgRecord().themeTypeElementDatas.resize(22);
    const int coins = Coins();
    engine::LogCapture log;
    const int64_t now = MyManager::Networking::CheckRealTime::GetDateTime_Local().Ticks();
    // Puts the last visit eight days back. It is set before the home panel opens, because that
    // opening is expected to hand out the gift.
    GameSettingData::SetGame_LastOpenTime_Ticks(now - 8 * MyManager::DateTime::TicksPerDay);
    ui->OpenPanel(homePanel);
    Settle();
    EXPECT_EQ(Coins(), coins + 2000);
    EXPECT_TRUE(log.Contains(UiMainPanel::kLogNoWelcomeBackTheme));
    EXPECT_EQ(BgRecord().currentTheme, 0);
    EXPECT_EQ(ShownPicture(), "Themes BG/bg_meadow.jpg");
}

}  // namespace
}  // namespace screens_test
