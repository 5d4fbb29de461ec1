/*
 * Turns the frame's window events into handler calls on UI objects. A hook in the input phase
 * updates the input system, refreshes the layout and then handles the events in order. Each event
 * is hit-tested against the canvases, and its pointer's stored data carries the press, hover and
 * drag state from one event to the next: Press chooses the targets, Move may turn the press into a
 * drag, and Release ends both. Wheel events take a separate path that leaves the stored pointers
 * alone.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/host/WorldService.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiLayout.h"

namespace engine::ui {

EventSystem* EventSystem::current() {
    return WorldService<EventSystem>::Get();
}

void EventSystem::Attach(World& world, const std::shared_ptr<EventSystem>& self) {
    // The input system's hook must run first in the frame, so it is made first.
    WorldService<InputSystem>::For(world);
    // The lambda holds a shared pointer, so the event system lives at least as long as the hook
    // does.
    world.AddHook(FramePhase::Input, [self] { self->Process(); });
}

// Takes a point in canvas units. The nodes come bottom first, so walking them backwards puts the
// topmost hit at the front, which RaycastTop relies on.
std::vector<RaycastResult> EventSystem::RaycastAll(Vec2 p) const {
    std::vector<RaycastResult> out;
    auto nodes = CanvasWalk::Collect();
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        const UiNode& n = *it;
        if (!n.graphic->raycastTarget || !n.blocksRaycasts || !n.canvas->raycasting) continue;
        if (n.clipped && !n.clip.Contains(p)) continue;
        if (!n.graphic->Raycast(p)) continue;
        // Interactable is not tested: a graphic that can't be used still covers what lies beneath
        // it.
        out.push_back({n.graphic, &n.graphic->gameObject()});
    }
    return out;
}

GameObject* EventSystem::RaycastTop(Vec2 p) const {
    auto hits = RaycastAll(p);
    return hits.empty() ? nullptr : hits.front().gameObject;
}

// Answers for the pointer's last known screen position; an unknown pointer other than the mouse is
// over nothing.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    Vec2 screen;
    if (auto it = lastScreen_.find(pointerId); it != lastScreen_.end()) {
        // Before the first mouse event there is no stored position, so the input system is asked.
        screen = it->second;
    } else if (pointerId == -1 && InputSystem::Current()) {
        screen = InputSystem::Current()->mousePosition();
    } else {
        return false;
    }
    // The stored answer serves only for the same screen point and while no button or finger is in
    // play; it saves a layout refresh and a raycast.
    auto known = overAnswers_.find(pointerId);
    if (known != overAnswers_.end() && known->second.screen == screen && !PointerBusy())
        return known->second.over;
    UiLayout::RefreshAll();
    const bool over = RaycastTop(CanvasScaler::ScreenToCanvas(screen)) != nullptr;
    overAnswers_[pointerId] = {screen, over};
    return over;
}

// Having no input system counts as busy, which forces a new raycast. The down and up checks catch
// a button that changed this frame even if it is no longer held.
bool EventSystem::PointerBusy() const {
    InputSystem* input = InputSystem::Current();
    if (!input) return true;
    if (input->touchCount() > 0) return true;
    for (int b = 0; b < 3; ++b)
        if (input->GetMouseButton(b) || input->GetMouseButtonDown(b) || input->GetMouseButtonUp(b))
            return true;
    return false;
}

const PointerEventData* EventSystem::pointer(int id) const {
    auto it = pointers_.find(id);
    return it == pointers_.end() ? nullptr : &it->second;
}

void EventSystem::Process() {
    InputSystem* input = InputSystem::Current();
    if (!input) return;
    // Must come before FrameEvents is read, so that the events are this frame's.
    input->Update();
    // A frame without events skips the layout refresh.
    if (input->FrameEvents().empty()) return;
    UiLayout::RefreshAll();
    for (const WindowEvent& e : input->FrameEvents())
        ProcessEvent(e);
}

void EventSystem::ProcessEvent(const WindowEvent& e) {
    if (e.type == WindowEventType::Wheel) {
        Scroll(e);
        return;
    }
    // The UI follows the left button and the fingers.
    if (e.pointerKind == PointerKind::Mouse && e.pointerId != -1) return;
    // Read later by IsPointerOverGameObject and Scroll.
    lastScreen_[e.pointerId] = e.position;
    PointerEventData& p = pointers_[e.pointerId];
    p.pointerId = e.pointerId;
    Vec2 canvas = CanvasScaler::ScreenToCanvas(e.position);
    // Both deltas need the previous positions, so they are taken before those are overwritten.
    p.delta = e.position - p.position;
    p.canvasDelta = canvas - p.canvasPosition;
    p.position = e.position;
    p.canvasPosition = canvas;
    GameObject* hit = RaycastTop(canvas);
    p.pointerCurrentRaycast = hit;
    switch (e.type) {
        case WindowEventType::PointerDown:
            // The way from the last known position to the press is no movement. For a new finger
            // it would be measured from the default position.
            p.delta = {};
            p.canvasDelta = {};
            // A finger hovers only while it is down: it enters here, before the press, and leaves
            // after the release.
            if (e.pointerKind == PointerKind::Touch) Hover(p, hit);
            Press(p, hit);
            break;
        case WindowEventType::PointerMove:
            if (e.pointerKind == PointerKind::Mouse) Hover(p, hit);
            if (p.pressed) Move(p, hit);
            break;
        case WindowEventType::PointerUp:
            if (p.pressed) Release(p, hit);
            if (e.pointerKind == PointerKind::Touch) {
                Hover(p, nullptr);
                // p refers to this map entry, so erasing it has to be the last step.
                pointers_.erase(e.pointerId);
            }
            break;
        default:
            break;
    }
}

// Moves the hover to the nearest enter handler at or above the hit object; a null hit just ends
// it. The exit call runs before pointerEnter changes, so exit handlers still see the old object
// there and enter handlers the new one.
void EventSystem::Hover(PointerEventData& p, GameObject* hit) {
    GameObject* target = ExecuteEvents::GetEventHandler<IPointerEnterHandler>(hit);
    GameObject* old = p.pointerEnter.Get();
    if (target == old) return;
    if (old)
        ExecuteEvents::Execute<IPointerExitHandler>(old, [&](IPointerExitHandler& h) { h.OnPointerExit(p); });
    p.pointerEnter = target;
    if (target)
        ExecuteEvents::Execute<IPointerEnterHandler>(target,
                                                     [&](IPointerEnterHandler& h) { h.OnPointerEnter(p); });
}

// Resets the pointer's press state before calling handlers, so whatever they change in the event
// data holds for this press.
void EventSystem::Press(PointerEventData& p, GameObject* hit) {
    p.pressed = true;
    p.eligibleForClick = true;
    p.dragging = false;
    p.useDragThreshold = true;
    p.used = false;
    p.pressPosition = p.position;
    p.pressCanvasPosition = p.canvasPosition;
    p.pointerPressRaycast = hit;
    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        hit, [&](IPointerDownHandler& h) { h.OnPointerDown(p); });
    // An object that takes clicks but not pointer-down still becomes the pressed one, or Release
    // would have nothing to click.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    float now = Time::unscaledTime();
    if (pressed && pressed == p.pointerPress.Raw() && now - p.clickTime < 0.3f)
        ++p.clickCount;
    else
        p.clickCount = 1;
    p.clickTime = now;
    p.pointerPress = pressed;
    p.rawPointerPress = hit;
    GameObject* drag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    p.pointerDrag = drag;
    // The drag target hears of the press before any movement, so it can clear useDragThreshold and
    // have the drag start on the first move.
    if (drag)
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(p); });
}

void EventSystem::Move(PointerEventData& p, GameObject* /*hit*/) {
    // Measured from the press point in canvas units, so the feel doesn't depend on the window's
    // size. With a dragThreshold of 10, a move by (6, 8) has length 10 and already counts.
    bool beyond = (p.canvasPosition - p.pressCanvasPosition).Length() >= dragThreshold;
    // Past the threshold a press is no longer a tap.
    if (beyond) p.eligibleForClick = false;
    GameObject* drag = p.pointerDrag.Get();
    if (!drag) return;
    if (!p.dragging && (beyond || !p.useDragThreshold)) {
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(p); });
        // Set after the call, so OnBeginDrag still sees dragging as false.
        p.dragging = true;
        // When the drag belongs to another object, such as a list around a button, the pressed
        // object gets its pointer-up now and loses the click. Clearing pointerPress keeps Release
        // from sending a second one.
        if (GameObject* press = p.pointerPress.Get(); press && press != drag) {
            ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
            p.eligibleForClick = false;
            p.pointerPress = nullptr;
            p.rawPointerPress = nullptr;
        }
    }
    // The move that begins a drag also delivers its first OnDrag.
    if (p.dragging) ExecuteEvents::Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(p); });
}

// The order is pointer-up, click, then end of drag.
void EventSystem::Release(PointerEventData& p, GameObject* hit) {
    if (GameObject* press = p.pointerPress.Get()) {
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
        GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
        // The click needs the release to resolve to the object that was pressed. Letting go over a
        // child without a click handler of its own still counts, letting go elsewhere doesn't.
        if (press == clickHandler && p.eligibleForClick)
            ExecuteEvents::Execute<IPointerClickHandler>(
                press, [&](IPointerClickHandler& h) { h.OnPointerClick(p); });
    }
    // A drag target whose drag never began gets no end event.
    if (GameObject* drag = p.pointerDrag.Get(); drag && p.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(p); });
    // Cleared only after the handlers have run, since they may read the press and drag state.
    p.pressed = false;
    p.eligibleForClick = false;
    p.dragging = false;
    p.pointerPress = nullptr;
    p.rawPointerPress = nullptr;
    p.pointerDrag = nullptr;
}

void EventSystem::Scroll(const WindowEvent& e) {
    Vec2 screen = lastScreen_.count(-1) ? lastScreen_[-1] : e.position;
    // The input system's mouse position comes first; the last stored one and then the event's own
    // are fallbacks.
    if (InputSystem* in = InputSystem::Current()) screen = in->mousePosition();
    // A temporary event, so scrolling during a press or drag doesn't disturb the mouse pointer's
    // stored state.
    PointerEventData p;
    p.pointerId = -1;
    p.position = screen;
    p.canvasPosition = CanvasScaler::ScreenToCanvas(screen);
    p.scrollDelta = e.wheel;
    GameObject* hit = RaycastTop(p.canvasPosition);
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(hit, [&](IScrollHandler& h) { h.OnScroll(p); });
}

}  // namespace engine::ui
