/*
 * Walks through the picture collection from the home card to the picture screen, into play and up
 * to the win screen. StartAt records a reached level, which sets how many fragments are open and
 * which picture is current, and the tests then compare the cells, labels and selection with that
 * number. Fragments are numbered on across pictures, so a fragment's index is also the zero-based
 * index of the level it starts. Where a button is disabled, the handler is called directly to
 * check that it keeps the selection in range by itself.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/PointerEventData.h"
#include "gamecore/jigsaw/JigsawAsset.h"
#include "gamecore/jigsaw/JigsawData.h"
#include "gamecore/jigsaw/JigsawManager.h"
#include "ui/ScreensFixture.h"
#include "ui/features/jigsaw/UiJigsawPanel.h"

namespace screens_test {
namespace {

using Jigsaw::UiJigsawFragmentScr;
using Jigsaw::UiJigsawPanel;
using Jigsaw::UiJigsawPictureScr;

// The picture collection as a player reaches it: the home card, the picture screen, its cells,
// arrows and play button.
class JigsawScreenTest : public ScreensTest {
  protected:
    void SetUp() override {
        ScreensTest::SetUp();
        for (int number = 1; number <= 14; ++number)
            WriteLevel(number, RowLevel(21));
        jigsawPanel = ui->GetPanel<UiJigsawPanel>();
        ASSERT_NE(jigsawPanel, nullptr);
    }
    // Starts at home with `playLevel` reached, as the flow records it after a win.
    void StartAt(int playLevel) {
        // Progress is written after start-up and then passed on by hand: the unlock count follows
        // the level, the selection is set to the current picture, and UiUpdate redraws the home
        // card from both.
        StartUp();
        Settle();
        ASSERT_EQ(Top(), homePanel);
        GameSettingData::SetGame_PlayLevel(playLevel);
        JigsawManager::Instance()->SetUnlockFragmentCount(playLevel);
        Data().selectPictureIndex = Data().currentPictureIndex;
        homePanel->UiUpdate();
    }
    void OpenScreen() {
        Tap(homePanel, "JigsawBt");
        Settle();
        ASSERT_EQ(Top(), jigsawPanel);
    }
    UiJigsawPictureScr& Grid() { return *jigsawPanel->uiJigsawPictureScr; }
    // Counts the active cells and, if asked, the opened ones. A cell is open only when it is both
    // fully opaque and tappable, so one that has just one of the two signs is left out.
    static int Shown(const UiJigsawPictureScr& grid, int* opened = nullptr) {
        int shown = 0, open = 0;
        for (auto& cell : grid.uiJigsawFragmentScrs)
            if (cell && cell->Active()) {
                ++shown;
                if (cell->Img()->color.a > 0.99f && cell->Bt()->interactable) ++open;
            }
        if (opened) *opened = open;
        return shown;
    }
    JigsawData& Data() { return *JigsawData::Instance(); }
    UiJigsawPanel* jigsawPanel = nullptr;
};

TEST_F(JigsawScreenTest, HomeCardAndScreenShowTheOpenedFragmentsAndPlayStartsTheCurrentLevel) {
    StartAt(5);
    // Reaching level 5 opens five fragments, the current level's included, so indices 0 to 4 are
    // open.
    EXPECT_EQ(Data().totalFragmentUnlockCount, 5);
    int opened = 0;
    EXPECT_EQ(Shown(*homePanel->jigsawPictureScr, &opened), 9) << "the first picture has 3 x 3 fragments";
    EXPECT_EQ(opened, 5);

    OpenScreen();
    EXPECT_EQ(Shown(Grid(), &opened), 9);
    EXPECT_EQ(opened, 5);
    EXPECT_EQ(jigsawPanel->pictureNameTMP->text, "1. Meadow Friends");
    EXPECT_EQ(jigsawPanel->level_TMP->text, "Level 5");
    EXPECT_FALSE(jigsawPanel->prevBt->interactable);
    EXPECT_TRUE(jigsawPanel->nextBt->interactable);

    Tap(jigsawPanel, "PlayBt");
    Settle();
    ASSERT_EQ(Top(), playPanel);
    // LevelIndex counts from zero, so "Level 5" is index 4.
    EXPECT_EQ(main->LevelIndex(), 4);
}

TEST_F(JigsawScreenTest, AnOpenedFragmentPicksItsLevelAndLockedOnesCannotBeTapped) {
    StartAt(5);
    OpenScreen();
    UiJigsawFragmentScr* third = Grid().uiJigsawFragmentScrs[2].Get();
    // With five fragments opened, index 7 is one of the locked cells.
    UiJigsawFragmentScr* locked = Grid().uiJigsawFragmentScrs[7].Get();
    EXPECT_FALSE(locked->Bt()->interactable);
    Tap(jigsawPanel, "Fragments");  // the grid's middle cell (index 4), opened
    Frames(2);
    EXPECT_EQ(Data().selectFragmentIndex, 4);
    // Index 2 is the third fragment, hence "Level 3" on the label and level index 2 once play
    // starts.
    third->OnClickBt();
    EXPECT_EQ(Data().selectFragmentIndex, 2);
    EXPECT_EQ(jigsawPanel->level_TMP->text, "Level 3");
    EXPECT_TRUE(third->level_TMP->gameObject().activeSelf()) << "the ripple shows the level number";
    Tap(jigsawPanel, "PlayBt");
    Settle();
    ASSERT_EQ(Top(), playPanel);
    EXPECT_EQ(main->LevelIndex(), 2);
}

TEST_F(JigsawScreenTest, ArrowsTurnPicturesAndStopAtTheEnds) {
    StartAt(12);
    // Twelve open fragments fill the nine of the first picture and leave three in the second,
    // which makes index 1 the current picture.
    EXPECT_EQ(Data().currentPictureIndex, 1);
    OpenScreen();
    EXPECT_EQ(Data().selectPictureIndex, 1);
    int opened = 0;
    EXPECT_EQ(Shown(Grid(), &opened), 16);
    EXPECT_EQ(opened, 3) << "fragments 9, 10 and 11";
    Tap(jigsawPanel, "PrevBt");
    Frames(2);
    EXPECT_EQ(Data().selectPictureIndex, 0);
    EXPECT_EQ(Shown(Grid(), &opened), 9);
    EXPECT_EQ(opened, 9);
    // Already at the first picture, so the handler has to stay at 0 and not step to -1.
    jigsawPanel->OnClick_PrevPictureBt();
    EXPECT_EQ(Data().selectPictureIndex, 0);
    const int last = JigsawManager::Instance()->TotalPicturesCount() - 1;
    // Starting from picture 0, the last one is reached after `last` presses; the three extra
    // presses must change nothing.
    for (int i = 0; i < last + 3; ++i)
        jigsawPanel->OnClick_NextPictureBt();
    EXPECT_EQ(Data().selectPictureIndex, last);
    EXPECT_FALSE(jigsawPanel->nextBt->interactable);
}

TEST_F(JigsawScreenTest, ASwipeTurnsOnlyWhenQuickWideAndMostlySideways) {
    StartAt(12);
    OpenScreen();
    struct Case {
        double seconds;
        float dx, dy;
        int picture;  // selected afterwards, from picture 1
    };
    // A swipe to the left selects the next picture and one to the right the previous. The other
    // rows break one condition each: 0.03 s is too brief, 2.5 s too slow, 190 down against 200
    // across too slanted, and 50 too short.
    const Case cases[] = {
        {0.3, -200, 10, 2}, {0.3, 200, 10, 0},   {0.03, -200, 0, 1},
        {2.5, -200, 0, 1},  {0.3, -200, 190, 1}, {0.3, -50, 0, 1},
    };
    for (const Case& c : cases) {
        // Each row starts again from picture 1, which leaves room to move either way.
        Data().selectPictureIndex = 1;
        engine::ui::PointerEventData e;
        e.canvasPosition = {360, 600};
        Grid().OnBeginDrag(e);
        // The swipe's duration is the time that passes between the two drag calls.
        Seconds(c.seconds);
        e.canvasPosition = {360 + c.dx, 600 + c.dy};
        Grid().OnEndDrag(e);
        EXPECT_EQ(Data().selectPictureIndex, c.picture) << c.seconds << " " << c.dx << " " << c.dy;
    }
}

TEST_F(JigsawScreenTest, TheRippleFadesWithTheDistanceFromTheTappedCell) {
    StartAt(12);
    OpenScreen();                     // picture 1: 4 x 4
    // The first argument is the cell within the picture and the second the overall fragment index:
    // the first picture's 9 fragments plus 5 make 14.
    Grid().OnClickFragmentBt(5, 14);  // column 1, row 1
    Seconds(0.5);
    // The lambda returns a copy of the material state, so each call gives the values of that
    // moment.
    auto amountOf = [&](int i) { return Grid().uiJigsawFragmentScrs[static_cast<size_t>(i)]->Mat(); };
    EXPECT_NEAR(amountOf(5).outlineColor.a, 1.0f, 1e-3) << "the tapped cell is done in 0.5 s";
    EXPECT_NEAR(amountOf(5).outlineAmount, UiJigsawFragmentScr::kRippleAmount, 1e-3);
    Seconds(0.8);
    // Cell 15 is at column 3, row 3, two columns and two rows from cell 5, which makes the 4
    // steps. Its outline reaches only 0.2 where the tapped cell reached 1.
    EXPECT_NEAR(amountOf(15).outlineColor.a, 0.2f, 1e-3) << "the far corner, 4 steps away, after 1.3 s";
}

TEST_F(JigsawScreenTest, CellsCutThePictureRowByRowFromTheTop) {
    StartAt(5);
    JigsawInfo info;
    info.pictureName = "Test";
    info.pictureSpr = JigsawManager::Instance()->GetJigsawInfo(0)->PictureSpr();
    // Four columns by five rows put cell 6 at column 2, row 1, and the start index 40 makes it
    // fragment 46. Its tiling is 1/4 by 1/5 and its x offset 2/4. The y offset counts from the
    // bottom, 1 - 2/5 = 0.6, while the sprite's rect counts from the top, 600 / 5 = 120.
    info.size = {4, 5};
    Grid().Setup(jigsawPanel, 3, &info, 40);
    UiJigsawFragmentScr& cell = *Grid().uiJigsawFragmentScrs.at(6);
    EXPECT_EQ(cell.FragmentIndex(), 46);
    EXPECT_FLOAT_EQ(cell.Mat().tiling.x, 0.25f);
    EXPECT_FLOAT_EQ(cell.Mat().tiling.y, 0.2f);
    EXPECT_FLOAT_EQ(cell.Mat().offset.x, 0.5f);
    EXPECT_FLOAT_EQ(cell.Mat().offset.y, 0.6f);
    ASSERT_NE(cell.Img()->overrideSprite, nullptr);
    EXPECT_FLOAT_EQ(cell.Img()->overrideSprite->rect.x, 300);
    EXPECT_FLOAT_EQ(cell.Img()->overrideSprite->rect.y, 120) << "row 1 from the top of 600 px";
}

TEST_F(JigsawScreenTest, AnEmptyPictureListHidesTheCellsAndDisablesPlayAndArrows) {
    // The empty list is put in before StartAt, so the progress and the home card are already
    // worked out against it, giving -1 as the picture index.
    JigsawManager::Instance()->jigsawAsset = JigsawAsset::FromJsonText(R"({"jigsawInfos": []})", "test");
    StartAt(5);
    EXPECT_EQ(Data().currentPictureIndex, -1);
    EXPECT_EQ(Shown(*homePanel->jigsawPictureScr), 0);
    OpenScreen();
    EXPECT_EQ(Shown(Grid()), 0);
    EXPECT_FALSE(jigsawPanel->playBt->interactable);
    EXPECT_FALSE(jigsawPanel->prevBt->interactable);
    EXPECT_FALSE(jigsawPanel->nextBt->interactable);
    // The buttons are disabled, so the handlers are called directly; each must cope with index -1
    // and leave the screen and the selection as they are.
    jigsawPanel->OnClick_NextPictureBt();
    jigsawPanel->OnClick_PrevPictureBt();
    jigsawPanel->OnClick_PlayBt();
    Settle();
    EXPECT_EQ(Top(), jigsawPanel);
    EXPECT_EQ(Data().selectPictureIndex, -1);
}

TEST_F(JigsawScreenTest, TheWinScreenRevealsTheNewFragment) {
    // One fragment is open at level 1. Winning opens the second, so the end screen shows two and
    // the one at index 1 is the newest.
    StartAt(1);
    Tap(homePanel, "PlayBt");
    Settle();
    controller->WinGame();
    Settle(3);
    ASSERT_EQ(Top(), winPanel);
    int opened = 0;
    EXPECT_EQ(Shown(*winPanel->uiJigsawPictureScrEndGame, &opened), 9);
    EXPECT_EQ(opened, 2);
    EXPECT_GT(winPanel->uiJigsawPictureScrEndGame->uiJigsawFragmentScrs[1]->Mat().outlineAmount, 0.1f)
        << "the newest fragment pulses";
}

}  // namespace
}  // namespace screens_test
