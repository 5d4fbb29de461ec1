#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vec.h"
#include "engine/render/WindowEvent.h"
#include "engine/ui/PointerEventData.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace engine::ui {

class Graphic;

struct RaycastResult {
    Graphic* graphic = nullptr;
    GameObject* gameObject = nullptr;
};

// Routes the pointer to the UI: press, release, click, drag and scroll go to the topmost
// raycast target under the pointer (honouring canvas groups and masks), and from there up to
// the first object that takes the event. A press and release on the same handler is a click
// only while the pointer stayed within the drag threshold; past it the press turns into a
// drag (of the nearest drag handler, a scroll view say) and no click follows.
class EventSystem {
  public:
    // Canvas units the pointer may travel and still click.
    static constexpr float kDefaultDragThreshold = 10;

    // The current world's event system, made on first use.
    static EventSystem* current();

    void Attach(World& world, const std::shared_ptr<EventSystem>& self);

    float dragThreshold = kDefaultDragThreshold;

    // Whether that pointer (the mouse: -1, a touch: its id) is over a UI raycast target now.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    // Topmost first.
    std::vector<RaycastResult> RaycastAll(Vec2 canvasPoint) const;
    GameObject* RaycastTop(Vec2 canvasPoint) const;

    // Takes this frame's pointer events from the input system (the world's input hook).
    void Process();
    // Routes one event now (screen pixels, y down).
    void ProcessEvent(const WindowEvent& e);

    const PointerEventData* pointer(int id) const;

  private:
    void Press(PointerEventData& p, GameObject* hit);
    void Move(PointerEventData& p, GameObject* hit);
    void Release(PointerEventData& p, GameObject* hit);
    void Hover(PointerEventData& p, GameObject* hit);
    void Scroll(const WindowEvent& e);

    // The last answer of the over-the-UI test per pointer: asked again only when the pointer
    // moved or a button or finger is down (the only time a caller acts on it).
    struct OverAnswer {
        Vec2 screen;
        bool over;
    };
    bool PointerBusy() const;

    std::map<int, PointerEventData> pointers_;
    std::map<int, Vec2> lastScreen_;
    mutable std::map<int, OverAnswer> overAnswers_;
};

}  // namespace engine::ui
