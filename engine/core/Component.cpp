/*
 * Switches a component on and off and keeps the coroutines it owns. Both jobs read owner_, so the
 * component has to be attached to an object first. The world is told of a switch only while the
 * owner is active, and a routine is accepted only while the component is.
 */
#include "engine/core/Component.h"

#include <algorithm>

#include "engine/core/ChangeMark.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const {
    return owner_->transform();
}
const std::string& Component::name() const {
    return owner_->name();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && IsAlive() && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    ChangeMark::Mark();
    World& w = owner_->world();
    // Under an inactive owner only the flag changes.
    if (!owner_->activeInHierarchy()) return;
    if (value)
        w.ActivateComponent(this);
    else
        w.DeactivateComponent(this);
}

int Component::StartCoroutine(Task<void> task) {
    // 0 means nothing was started; real ids begin at 1.
    if (!task.Valid() || task.IsCompleted()) return 0;
    // Started on an inactive component: the routine is stopped straight away, as it would never run.
    if (!isActiveAndEnabled()) {
        task.Cancel();
        return 0;
    }
    // Finished routines are dropped here, so until the next start the list may still hold some.
    std::erase_if(routines_, [](const Routine& r) { return r.task.IsCompleted(); });
    int id = ++nextRoutineId_;
    routines_.push_back({id, std::move(task)});
    return id;
}

void Component::StopCoroutine(int id) {
    for (auto it = routines_.begin(); it != routines_.end(); ++it) {
        if (it->id != id) continue;
        // Taken out of the list before Cancel, so code the cancel runs may change routines_
        // without breaking this loop.
        Task<void> t = std::move(it->task);
        routines_.erase(it);
        t.Cancel();
        return;
    }
}

void Component::StopAllCoroutines() {
    auto list = std::move(routines_);
    routines_.clear();
    for (auto& r : list)
        r.task.Cancel();
}

int Component::RunningCoroutineCount() const {
    return static_cast<int>(std::count_if(routines_.begin(), routines_.end(),
                                          [](const Routine& r) { return !r.task.IsCompleted(); }));
}

}  // namespace engine
