/*
 * Builds small trees of rects under one 400 x 300 box, sets fields on layout components, runs
 * UiLayout::RefreshAll and compares the resulting rects with numbers worked out by hand. Canvas y
 * grows upwards, while the expected rects count y down from the box's top, so the fixture converts
 * between the two. Fields are plain data that the pass reads, so a test has to call RefreshAll
 * after changing them and before measuring.
 */
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiLayout.h"
#include "ui_test_support.h"

using namespace engine;
using namespace engine::ui;

namespace {

class UiLayoutTest : public UiWorldTest {
  protected:
    void SetUp() override {
        UiWorldTest::SetUp();
        canvas = UiBuilder::CreateCanvas("Canvas");
        box = UiBuilder::CreateRect("Box", canvas->transform(), {400, 300});
        // With both anchors and the pivot on the top-left corner, a change of size grows the box
        // right and down and leaves that corner where it is. InBox depends on this.
        box->anchorMin = box->anchorMax = box->pivot = {0, 1};
        box->SetAnchoredPosition({100, -100});  // top-left corner at canvas (100, 1180)
    }
    RectTransform* Child(const std::string& name, Vec2 size) {
        return UiBuilder::CreateRect(name, box->transform(), size);
    }
    // The child's rect as (x from the box's left, y from the box's top, w, h).
    Rect InBox(RectTransform* rt) {
        // 100 and 1180 are the corner chosen in SetUp, not read back from the box. The result is
        // relative to the box only while that corner stays put, so a test that moves the box has
        // to compare CanvasRect instead. Example: a 50 high child with its bottom at 1005 gives
        // 1180 - 1055 = 125.
        Rect r = rt->CanvasRect();
        return {r.x - 100, 1180 - (r.y + r.h), r.w, r.h};
    }
    Canvas* canvas = nullptr;
    RectTransform* box = nullptr;
};

void ExpectRect(const Rect& r, Rect e) {
    EXPECT_NEAR(r.x, e.x, 1e-3);
    EXPECT_NEAR(r.y, e.y, 1e-3);
    EXPECT_NEAR(r.w, e.w, 1e-3);
    EXPECT_NEAR(r.h, e.h, 1e-3);
}

}  // namespace

TEST_F(UiLayoutTest, HorizontalGroupPlacesChildrenWithPaddingSpacingAndAlignment) {
    auto* group = box->gameObject().AddComponent<HorizontalLayoutGroup>();
    // The order is left, right, top, bottom, as the preferred sizes below show: 10 + 10 go into
    // the width and 20 + 20 into the height.
    group->padding = {10, 10, 20, 20};
    group->spacing = 5;
    group->childAlignment = TextAnchor::MiddleCenter;
    RectTransform* a = Child("A", {100, 50});
    RectTransform* b = Child("B", {60, 80});
    RectTransform* hidden = Child("Hidden", {60, 80});
    // An inactive child must take neither room nor spacing. Counted in, it would widen the block
    // by 65 and shift both of the others.
    hidden->gameObject().SetActive(false);
    UiLayout::RefreshAll();
    // 165 wide block centred in 380: starts at 10 + 107.5
    ExpectRect(InBox(a), {117.5f, 125, 100, 50});
    // x is 117.5 + 100 + 5. Each child is centred on its own in the 260 left between top and
    // bottom padding: 20 + (260 - 80) / 2 = 110 here, 20 + (260 - 50) / 2 = 125 for A.
    ExpectRect(InBox(b), {222.5f, 110, 60, 80});
    EXPECT_NEAR(group->PreferredSize(0), 10 + 100 + 5 + 60 + 10, 1e-3);
    EXPECT_NEAR(group->PreferredSize(1), 20 + 80 + 20, 1e-3);
}

TEST_F(UiLayoutTest, VerticalGroupControllingSizesSharesSpareRoomByFlexibility) {
    auto* group = box->gameObject().AddComponent<VerticalLayoutGroup>();
    group->childControlWidth = true;
    group->childControlHeight = true;
    group->childForceExpandWidth = true;
    group->spacing = 10;
    RectTransform* a = Child("A", {10, 10});
    auto* ea = a->gameObject().AddComponent<LayoutElement>();
    // Only a preferred height and no flexible one, so A stays at 50 however much room is spare.
    ea->preferredHeight = 50;
    RectTransform* b = Child("B", {10, 10});
    auto* eb = b->gameObject().AddComponent<LayoutElement>();
    eb->preferredHeight = 40;
    eb->flexibleHeight = 1;
    UiLayout::RefreshAll();
    ExpectRect(InBox(a), {0, 0, 400, 50});
    // b takes the spare 300 - 50 - 10 - 40 = 200 on top of its 40
    ExpectRect(InBox(b), {0, 60, 400, 240});
}

TEST_F(UiLayoutTest, GridFillsRowsFromTheStartCornerAndFitsItsContent) {
    auto* grid = box->gameObject().AddComponent<GridLayoutGroup>();
    grid->cellSize = {80, 60};
    grid->spacing = {10, 5};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 3;
    auto* fitter = box->gameObject().AddComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 7; ++i)
        cells.push_back(Child("Cell" + std::to_string(i), {1, 1}));
    UiLayout::RefreshAll();
    ExpectRect(InBox(cells[0]), {0, 0, 80, 60});
    // Third column: 2 x (80 + 10) = 180. Cell 3 wraps to the second row at 60 + 5 = 65, and cell 6
    // stands alone in the third at 130.
    ExpectRect(InBox(cells[2]), {180, 0, 80, 60});
    ExpectRect(InBox(cells[3]), {0, 65, 80, 60});
    ExpectRect(InBox(cells[6]), {0, 130, 80, 60});
    // three rows: 3 x 60 + 2 x 5
    EXPECT_NEAR(box->size().y, 190, 1e-3);
    // The fitter was given a vertical fit only, so the width keeps the 400 from SetUp.
    EXPECT_NEAR(box->size().x, 400, 1e-3);

    grid->startCorner = GridLayoutGroup::Corner::UpperRight;
    UiLayout::RefreshAll();
    // Columns are now filled from the right, but the 260 wide block of three stays at the box's
    // left. The first cell therefore lands at 180, not at 400 - 80 = 320.
    ExpectRect(InBox(cells[0]), {180, 0, 80, 60});
}

TEST_F(UiLayoutTest, SizeFitterFollowsAGroupOfFittedTexts) {
    auto* group = box->gameObject().AddComponent<VerticalLayoutGroup>();
    group->childControlHeight = true;
    group->childControlWidth = true;
    group->padding = {0, 0, 10, 10};
    auto* fitter = box->gameObject().AddComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    UiBuilder::CreateText("Line1", box->transform(), "One", 40);
    UiBuilder::CreateText("Line2", box->transform(), "Two\nlines", 40);
    UiLayout::RefreshAll();
    // The height comes from the real font, so it is measured and not written as a number. Axis 1
    // is the vertical one.
    float oneLine =
        LayoutUtility::GetPreferredSize(*RectTransform::Of(box->transform().GetChild(0)->gameObject()), 1);
    EXPECT_GT(oneLine, 40);
    // One line plus two lines make three line heights between the paddings. The wide tolerance
    // leaves room for rounding in the text measurement.
    EXPECT_NEAR(box->size().y, 10 + oneLine * 3 + 10, 1.0);
}

// The pass writes only where something moved, so it must still notice a change made far up:
// a box resized or moved from code carries its grandchildren, pinned to its corners, along.
TEST_F(UiLayoutTest, APassFollowsChangesMadeAboveANode) {
    RectTransform* middle = Child("Middle", {0, 0});
    // Middle fills the box, so a change of the box's size reaches Corner only through it.
    middle->Stretch();
    RectTransform* corner = UiBuilder::CreateRect("Corner", middle->transform(), {20, 20});
    corner->anchorMin = corner->anchorMax = corner->pivot = {1, 1};
    corner->SetAnchoredPosition({0, 0});
    UiLayout::RefreshAll();
    ExpectRect(InBox(corner), {380, 0, 20, 20});

    box->sizeDelta = {500, 300};  // a field, not a call: seen by the next pass
    UiLayout::RefreshAll();
    ExpectRect(InBox(corner), {480, 0, 20, 20});

    box->transform().SetLocalPosition(box->transform().localPosition() + Vec3{0, -50, 0});
    UiLayout::RefreshAll();
    // Compared on the canvas because the box itself has moved: Corner's top edge was at 1180 and
    // has to follow by exactly 50.
    EXPECT_EQ(corner->CanvasRect().y + 20, 1180 - 50);

    corner->transform().SetLocalPosition(corner->transform().localPosition() + Vec3{-30, 0, 0});
    UiLayout::RefreshAll();
    // The second pass shows that the move has been taken over into anchoredPosition. If the first
    // had merely left it alone, a later one could still put Corner back.
    UiLayout::RefreshAll();
    EXPECT_EQ(corner->anchoredPosition(), Vec2(-30, 0)) << "a move made on the transform is kept";
}
