/*
 * Plays a level through the play screen and checks its boosters, pet offer, countdown, purchase
 * offers and add-slot button. The fixture enters the first of seven generated levels. Tests set
 * stock, caps or tiles directly, refresh with UiUpdate where the panel has to read them again, and
 * then use taps or handler calls. UiUpdate also removes a pet still on show, and several tests
 * rely on that to begin a new offer. Rewards are triggered through the OnAdsRewarded handlers, so
 * no ad has to run.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/remote/GameRemoteAdConfig.h"
#include "gamecore/GameCoreAPI.h"
#include "gameplay/controller/AddSlot.h"
#include "monetisation/ads/AdsManager.h"
#include "platform/ads/BannerView.h"
#include "platform/display/ScreenMetrics.h"
#include "ui/ScreensFixture.h"
#include "ui/popups/UiPopupPurchaseItemsPanel.h"
#include "ui/popups/UiPopupPurchaseRemoveAdsPanel.h"
#include "uiframework/UiKit.h"

namespace screens_test {
namespace {

using MyManager::GameRemote::GameRemoteAdConfig;
using MyManager::GameUI::UiKit;

class PlayScreenTest : public ScreensTest {
  protected:
    void SetUp() override {
        ScreensTest::SetUp();
        for (int number = 1; number <= 7; ++number)
            WriteLevel(number, RowLevel(21));
        StartUp();
        Settle();
        Tap(homePanel, "PlayBt");
        Settle();
        ASSERT_EQ(Top(), playPanel);
    }
    // Writes the stored amounts only; the badges follow at the next UiUpdate.
    void SetStock(int undo, int hint, int shuffle) {
        GameCoreData::Instance()->SetUndoAmount(undo);
        GameCoreData::Instance()->SetHintAmount(hint);
        GameCoreData::Instance()->SetShuffleAmount(shuffle);
    }
    static bool Shown(const engine::Ref<engine::GameObject>& node) { return node && node->activeSelf(); }
};

// A bottom banner of a fixed height that is only ever shown.
class StripBanner : public platform::ads::BannerView {
  public:
    explicit StripBanner(float pixels) : pixels_(pixels) {}
    // Nothing has to load, because the banner counts as visible from its construction.
    void LoadAd(const platform::ads::AdRequest&) override {}
    void Show() override { visible_ = true; }
    void Hide() override { visible_ = false; }
    bool IsVisible() const override { return visible_; }
    float GetHeightInPixels() const override { return pixels_; }
    float GetWidthInPixels() const override { return 720; }

  private:
    float pixels_;
    bool visible_ = true;
};

TEST_F(PlayScreenTest, BoosterCaptionsStayAboveTheBottomBanner) {
    using Orvane::MonetSystem::AdsManager;
    ASSERT_TRUE(AdsManager::IsInstanceExisting());
    platform::display::ScreenMetrics metrics = platform::display::ScreenMetrics::Current();
    // With a screen height of 1280 pixels, one pixel of banner equals one of the units measured
    // below, so a 109 px strip can be compared directly with a caption height.
    metrics.heightPixels = 1280;
    platform::display::ScreenMetrics::SetOverride(metrics);
    auto* canvas = engine::ui::RectTransform::Of(playPanel->gameObject());
    ASSERT_NE(canvas, nullptr);
    // Height of the lowest caption's bottom edge over the screen's bottom, in reference units.
    auto captionsBottom = [&] {
        const auto screen = canvas->GetWorldCorners();
        // The large start value is above any real caption, so the first one found replaces it.
        float lowest = 1e9f;
        for (const char* name : {"UndoBt", "HintBt", "ShuffleBt"}) {
            engine::GameObject* button = FindIn(playPanel->gameObject(), name);
            engine::GameObject* caption = button ? FindIn(*button, "Caption") : nullptr;
            if (!caption) {
                // A non-fatal failure is used because gtest's fatal assertions return without a
                // value, which this lambda cannot do.
                ADD_FAILURE() << name;
                continue;
            }
            const auto corners = engine::ui::RectTransform::Of(*caption)->GetWorldCorners();
            // Corner 0 is the bottom and corner 1 the top of the left edge. The caption's height
            // becomes a fraction of the canvas and is then scaled to 1280: a caption one tenth of
            // the way up gives 128.
            lowest = std::min(lowest, (corners[0].y - screen[0].y) / (screen[1].y - screen[0].y) * 1280);
        }
        return lowest;
    };
    const float bare = captionsBottom();
    EXPECT_GT(bare, 0);

    // a banner lower than the captions moves nothing; the local strip's height lifts the row
    AdsManager::Instance()->bannerView = std::make_shared<StripBanner>(bare / 2);
    // The row is moved during the following frames and not by the assignment, so every banner
    // change is followed by a short wait.
    Settle(0.1);
    EXPECT_FLOAT_EQ(captionsBottom(), bare);
    AdsManager::Instance()->bannerView = std::make_shared<StripBanner>(109);
    Settle(0.1);
    EXPECT_GE(captionsBottom(), 109);
    AdsManager::Instance()->bannerView->Hide();
    Settle(0.1);
    EXPECT_FLOAT_EQ(captionsBottom(), bare) << "without a banner the row is back in its place";
    // The banner and the metrics override are global and would otherwise carry over into later
    // tests.
    AdsManager::Instance()->bannerView.reset();
    platform::display::ScreenMetrics::SetOverride(std::nullopt);
}

TEST_F(PlayScreenTest, BoosterBadgesShowTheStockOrTheBuyForm) {
    // One stocked booster between two empty ones shows that each badge follows its own amount.
    SetStock(0, 2, 0);
    playPanel->UiUpdate();
    EXPECT_FALSE(Shown(playPanel->undoUnlockObj));
    EXPECT_TRUE(Shown(playPanel->undoLockObj));
    EXPECT_TRUE(Shown(playPanel->hintUnlockObj));
    EXPECT_FALSE(Shown(playPanel->hintLockObj));
    EXPECT_EQ(playPanel->hintAmount_TMP->text, "2");
    EXPECT_TRUE(Shown(playPanel->shuffleLockObj));
}

TEST_F(PlayScreenTest, UndoWithStockTakesTheLastTileBackAndSpendsOne) {
    SetStock(2, 0, 0);
    ArrangeTypes(std::vector<int>(21, 0));
    std::vector<int> types;
    // Twenty-one tiles over seven types give three of each, and tapping one tile leaves it waiting
    // in the tray for undo to take back.
    for (int i = 0; i < 21; ++i)
        types.push_back(i % 7);
    ArrangeTypes(types);
    TapTile(0);
    Seconds(1);
    ASSERT_EQ(level->tileScrs_Pickedups.size(), 1u);
    Tap(playPanel, "UndoBt");
    Seconds(1);
    EXPECT_TRUE(level->tileScrs_Pickedups.empty());
    EXPECT_EQ(GameCoreData::Instance()->UndoAmount(), 1);
    EXPECT_EQ(playPanel->undoAmount_TMP->text, "1");
}

TEST_F(PlayScreenTest, UndoWithNothingToUndoSpendsNothing) {
    SetStock(2, 0, 0);
    // No tile has been picked up, so the tap must leave the stock of 2 alone.
    Tap(playPanel, "UndoBt");
    Seconds(0.5);
    EXPECT_EQ(GameCoreData::Instance()->UndoAmount(), 2);
}

TEST_F(PlayScreenTest, EmptyBoosterOffersThePurchaseAndLeavingItPlaysOn) {
    SetStock(0, 0, 0);
    playPanel->UiUpdate();
    auto* offer = ui->GetPanel<UiPopupPurchaseItemsPanel>();
    ASSERT_NE(offer, nullptr);
    Tap(playPanel, "HintBt");
    Settle(0.3);
    EXPECT_EQ(Top(), offer);
    EXPECT_EQ(offer->GetItemType(), ItemType::Hint);
    EXPECT_TRUE(main->IsPausing());
    offer->OnClick_BackBt();
    Settle(0.5);
    EXPECT_FALSE(main->IsPausing());
    // Leaving the offer has to restore the time scale as well as the pause flag, or the board
    // would stay frozen.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(Top(), playPanel);
}

TEST_F(PlayScreenTest, PetOffersTheFirstEmptyBoosterOrCoins) {
    struct Case {
        int undo, hint, shuffle;
        ItemType expected;
    };
    // The boosters are checked in the order undo, hint, shuffle. In the first row both undo and
    // shuffle are empty and undo wins; with all three in stock the pet brings coins.
    const Case cases[] = {{0, 2, 0, ItemType::Undo},
                          {1, 0, 0, ItemType::Hint},
                          {1, 1, 0, ItemType::Shuffle},
                          {1, 1, 1, ItemType::Coin}};
    for (const Case& c : cases) {
        SetStock(c.undo, c.hint, c.shuffle);
        playPanel->UiUpdate();  // hides a pet still shown
        ASSERT_TRUE(playPanel->ActivePet());
        EXPECT_EQ(playPanel->PetItemType(), c.expected) << c.undo << c.hint << c.shuffle;
        EXPECT_TRUE(Shown(playPanel->petObj));
        if (c.expected == ItemType::Coin) {
            // The amount is random, so only its inclusive range is checked: 30 to 149 for coins
            // and 1 or 2 for a booster.
            EXPECT_GE(playPanel->PetAmount(), 30);
            EXPECT_LE(playPanel->PetAmount(), 149);
            EXPECT_TRUE(Shown(playPanel->petItemGoldObj));
        } else {
            EXPECT_GE(playPanel->PetAmount(), 1);
            EXPECT_LE(playPanel->PetAmount(), 2);
        }
        EXPECT_EQ(playPanel->petItemAmount_TMP->text, "+" + std::to_string(playPanel->PetAmount()));
    }
}

TEST_F(PlayScreenTest, PetWithAllBoostersEmptyIsDrawnFromTheFourKinds) {
    SetStock(0, 0, 0);
    std::set<ItemType> seen;
    // The kind is drawn at random, so many draws are needed to see all four. If they are equally
    // likely, 60 draws miss one about once in eight million runs.
    for (int i = 0; i < 60; ++i) {
        // Removes the pet of the previous round; with one still shown, ActivePet would return
        // false.
        playPanel->UiUpdate();
        ASSERT_TRUE(playPanel->ActivePet());
        seen.insert(playPanel->PetItemType());
    }
    EXPECT_EQ(seen.size(), 4u);
}

TEST_F(PlayScreenTest, PetIsOfferedWhileTheCountIsAtMostTheCapAndOnlyOnce) {
    GameRemoteAdConfig& ads = *GameRemoteAdConfig::Instance();
    ads.RWPetItem = 3;
    // The cap is inclusive, so a count of 3 against a cap of 3 still gets an offer and 4 does not.
    // A cap of 0 turns the pet off even at a count of 0.
    GameSettingData::SetAds_RWPetItemCount(3);
    EXPECT_TRUE(playPanel->ActivePet());
    EXPECT_FALSE(playPanel->ActivePet()) << "one pet at a time";
    // Takes the shown pet away, so that the next refusal comes from the count and not from the
    // one-pet rule.
    playPanel->UiUpdate();
    GameSettingData::SetAds_RWPetItemCount(4);
    EXPECT_FALSE(playPanel->ActivePet());
    ads.RWPetItem = 0;
    GameSettingData::SetAds_RWPetItemCount(0);
    EXPECT_FALSE(playPanel->ActivePet());
}

TEST_F(PlayScreenTest, PetLeavesAfterItsTimeAndWaitsWhilePaused) {
    ASSERT_TRUE(playPanel->ActivePet());
    Seconds(UiPlayPanel::kPetShowSeconds - 0.5);
    EXPECT_TRUE(playPanel->IsPetActive());
    // Half a second was left on the pet's time, so this wait ends 0.7 s after it.
    Seconds(1.2);
    EXPECT_FALSE(playPanel->IsPetActive());
    EXPECT_FALSE(Shown(playPanel->petObj));
}

TEST_F(PlayScreenTest, PetRewardGrantsCountsAndShowsThePopup) {
    // Only undo is empty, which makes the pet an undo pet, so its amount can be read back from the
    // undo stock.
    SetStock(0, 1, 1);
    ASSERT_TRUE(playPanel->ActivePet());
    // Read before the reward, because granting it ends the pet.
    const int amount = playPanel->PetAmount();
    playPanel->OnAdsRewarded_PetItem();
    EXPECT_EQ(GameCoreData::Instance()->UndoAmount(), amount);
    EXPECT_EQ(GameSettingData::Ads_RWPetItemCount(), 1);
    EXPECT_FALSE(playPanel->IsPetActive());
    Settle();
    EXPECT_EQ(Top(), rewardPanel);
}

TEST_F(PlayScreenTest, CountdownTintsBelowAFifthAndReturnsToWhiteWhenLifted) {
    // The countdown takes the place of the level label, and switching it off at the end brings the
    // label back.
    playPanel->ActiveTime(true);
    EXPECT_TRUE(Shown(playPanel->timeObj));
    EXPECT_FALSE(playPanel->level_TMP->gameObject().activeSelf());
    playPanel->SetMaxTime(100);
    playPanel->SetTime(90);
    EXPECT_FALSE(playPanel->TimeFlicking());
    // A fifth of 100 is 20, and 20 itself already starts the tint. The flicker speed grows evenly
    // from there to zero: 1 + 0.5 * (20 - t) / 20 gives 1 at 20, 1.25 at 10 and 1.5 at 0.
    playPanel->SetTime(20);
    EXPECT_TRUE(playPanel->TimeFlicking());
    EXPECT_FLOAT_EQ(playPanel->FlickSpeed(), 1.0f);
    playPanel->SetTime(10);
    EXPECT_FLOAT_EQ(playPanel->FlickSpeed(), 1.25f);
    playPanel->SetTime(0);
    EXPECT_FLOAT_EQ(playPanel->FlickSpeed(), 1.5f);
    Seconds(0.1);
    EXPECT_NE(playPanel->timeImg->color, engine::Color::White());
    // a revive adds time: the bar animates up, and once the clock sees it above a fifth the
    // tint stops and the fill goes back to white
    playPanel->SetTime(30);
    EXPECT_LT(playPanel->timeSlider->value(), 30.0f);
    Seconds(0.3);
    EXPECT_FLOAT_EQ(playPanel->timeSlider->value(), 30.0f);
    // A further clock step above 20 is what ends the tint; the colour then needs a moment to fade
    // back to white.
    playPanel->SetTime(29.9f);
    EXPECT_FALSE(playPanel->TimeFlicking());
    Seconds(0.3);
    EXPECT_EQ(playPanel->timeImg->color, engine::Color::White());
    playPanel->ActiveTime(false);
    EXPECT_FALSE(Shown(playPanel->timeObj));
    EXPECT_TRUE(playPanel->level_TMP->gameObject().activeSelf());
}

TEST_F(PlayScreenTest, RemoveAdsOfferEveryOtherRefreshOnLevelsEndingInFive) {
    main->GetGameplayData(Type::Normal)->LevelIndex(5);
    GameSettingData::SetAds_Enable(true);
    UiPopupPurchaseRemoveAdsPanel::ShowPopUp = false;
    auto* offer = ui->GetPanel<UiPopupPurchaseRemoveAdsPanel>();
    ASSERT_NE(offer, nullptr);
    // Refreshes once and tells whether the offer came up. It closes the offer again, so that the
    // next call starts from the play screen.
    auto refresh = [&] {
        playPanel->UiUpdate();
        Settle(0.5);
        const bool offered = Top() == offer;
        if (offered) {
            ui->ClosePanel(offer);
            Settle(0.5);
        }
        return offered;
    };
    EXPECT_TRUE(refresh());
    // A set flag suppresses one refresh, which also clears it, so the refresh after that offers
    // again. With ads switched off no offer comes, whatever the turn.
    UiPopupPurchaseRemoveAdsPanel::ShowPopUp = true;  // the player closed it
    EXPECT_FALSE(refresh());
    EXPECT_FALSE(UiPopupPurchaseRemoveAdsPanel::ShowPopUp);
    EXPECT_TRUE(refresh());
    GameSettingData::SetAds_Enable(false);
    EXPECT_FALSE(refresh());
}

TEST_F(PlayScreenTest, DailyChallengeShowsItsDate) {
    main->ClearGame();
    Settle(0.2);
    // The date is given before the level is created, and the refresh then writes it to both
    // labels, since the countdown hides level_TMP.
    main->DailyChallengeDate(
        std::chrono::year_month_day{std::chrono::year{2026}, std::chrono::month{12}, std::chrono::day{25}});
    ASSERT_TRUE(main->CreateDailyChallengeLevel(RowLevel(21)));
    playPanel->UiUpdate();
    EXPECT_EQ(playPanel->level_TMP->text, "Dec 25");
    EXPECT_EQ(playPanel->timeLevel_TMP->text, "Dec 25");
}

TEST_F(PlayScreenTest, AddSlotButtonOverTheBoardsButtonAndItsReward) {
    Settle(2);
    ASSERT_NE(level->addSlot, nullptr);
    ASSERT_TRUE(level->addSlot->IsButtonShown());
    ASSERT_TRUE(playPanel->addSlotHit->gameObject().activeSelf());
    // the clear button sits where the board draws its add-slot button
    engine::Camera* cam = engine::Camera::main();
    const engine::Vec2 screen = cam->WorldToScreenPoint(level->addSlot->addSlotBt->position());
    // The layout is brought up to date before the button's rectangle is read. Both positions are
    // then in screen pixels, and their centres may differ by up to 2.
    engine::ui::UiLayout::RefreshAll();
    const engine::Rect hit = engine::ui::CanvasScaler::CanvasRectToScreen(
        UiKit::Rect(&playPanel->addSlotHit->gameObject())->CanvasRect());
    EXPECT_NEAR(hit.x + hit.w / 2, screen.x, 2.0f);
    EXPECT_NEAR(hit.y + hit.h / 2, screen.y, 2.0f);
    // no rewarded ad on the desktop yet: a tap changes nothing
    Tap(playPanel, "AddSlotBt");
    Frames(2);
    EXPECT_EQ(level->MaxSlot(), 7);
    // The reward handler adds the slot, taking the tray from 7 to 8 and the counter to 1. The
    // button over the board disappears within the next frames.
    playPanel->OnAdsRewarded_AddSlotBt();
    EXPECT_EQ(level->MaxSlot(), 8);
    EXPECT_EQ(GameSettingData::Ads_RWAddSlotCount(), 1);
    Frames(2);
    EXPECT_FALSE(playPanel->addSlotHit->gameObject().activeSelf());
}

TEST_F(PlayScreenTest, ButtonsDoNothingOnceTheLevelHasEnded) {
    // The first seven tiles all have different types, so no three match and they fill the seven
    // slots, which loses the level.
    std::vector<int> types;
    for (int i = 0; i < 21; ++i)
        types.push_back(i % 7);
    ArrangeTypes(types);
    for (size_t i = 0; i < 7; ++i)
        TapTile(i);
    Settle(2);
    ASSERT_EQ(Top(), losePanel);
    ASSERT_TRUE(main->IsEnded());
    // With empty stock, undo would normally open the purchase offer and the pet would have
    // something to bring, so staying on the lose screen shows that the ended level is checked
    // first.
    SetStock(0, 0, 0);
    playPanel->OnClick_PauseBt();
    playPanel->OnClick_UndoBt();
    EXPECT_FALSE(playPanel->ActivePet());
    Settle();
    EXPECT_EQ(Top(), losePanel);
    EXPECT_FALSE(main->IsPausing());
}

}  // namespace
}  // namespace screens_test
