/*
 * Feeds hand-made SDL events to a translator and checks the engine events that come out of a
 * queue. Small builders fill in the SDL fields a test cares about, and the fixture's Feed
 * translates a list in order and then drains the queue. The translator remembers window size,
 * focus, fingers and mouse position between events, so the order within a list matters and state
 * carries over from one Feed to the next. One test goes through SDL's own event queue instead, and
 * the last exercises the engine's queue alone.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/EventQueue.h"
#include "engine/render/sdl/WindowEvents.h"

using namespace engine;

// The SDL translation is checked with hand-made SDL events: no window or display is involved.
namespace {

// which names the mouse: SDL_TOUCH_MOUSEID there marks an event that SDL made up from a touch.
SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1; the translator turns them
// into pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    e.tfinger.windowID = 0;
    return e;
}

// For a size change data1 and data2 are the new width and height; the other kinds used here leave
// them at 0.
SDL_Event Window(Uint8 kind, int data1 = 0, int data2 = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = kind;
    e.window.data1 = data1;
    e.window.data2 = data2;
    return e;
}

// A non-zero repeat marks the events SDL sends while a key is held down.
SDL_Event KeyDown(SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
}

SDL_Event Simple(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

// Pop returns false once the queue is empty, which ends the loop and leaves the queue ready for
// the next Feed.
std::vector<WindowEvent> Drain(EventQueue& queue) {
    std::vector<WindowEvent> out;
    WindowEvent event;
    while (queue.Pop(event))
        out.push_back(event);
    return out;
}

class WindowEventsTest : public ::testing::Test {
  protected:
    std::vector<WindowEvent> Feed(std::initializer_list<SDL_Event> events) {
        for (const SDL_Event& e : events)
            translator.Translate(e, queue);
        return Drain(queue);
    }

    // This starting size scales the touches until a size change arrives.
    WindowEvents translator{540, 960};
    EventQueue queue;
};

}  // namespace

TEST_F(WindowEventsTest, MouseButtonsBecomePointersWithNegativeIds) {
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 30;
    motion.motion.y = 40;
    // A motion event carries the buttons held during it, and this mask is what makes the move
    // count as pressed.
    motion.motion.state = SDL_BUTTON_LMASK;
    const auto events = Feed({MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20), motion,
                              MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 30, 40),
                              MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, 2),
                              MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 1, 2),
                              MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 1, 2)});
    // Six events go in and five come out, because the extra X1 button has no pointer. Left, right
    // and middle become -1, -2 and -3, which keeps them apart from touch ids, counted from 0.
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].type, WindowEventType::PointerDown);
    EXPECT_EQ(events[0].pointerKind, PointerKind::Mouse);
    EXPECT_EQ(events[0].pointerId, -1);
    EXPECT_EQ(events[0].position, (Vec2{10, 20}));
    EXPECT_EQ(events[1].type, WindowEventType::PointerMove);
    EXPECT_TRUE(events[1].pressed);
    EXPECT_EQ(events[1].position, (Vec2{30, 40}));
    EXPECT_EQ(events[2].type, WindowEventType::PointerUp);
    EXPECT_FALSE(events[2].pressed);
    EXPECT_EQ(events[3].pointerId, -2);
    EXPECT_EQ(events[4].pointerId, -3);
}

TEST_F(WindowEventsTest, TouchesGetSmallReusedIdsAndWindowPixels) {
    const auto events =
        Feed({Finger(SDL_FINGERDOWN, 501, 0.5f, 0.25f), Finger(SDL_FINGERDOWN, 777, 0.1f, 0.1f),
              Finger(SDL_FINGERMOTION, 501, 0.5f, 0.5f), Finger(SDL_FINGERUP, 501, 0.5f, 0.5f),
              Finger(SDL_FINGERDOWN, 902, 1.0f, 1.0f)});
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].pointerKind, PointerKind::Touch);
    EXPECT_EQ(events[0].pointerId, 0);
    // 0.5 * 540 = 270 and 0.25 * 960 = 240.
    EXPECT_EQ(events[0].position, (Vec2{270, 240}));
    EXPECT_EQ(events[1].pointerId, 1);
    EXPECT_EQ(events[2].type, WindowEventType::PointerMove);
    EXPECT_EQ(events[2].pointerId, 0);
    EXPECT_TRUE(events[2].pressed);
    EXPECT_EQ(events[3].type, WindowEventType::PointerUp);
    EXPECT_EQ(events[3].pointerId, 0);
    // The lifted finger's id is free again.
    EXPECT_EQ(events[4].pointerId, 0);
    // A fraction of 1 maps to the full size, not to the last pixel, so positions may equal the
    // width and height.
    EXPECT_EQ(events[4].position, (Vec2{540, 960}));
}

TEST_F(WindowEventsTest, TouchEchoesAsMouseAndStrayFingersAreDropped) {
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // SDL can report a touch a second time as a mouse event. Passing that copy on would make one
    // tap count as two pointers.
    wheel.wheel.which = SDL_TOUCH_MOUSEID;
    const auto events =
        Feed({MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 5, 5, SDL_TOUCH_MOUSEID), wheel,
              Finger(SDL_FINGERMOTION, 42, 0.5f, 0.5f), Finger(SDL_FINGERUP, 42, 0.5f, 0.5f)});
    // Finger 42 never went down, so it has no id under which a move or a lift could be reported.
    EXPECT_TRUE(events.empty());
}

TEST_F(WindowEventsTest, ResizeMovesWhereTouchesLand) {
    const auto events =
        Feed({Window(SDL_WINDOWEVENT_SIZE_CHANGED, 1000, 800), Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f)});
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, WindowEventType::Resized);
    EXPECT_EQ(events[0].width, 1000);
    EXPECT_EQ(events[0].height, 800);
    // The resize came first in the list, so the touch is scaled by the new size: 0.5 * 1000 = 500
    // and 0.5 * 800 = 400.
    EXPECT_EQ(events[1].position, (Vec2{500, 400}));
}

TEST_F(WindowEventsTest, WheelCarriesAmountAndTheMousePosition) {
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 12;
    motion.motion.y = 34;
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = 1.5f;
    wheel.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    SDL_Event flipped = wheel;
    // SDL marks a reversed scroll direction with this flag and leaves the amount as it is; the
    // translator has to negate it.
    flipped.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    const auto events = Feed({motion, wheel, flipped});
    ASSERT_EQ(events.size(), 3u);
    EXPECT_FALSE(events[0].pressed);
    EXPECT_EQ(events[1].type, WindowEventType::Wheel);
    EXPECT_EQ(events[1].wheel, (Vec2{0, 1.5f}));
    // No position was set on the wheel event, so this one is remembered from the motion before it.
    EXPECT_EQ(events[1].position, (Vec2{12, 34}));
    EXPECT_EQ(events[2].wheel, (Vec2{0, -1.5f}));
}

TEST_F(WindowEventsTest, KeysMapToBackAndScreenshotWithoutRepeats) {
    const auto events = Feed({KeyDown(SDLK_ESCAPE), KeyDown(SDLK_ESCAPE, 1), KeyDown(SDLK_AC_BACK),
                              KeyDown(SDLK_F12), KeyDown(SDLK_a)});
    // The held-down repeat of Escape is dropped, while a key without a meaning of its own still
    // arrives as Other.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].key, Key::Back);
    EXPECT_EQ(events[1].key, Key::Back);
    EXPECT_EQ(events[2].key, Key::Screenshot);
    EXPECT_EQ(events[3].key, Key::Other);
    for (const auto& e : events)
        EXPECT_EQ(e.type, WindowEventType::KeyDown);
}

TEST_F(WindowEventsTest, FocusMinimiseAndLowMemoryPassThroughOnce) {
    const auto events = Feed({Window(SDL_WINDOWEVENT_FOCUS_GAINED), Window(SDL_WINDOWEVENT_FOCUS_GAINED),
                              Window(SDL_WINDOWEVENT_MINIMIZED), Window(SDL_WINDOWEVENT_FOCUS_LOST),
                              Window(SDL_WINDOWEVENT_FOCUS_LOST), Window(SDL_WINDOWEVENT_RESTORED),
                              Simple(SDL_APP_LOWMEMORY)});
    std::vector<WindowEventType> types;
    for (const auto& e : events)
        types.push_back(e.type);
    // The second gain and the second loss change nothing and are dropped, so listeners see each
    // change of focus once.
    EXPECT_EQ(types, (std::vector<WindowEventType>{WindowEventType::FocusGained, WindowEventType::Minimised,
                                                   WindowEventType::FocusLost, WindowEventType::Restored,
                                                   WindowEventType::LowMemory}));
}

TEST_F(WindowEventsTest, ClosingAFocusedWindowLosesFocusFirst) {
    auto events = Feed({Window(SDL_WINDOWEVENT_FOCUS_GAINED), Simple(SDL_QUIT)});
    ASSERT_EQ(events.size(), 3u);
    // Whoever pauses or saves on losing focus gets to do so before the request to quit arrives.
    EXPECT_EQ(events[1].type, WindowEventType::FocusLost);
    EXPECT_EQ(events[2].type, WindowEventType::QuitRequested);
    EXPECT_FALSE(translator.HasFocus());

    // Already unfocused: just the request.
    events = Feed({Simple(SDL_QUIT)});
    // The focus state survived from the first Feed, so no second FocusLost is sent.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, WindowEventType::QuitRequested);
}

TEST_F(WindowEventsTest, PumpDrainsSdlsOwnQueue) {
    // SDL's event queue has to be running before SDL_PushEvent can add to it.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    SDL_Event key = KeyDown(SDLK_ESCAPE);
    SDL_PushEvent(&key);
    SDL_Event quit = Simple(SDL_QUIT);
    SDL_PushEvent(&quit);
    translator.Pump(queue);
    const auto events = Drain(queue);
    // Shut down before the assertions, because a failing ASSERT returns at once and would leave
    // SDL running for later tests.
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].key, Key::Back);
    EXPECT_EQ(events[1].type, WindowEventType::QuitRequested);
}

TEST(EventQueue, TestsInjectEventsInOrder) {
    EventQueue queue;
    // Members not named keep their defaults, and C++ requires the named ones to follow the order
    // of their declaration.
    queue.Push({.type = WindowEventType::PointerDown, .pointerId = 3});
    queue.Push({.type = WindowEventType::KeyDown, .key = Key::Back});
    EXPECT_EQ(queue.Size(), 2u);
    WindowEvent event;
    ASSERT_TRUE(queue.Pop(event));
    EXPECT_EQ(event.pointerId, 3);
    ASSERT_TRUE(queue.Pop(event));
    EXPECT_EQ(event.key, Key::Back);
    // An empty queue answers with false and does not wait.
    EXPECT_FALSE(queue.Pop(event));
    EXPECT_TRUE(queue.Empty());
}
