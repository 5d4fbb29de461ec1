/*
 * Enforces the one-on rule over a list of registered toggles. A toggle that goes on calls
 * NotifyToggleOn(), which calls Set() on the others; Set() in turn asks OnlyOneOn() before going
 * off.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine::ui {

void ToggleGroup::RegisterToggle(Toggle* t) {
    if (std::find(toggles_.begin(), toggles_.end(), t) == toggles_.end()) toggles_.push_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
    std::erase(toggles_, t);
}

void ToggleGroup::NotifyToggleOn(Toggle* on) {
    // Walks a copy, because an event handler may register or unregister toggles and so invalidate
    // iterators into toggles_.
    auto list = toggles_;
    for (Toggle* t : list)
        if (t != on && t->IsAlive() && t->isOn()) t->Set(false, true);
}

bool ToggleGroup::AnyTogglesOn() const {
    return ActiveToggle() != nullptr;
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (Toggle* t : toggles_)
        if (t->IsAlive() && t->isOn()) return t;
    return nullptr;
}

bool ToggleGroup::OnlyOneOn(const Toggle* only) const {
    if (!only->isOn()) return false;
    for (Toggle* t : toggles_)
        if (t != only && t->IsAlive() && t->isOn()) return false;
    return true;
}

void ToggleGroup::SetAllTogglesOff() {
    bool old = allowSwitchOff;
    // Set() refuses to turn off the last toggle while this is false, so it is lifted for the loop
    // and restored afterwards.
    allowSwitchOff = true;
    auto list = toggles_;
    for (Toggle* t : list)
        if (t->IsAlive()) t->Set(false, true);
    allowSwitchOff = old;
}

}  // namespace engine::ui
