/*
 * Forwards each read to the current world's InputSystem and answers with a neutral value when
 * there is no world. Nothing is kept here, so reads follow a change of world at once.
 */
#include "engine/input/Input.h"

#include "engine/ui/CanvasScaler.h"

namespace engine {
namespace {
// Looked up anew on each read; the first read in a world that has no input system installs one.
const InputSystem* State() {
    return InputSystem::Current();
}
}  // namespace

bool Input::GetMouseButton(int button) {
    const InputSystem* s = State();
    return s && s->GetMouseButton(button);
}
bool Input::GetMouseButtonDown(int button) {
    const InputSystem* s = State();
    return s && s->GetMouseButtonDown(button);
}
bool Input::GetMouseButtonUp(int button) {
    const InputSystem* s = State();
    return s && s->GetMouseButtonUp(button);
}
Vec2 Input::mousePosition() {
    const InputSystem* s = State();
    return s ? s->mousePosition() : Vec2{};
}
Vec2 Input::mouseCanvasPosition() {
    // Without a world this still converts the zero screen point, so the result need not be zero.
    return ui::CanvasScaler::ScreenToCanvas(mousePosition());
}
Vec2 Input::mouseScrollDelta() {
    const InputSystem* s = State();
    return s ? s->mouseScrollDelta() : Vec2{};
}
int Input::touchCount() {
    const InputSystem* s = State();
    return s ? s->touchCount() : 0;
}
Touch Input::GetTouch(int index) {
    const InputSystem* s = State();
    return s ? s->GetTouch(index) : Touch{0, {}, {}, TouchPhase::Ended};
}
bool Input::GetKeyDown(Key key) {
    const InputSystem* s = State();
    return s && s->GetKeyDown(key);
}
bool Input::GetButtonDown(const std::string& name) {
    // Other names fail before the key is looked up.
    return name == "Cancel" && GetKeyDown(Key::Back);
}
bool Input::anyKeyDown() {
    const InputSystem* s = State();
    return s && s->anyKeyDown();
}

}  // namespace engine
