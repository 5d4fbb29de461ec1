/*
 * Sends simulated pointers, touches and keys through the input and event systems and checks which
 * widget, or the world behind the UI, reacts. The fixture makes a main camera and one canvas, and
 * tests place widgets by their offset from the canvas's middle. The tap, drag and back helpers
 * take the world and need no extra frame from the test, while single pointer and key calls take
 * effect only once the test steps a frame. Click counters and event logs live in the test bodies
 * and are filled by listeners, so a check must come after the frame that delivers the event.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/InputSystem.h"
#include "engine/scene2d/BoxCollider2D.h"
#include "engine/scene2d/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiBuilder.h"
#include "ui_test_support.h"

using namespace engine;
using namespace engine::ui;

namespace {

// What the board does with a tap: only taps that are not on the UI reach the tiles.
class WorldTapper : public Component {
  public:
    int taps = 0;
    int uiTaps = 0;
    BoxCollider2D* lastHit = nullptr;
    // Acts only in the frame the button goes down, so a held press counts once. The UI is asked
    // first; a press on it never gets as far as the collider query. Needs a current event system
    // and a main camera.
    void Update() override {
        if (!Input::GetMouseButtonDown(0)) return;
        if (EventSystem::current()->IsPointerOverGameObject()) {
            ++uiTaps;
            return;
        }
        ++taps;
        lastHit = Physics2D::OverlapPoint(Camera::main()->ScreenToWorldPoint(Input::mousePosition()).xy());
    }
};

class UiEventsTest : public UiWorldTest {
  protected:
    void SetUp() override {
        UiWorldTest::SetUp();
        GameObject* cam = world->CreateGameObject("Main Camera");
        cam->tag = "MainCamera";
        // The view is 16 units high over a 1280 high canvas, so one world unit is 80 canvas units.
        cam->AddComponent<Camera>()->orthographicSize = 8;
        canvas = UiBuilder::CreateCanvas("Canvas");
    }
    Button* MakeButton(const std::string& name, Transform& parent, Vec2 pos, int* clicks) {
        Button* b = UiBuilder::CreateButton(name, parent, nullptr, "", {240, 96});
        b->rectTransform().SetAnchoredPosition(pos);
        // The listener keeps the bare pointer, so the counter must stay at the same address for as
        // long as the button can be clicked.
        b->onClick.AddListener([clicks] { ++*clicks; });
        return b;
    }
    // Canvas point of a spot in the canvas's middle offset by (dx, dy).
    static Vec2 At(float dx, float dy) { return {360 + dx, 640 + dy}; }
    Canvas* canvas = nullptr;
};

}  // namespace

TEST_F(UiEventsTest, ATapOnAButtonClicksItAndATapBesideTheUiReachesTheWorld) {
    int clicks = 0;
    Button* button = MakeButton("Play", canvas->transform(), {0, 300}, &clicks);
    auto* tapper = world->CreateGameObject("Board")->AddComponent<WorldTapper>();
    GameObject* tile = world->CreateGameObject("Tile");
    auto* box = tile->AddComponent<BoxCollider2D>();
    // Lands at canvas (440, 480), well below the button, which covers y 892 to 988, so a tap here
    // meets no UI.
    tile->transform().SetPosition({1, -2, 0});

    InputSimulator::TapCanvas(*world, At(0, 300));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(tapper->uiTaps, 1);
    EXPECT_EQ(tapper->taps, 0);

    InputSimulator::TapWorld(*world, {1, -2, 0});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(tapper->taps, 1);
    EXPECT_EQ(tapper->lastHit, box);
    EXPECT_FALSE(EventSystem::current()->IsPointerOverGameObject());

    // Not interactable: the tap is still on the UI, and clicks nothing.
    button->interactable = false;
    InputSimulator::TapCanvas(*world, At(0, 300));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(tapper->uiTaps, 2);
}

TEST_F(UiEventsTest, ClickNeedsPressAndReleaseOnTheSameButtonWithinTheThreshold) {
    int a = 0, b = 0;
    MakeButton("A", canvas->transform(), {0, 0}, &a);
    MakeButton("B", canvas->transform(), {0, -200}, &b);
    struct Case {
        Vec2 from, to;
        int a, b;
    };
    // The buttons are 240 x 96, so the slide from -100 to 100 starts and ends on A: it is the
    // distance that costs the click there, not leaving the button. A and B are 200 apart and do
    // not overlap.
    const Case cases[] = {
        {At(0, 0), At(6, 4), 1, 0},       // a wobble within the threshold still clicks
        {At(-100, 0), At(100, 0), 0, 0},  // slid across the button: no click
        {At(0, 0), At(0, -200), 0, 0},    // pressed on A, released on B
    };
    for (const Case& c : cases) {
        // The listeners point at these two variables, so clearing them makes each case count from
        // zero.
        a = b = 0;
        InputSimulator::DragCanvas(*world, c.from, c.to, 4);
        EXPECT_EQ(a, c.a);
        EXPECT_EQ(b, c.b);
    }
}

TEST_F(UiEventsTest, CanvasGroupsAndSortingDecideWhatTakesTheTap) {
    int back = 0, front = 0;
    MakeButton("Back", canvas->transform(), {0, 0}, &back);
    Canvas* popup = UiBuilder::CreateCanvas("Popup", 10);
    ui::Image* shield = UiBuilder::CreateImage("Shield", popup->transform(), nullptr, Color(0, 0, 0, 0.5f));
    shield->rectTransform().Stretch();
    MakeButton("Front", shield->transform(), {0, 0}, &front);
    // The group sits on the shield, so its flags govern both the shield and the Front button below
    // it. The counters are not reset between steps; each check is a running total.
    auto* group = shield->gameObject().AddComponent<CanvasGroup>();

    InputSimulator::TapCanvas(*world, At(0, 0));
    EXPECT_EQ(front, 1);
    EXPECT_EQ(back, 0);

    group->interactable = false;  // still in the way, but dead
    InputSimulator::TapCanvas(*world, At(0, 0));
    EXPECT_EQ(front, 1);
    EXPECT_EQ(back, 0);

    group->blocksRaycasts = false;  // lets the pointer through
    InputSimulator::TapCanvas(*world, At(0, 0));
    EXPECT_EQ(front, 1);
    EXPECT_EQ(back, 1);

    // Both flags are restored so that only the sorting order can explain why Back gets the next
    // tap.
    group->blocksRaycasts = true;
    group->interactable = true;
    popup->sortingOrder = -1;  // now below the first canvas
    InputSimulator::TapCanvas(*world, At(0, 0));
    EXPECT_EQ(back, 2);
    EXPECT_EQ(front, 1);
}

TEST_F(UiEventsTest, AMaskHidesItsChildrenFromThePointerOutsideIt) {
    RectTransform* area = UiBuilder::CreateRect("Area", canvas->transform(), {200, 200});
    area->gameObject().AddComponent<RectMask2D>();
    int clicks = 0;
    MakeButton("Half", area->transform(), {100, 0}, &clicks);  // spans x 340..580, the mask ends at 460
    // Canvas x 480 is on the button but beyond the mask's edge at 460; the next tap, at 420, is
    // inside both.
    InputSimulator::TapCanvas(*world, At(120, 0));
    EXPECT_EQ(clicks, 0);
    InputSimulator::TapCanvas(*world, At(60, 0));
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiEventsTest, ScrollViewDragsPastTheThresholdTakesNoClickAndGlidesOn) {
    ScrollRect* scroll = UiBuilder::CreateScrollView("List", canvas->transform(), {400, 600});
    RectTransform* content = scroll->content.Get();
    auto* column = content->gameObject().AddComponent<VerticalLayoutGroup>();
    column->spacing = 10;
    content->sizeDelta = {0, 2000};
    // Sized once and never grown, because each button keeps a pointer to its element and a
    // reallocation would leave those dangling.
    std::vector<int> clicks(10, 0);
    for (int i = 0; i < 10; ++i)
        MakeButton("Item" + std::to_string(i), content->transform(), {}, &clicks[static_cast<size_t>(i)]);
    // Lets the layout group place the items; they were all created at the same position, so
    // tapping before this could hit the wrong one.
    Frames(1);
    // Item 0 sits at the top of the view: canvas y from 940 down to 844.
    InputSimulator::TapCanvas(*world, At(0, 250));
    EXPECT_EQ(clicks[0], 1);

    // A drag up moves the content with the pointer and clicks nothing.
    Vec2 before = content->anchoredPosition();
    InputSimulator::PointerDown(CanvasScaler::CanvasToScreen(At(0, 250)));
    Frames(1);
    // Six steps of 50 move the pointer 300. The first only starts the drag, so the content follows
    // for the remaining 250.
    for (int i = 1; i <= 6; ++i) {
        InputSimulator::PointerMove(CanvasScaler::CanvasToScreen(At(0, 250 + 50.f * i)));
        Frames(1);
    }
    EXPECT_TRUE(scroll->isDragging());
    // it follows from where the drag began, one threshold-crossing step (50) in
    EXPECT_NEAR(content->anchoredPosition().y - before.y, 250, 1e-3);
    InputSimulator::PointerUp(CanvasScaler::CanvasToScreen(At(0, 550)));
    Frames(1);
    EXPECT_EQ(clicks[0], 1);
    // Items are 96 high and 10 apart, so after moving 250 item 2 spans canvas y 978 to 882 and
    // lies under the press point at 890. Neither it nor item 0, which was pressed, may get a
    // click.
    EXPECT_EQ(clicks[2], 0);
    EXPECT_GT(scroll->velocity.y, 0);
    float released = content->anchoredPosition().y;
    Seconds(8);
    EXPECT_GT(content->anchoredPosition().y, released);  // inertia carried it on
    EXPECT_FLOAT_EQ(scroll->velocity.y, 0);              // and it came to rest
    float rest = content->anchoredPosition().y;
    EXPECT_LE(rest, 2000 - 600 + 1e-3);  // within the content

    // Dragged past the top, it springs back to the edge.
    scroll->SetVerticalNormalizedPosition(1);
    Frames(1);
    // Position 0 is the top of the list and grows as the content moves up, so pulling down from
    // there makes it negative, which is past the edge.
    InputSimulator::DragCanvas(*world, At(0, 0), At(0, -200), 4);
    EXPECT_LT(content->anchoredPosition().y, 0);
    Seconds(2);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-3);
}

TEST_F(UiEventsTest, SliderFollowsThePressAndTheDrag) {
    Slider* slider =
        UiBuilder::CreateSlider("Volume", canvas->transform(), nullptr, nullptr, nullptr, {400, 40});
    std::vector<float> seen;
    slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    // The slider is 400 wide and centred, so offset 100 is 300 / 400 = 0.75 along and -100 is
    // 0.25. The press alone already sets the value, with no drag needed.
    InputSimulator::PointerDown(CanvasScaler::CanvasToScreen(At(100, 0)));  // 3/4 along
    Frames(1);
    EXPECT_NEAR(slider->value(), 0.75f, 1e-3);
    InputSimulator::PointerMove(CanvasScaler::CanvasToScreen(At(-100, 5)));
    Frames(1);
    InputSimulator::PointerUp(CanvasScaler::CanvasToScreen(At(-100, 5)));
    Frames(1);
    EXPECT_NEAR(slider->value(), 0.25f, 1e-3);
    // One call for the press and one for the move; the release at the same spot changes nothing
    // and must not notify again.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NEAR(slider->fillRect->anchorMax.x, 0.25f, 1e-3);

    slider->wholeNumbers = true;
    // With whole numbers on, the current 0.25 becomes 0 here, which is the first of the two
    // further notifications. The silent set below is still clamped, from 12 to 10.
    slider->SetRange(0, 10);
    slider->SetValue(3.4f);
    EXPECT_FLOAT_EQ(slider->value(), 3);
    slider->SetValueWithoutNotify(12);
    EXPECT_FLOAT_EQ(slider->value(), 10);
    EXPECT_EQ(seen.size(), 4u);  // the range change and the set, not the silent one
}

TEST_F(UiEventsTest, TogglesInAGroupTakeTurns) {
    auto* groupObj = UiBuilder::CreateRect("Group", canvas->transform(), {400, 100});
    auto* group = groupObj->gameObject().AddComponent<ToggleGroup>();
    Toggle* a = UiBuilder::CreateToggle("A", groupObj->transform(), nullptr, nullptr);
    Toggle* b = UiBuilder::CreateToggle("B", groupObj->transform(), nullptr, nullptr);
    a->rectTransform().SetAnchoredPosition({-100, 0});
    b->rectTransform().SetAnchoredPosition({100, 0});
    // Switched on before joining, so the group starts with one toggle on. The listeners come after
    // the setup, which keeps these first changes out of the log.
    a->SetIsOn(true);
    a->SetGroup(group);
    b->SetGroup(group);
    std::vector<std::string> log;
    a->onValueChanged.AddListener([&](bool on) { log.push_back(std::string("a") + (on ? "1" : "0")); });
    b->onValueChanged.AddListener([&](bool on) { log.push_back(std::string("b") + (on ? "1" : "0")); });
    EXPECT_TRUE(a->graphic->enabled());

    InputSimulator::TapCanvas(*world, At(100, 0));
    EXPECT_TRUE(b->isOn());
    EXPECT_FALSE(a->isOn());
    EXPECT_FALSE(a->graphic->enabled());
    // the last one on stays on when the group may not be empty
    InputSimulator::TapCanvas(*world, At(100, 0));
    EXPECT_TRUE(b->isOn());
    // The old toggle reports off before the new one reports on, and the second tap on B adds no
    // entry.
    EXPECT_EQ(log, (std::vector<std::string>{"a0", "b1"}));
}

TEST_F(UiEventsTest, ButtonLooksFollowHoverPressAndDisable) {
    int clicks = 0;
    Button* button = MakeButton("Look", canvas->transform(), {0, 0}, &clicks);
    Graphic* g = button->targetGraphic.Get();
    // Without a fade the tint jumps to its target, so one frame is enough to compare it with the
    // exact colour.
    button->colors.fadeDuration = 0;
    // Moves the pointer without pressing, so the button is only hovered.
    InputSimulator::PointerMove(CanvasScaler::CanvasToScreen(At(0, 0)), -1, false);
    Frames(1);
    EXPECT_EQ(button->currentState(), Selectable::State::Highlighted);
    InputSimulator::PointerDown(CanvasScaler::CanvasToScreen(At(0, 0)));
    Frames(1);
    EXPECT_EQ(button->currentState(), Selectable::State::Pressed);
    EXPECT_EQ(g->transitionTint, button->colors.pressedColor);
    InputSimulator::PointerUp(CanvasScaler::CanvasToScreen(At(0, 0)));
    // Queued in the same frame as the release: the click must still count for the button, and the
    // look must end as Normal because the pointer has left.
    InputSimulator::PointerMove(CanvasScaler::CanvasToScreen(At(0, 400)), -1, false);
    Frames(1);
    EXPECT_EQ(button->currentState(), Selectable::State::Normal);
    EXPECT_EQ(clicks, 1);
    // The button's own flag stays true; a group on an ancestor is enough to disable it.
    canvas->gameObject().AddComponent<CanvasGroup>()->interactable = false;
    Frames(1);
    EXPECT_EQ(button->currentState(), Selectable::State::Disabled);
    EXPECT_EQ(g->transitionTint, button->colors.disabledColor);
}

TEST_F(UiEventsTest, BackKeyIsAnEventAndTheCancelButtonForOneFrame) {
    int backs = 0;
    InputSimulator::KeyDown(Key::Other);  // makes the input system
    Frames(1);
    Subscription sub = InputSystem::Current()->backPressed.Subscribe([&] { ++backs; });
    bool cancelSeen = false;
    // A local class cannot use the test's local variables, so it is handed a pointer to the flag,
    // set before its first Update.
    struct Poll : Component {
        bool* seen = nullptr;
        void Update() override {
            if (Input::GetButtonDown("Cancel")) *seen = true;
        }
    };
    world->CreateGameObject("Poll")->AddComponent<Poll>()->seen = &cancelSeen;
    // Steps the frame itself and returns while the key still counts as newly pressed, so the
    // checks follow directly; one more frame ends that.
    InputSimulator::PressBack(*world);
    EXPECT_EQ(backs, 1);
    EXPECT_TRUE(cancelSeen);
    EXPECT_TRUE(Input::GetKeyDown(Key::Back));
    Frames(1);
    EXPECT_FALSE(Input::GetKeyDown(Key::Back));
    EXPECT_EQ(backs, 1);
}

TEST_F(UiEventsTest, EventTriggerSeesPressDragAndReleaseInOrder) {
    ui::Image* pad = UiBuilder::CreateImage("Pad", canvas->transform(), nullptr, Color::White(), {300, 300});
    auto* trigger = pad->gameObject().AddComponent<EventTrigger>();
    std::vector<std::string> seen;
    trigger->onPointerDown.AddListener([&](PointerEventData&) { seen.push_back("down"); });
    trigger->onBeginDrag.AddListener([&](PointerEventData&) { seen.push_back("begin"); });
    trigger->onEndDrag.AddListener([&](PointerEventData&) { seen.push_back("end"); });
    trigger->onPointerUp.AddListener([&](PointerEventData&) { seen.push_back("up"); });
    trigger->onPointerClick.AddListener([&](PointerEventData&) { seen.push_back("click"); });
    // The drag stays on the 300 x 300 pad, so the missing click is due to the drag having begun.
    // Note the order: the pointer-up event comes before the end of the drag.
    InputSimulator::DragCanvas(*world, At(0, 0), At(0, 60), 3);
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "begin", "up", "end"}));
    seen.clear();
    InputSimulator::TapCanvas(*world, At(0, 0));
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "up", "click"}));
}

TEST_F(UiEventsTest, TouchesAreCountedAndTheFirstFingerActsAsTheMouse) {
    int clicks = 0;
    MakeButton("B", canvas->transform(), {0, 0}, &clicks);
    Vec2 centre = CanvasScaler::CanvasToScreen(At(0, 0));
    InputSimulator::PointerDown(centre, 0);
    // The second finger rests in a corner of the window, off the button, so the two fingers give
    // different over-the-UI answers.
    InputSimulator::PointerDown({10, 10}, 1);
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(EventSystem::current()->IsPointerOverGameObject(0));
    EXPECT_FALSE(EventSystem::current()->IsPointerOverGameObject(1));
    InputSimulator::PointerMove({20, 10}, 1);
    Frames(1);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    InputSimulator::PointerUp(centre, 0);
    Frames(1);
    EXPECT_EQ(clicks, 1);
    // A lifted finger is still listed for the frame of its release, with phase Ended, and is
    // dropped from the count in the next one.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(5).phase, TouchPhase::Ended);  // no such finger
}

// The over-the-UI answer is worked out again when the pointer moves or a button is down, so a
// press always sees what is under it now, even a panel that opened under a still pointer.
TEST_F(UiEventsTest, TheOverTheUiAnswerFollowsMovesAndPresses) {
    int clicks = 0;
    MakeButton("Left", canvas->transform(), {-200, 0}, &clicks);
    Button* right = MakeButton("Right", canvas->transform(), {200, 0}, &clicks);
    // Leaves nothing under the second spot, so the move there first gives a negative answer.
    right->gameObject().SetActive(false);
    auto* events = EventSystem::current();
    const Vec2 left = CanvasScaler::CanvasToScreen(At(-200, 0));
    const Vec2 spot = CanvasScaler::CanvasToScreen(At(200, 0));
    InputSimulator::PointerMove(left, -1, false);
    Frames(1);
    EXPECT_TRUE(events->IsPointerOverGameObject());
    InputSimulator::PointerMove(spot, -1, false);
    Frames(1);
    EXPECT_FALSE(events->IsPointerOverGameObject());
    right->gameObject().SetActive(true);
    // The pointer is still and no button is down in this frame, so the answer may still be the old
    // one; nothing is checked until the press.
    Frames(1);
    InputSimulator::PointerDown(spot);
    Frames(1);
    EXPECT_TRUE(events->IsPointerOverGameObject()) << "pressed where the new button is";
    InputSimulator::PointerUp(spot);
    Frames(1);
    EXPECT_TRUE(events->IsPointerOverGameObject());
}
