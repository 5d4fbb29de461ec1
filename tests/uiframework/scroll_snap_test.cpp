/*
 * Tests a scroll view that comes to rest on whole pages. Build creates the view, its pages and two
 * buttons, connects them to the snap component and only then activates the view. The tests move
 * the content directly, through SetPosition or with a simulated drag, and read back the current
 * page, the content's offset and the buttons' state. Pages are 600 wide, so page n of a row rests
 * at x = -600 * n. Pages reported at the end of a glide collect in one list.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "support/TestWorld.h"
#include "uiframework/MyScrollSnapRect.h"

namespace {

// A scroll view of 600 x 600 over pages of 600 x 600, no spacing, no padding, centred.
class ScrollSnapTest : public WorldTest {
  protected:
    // May run more than once in a test: each call makes a new canvas and points the members at the
    // new objects.
    void Build(int pages, bool horizontal = true, int maxShow = 0) {
        auto* canvas = world->CreateGameObject("Canvas");
        canvas->AddComponent<engine::ui::RectTransform>()->sizeDelta = {720, 1280};
        canvas->AddComponent<engine::ui::Canvas>();
        auto* view = world->CreateGameObject("Scroll", &canvas->transform());
        // The view stays inactive until the end of Build, so the snap component starts up with its
        // pages, buttons and maxShowChildCount already in place.
        view->SetActive(false);
        view->AddComponent<engine::ui::RectTransform>()->sizeDelta = {600, 600};
        scroll = view->AddComponent<engine::ui::ScrollRect>();
        // the content here has no size of its own for the view to keep it inside
        scroll->movementType = engine::ui::ScrollRect::MovementType::Unrestricted;
        auto* contentNode = world->CreateGameObject("Content", &view->transform());
        content = contentNode->AddComponent<engine::ui::RectTransform>();
        if (horizontal)
            contentNode->AddComponent<engine::ui::HorizontalLayoutGroup>();
        else
            contentNode->AddComponent<engine::ui::VerticalLayoutGroup>();
        scroll->content = content;
        for (int i = 0; i < pages; ++i)
            world->CreateGameObject("Page", &contentNode->transform())
                ->AddComponent<engine::ui::RectTransform>()
                ->sizeDelta = {600, 600};
        auto button = [&](const char* name) {
            auto* node = world->CreateGameObject(name, &canvas->transform());
            node->AddComponent<engine::ui::RectTransform>();
            return node->AddComponent<engine::ui::Button>();
        };
        next = button("Next");
        prev = button("Prev");
        snap = view->AddComponent<MyScrollSnapRect>();
        snap->nextBt = next;
        snap->preBt = prev;
        snap->maxShowChildCount = maxShow;
        done = snap->OnLerpPositionDone_Callback.Subscribe([this](int page) { settled.push_back(page); });
        view->SetActive(true);
        ASSERT_TRUE(snap->IsInitialized());
    }
    float X() const { return content->anchoredPosition().x; }
    // Begin and end of the drag fall in the same frame with no drag event between them, so only
    // the distance between the two points differs from flick to flick. The two seconds afterwards
    // let the glide finish.
    void Flick(engine::Vec2 travel) {
        engine::ui::PointerEventData e;
        e.canvasPosition = {300, 300};
        snap->OnBeginDrag(e);
        e.canvasPosition = e.canvasPosition + travel;
        snap->OnEndDrag(e);
        Seconds(2);
    }

    engine::ui::ScrollRect* scroll = nullptr;
    engine::ui::RectTransform* content = nullptr;
    engine::ui::Button* next = nullptr;
    engine::ui::Button* prev = nullptr;
    MyScrollSnapRect* snap = nullptr;
    std::vector<int> settled;
    engine::Subscription done;
};

TEST_F(ScrollSnapTest, JumpsToAPageAndFindsTheNearestOneHalfWayBetween) {
    Build(5);
    snap->SetPosition(2);
    EXPECT_FLOAT_EQ(X(), -1200);
    // -1500 lies exactly between page 2 at -1200 and page 3 at -1800 and counts as page 2, while
    // -1510 is nearer to page 3. 200 and -9000 lie beyond the ends and give pages 0 and 4.
    for (auto [position, page] : {std::pair{-1500.0f, 2}, {-1510.0f, 3}, {200.0f, 0}, {-9000.0f, 4}}) {
        content->SetAnchoredPosition({position, 0});
        snap->SetPosition();
        EXPECT_EQ(snap->GetCurrentChild(), page) << position;
    }
    snap->SetPosition(99);
    EXPECT_EQ(snap->GetCurrentChild(), 4);
    EXPECT_FLOAT_EQ(X(), -2400) << "at once";
    EXPECT_FALSE(snap->IsLerp());
    EXPECT_TRUE(settled.empty()) << "a jump raises no glide callback";
    EXPECT_TRUE(prev->interactable);
    EXPECT_FALSE(next->interactable);
}

TEST_F(ScrollSnapTest, PagesShownTogetherEndTheRangeEarlierButNotTheNextButton) {
    Build(5, true, 2);
    EXPECT_EQ(snap->LastPage(), 2);
    snap->SetPosition(2);
    next->onClick.Invoke();
    Seconds(2);
    EXPECT_EQ(snap->GetCurrentChild(), 2);
    EXPECT_TRUE(next->interactable) << "the buttons test against the last page, not the last reachable one";
}

TEST_F(ScrollSnapTest, AShortFlickTurnsOnePageAndATinyOneGlidesBack) {
    Build(5);
    Frames(60);
    // Drops whatever was reported during start-up, so that the list below holds the flick's single
    // callback.
    settled.clear();
    Flick({-30, 0});
    EXPECT_EQ(snap->GetCurrentChild(), 1);
    EXPECT_FLOAT_EQ(X(), -600);
    EXPECT_EQ(settled, std::vector<int>{1});
    // A drag of 20 is too short to turn the page and glides back to page 1, while 30 is enough in
    // either direction.
    Flick({20, 0});
    EXPECT_EQ(snap->GetCurrentChild(), 1);
    Flick({30, 0});
    EXPECT_EQ(snap->GetCurrentChild(), 0);
    EXPECT_FALSE(prev->interactable);
}

TEST_F(ScrollSnapTest, InAColumnAnUpwardFlickTurnsToTheNextPage) {
    Build(3, false);
    Flick({0, 40});
    EXPECT_EQ(snap->GetCurrentChild(), 1);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, -600);
}

TEST_F(ScrollSnapTest, OnePageLeavesTheButtonsAlone) {
    Build(1);
    next->interactable = false;
    // On page 0 of several pages prev is switched off, so a prev that stays on shows that the
    // buttons were not updated.
    prev->interactable = true;
    snap->SetPosition(0);
    EXPECT_FALSE(next->interactable);
    EXPECT_TRUE(prev->interactable);
}

TEST_F(ScrollSnapTest, NoPagesOrMoreShownThanPagesStayOnTheFirstPage) {
    // No pages at all, or 2 pages with 5 shown together, leave nothing to scroll through. The last
    // page must then be 0 and not a negative number, so both the request for page 3 and the offset
    // of -5000 end on page 0.
    for (auto [pages, shown] : {std::pair{0, 0}, {2, 5}}) {
        Build(pages, true, shown);
        EXPECT_EQ(snap->LastPage(), 0);
        snap->SetPosition(3);
        EXPECT_EQ(snap->GetCurrentChild(), 0);
        content->SetAnchoredPosition({-5000, 0});
        snap->SetPosition();
        EXPECT_EQ(snap->GetCurrentChild(), 0);
        // Starts at -1 so that a callback that never comes cannot pass for the expected 0.
        float fraction = -1;
        auto moved = snap->OnDragParent_Callback.Subscribe([&](float f) { fraction = f; });
        snap->OnScroll();
        EXPECT_FLOAT_EQ(fraction, 0);
        // Runs the per-frame work as well while the range is empty.
        Seconds(1);
    }
}

}  // namespace
