/*
 * Carries out the changes to a scene object that its world must hear of, and answers questions
 * that depend on its parents. Activity is worked out by walking up the chain on each call, not
 * stored.
 */
#include "engine/core/GameObject.h"

#include "engine/core/ChangeMark.h"
#include "engine/core/World.h"

namespace engine {

int detail::NextComponentSlot() {
    static int next = 0;
    return next++;
}

GameObject::GameObject(World& world, std::string name)
    : world_(world), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

Scene* GameObject::scene() const {
    const GameObject* root = this;
    while (root->transform_.parent())
        root = &root->transform_.parent()->gameObject();
    // Only the root's scene_ is read; a child's own value has no effect.
    return root->scene_;
}

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (!t->gameObject().activeSelf_) return false;
    return IsAlive();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Under an inactive parent the effective state stays the same, so the world is not told.
    bool parentActive = !transform_.parent() || transform_.parent()->gameObject().activeInHierarchy();
    activeSelf_ = active;
    ChangeMark::Mark();
    if (parentActive) world_.SetHierarchyActive(this, active);
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->owner_ = this;
    components_.push_back(std::move(c));
    // Cleared before the world is called, so look-ups made from there on can find the new
    // component.
    ForgetLookups();
    ChangeMark::Mark();
    world_.RegisterComponent(raw);
    if (activeInHierarchy()) world_.ActivateComponent(raw);
}

}  // namespace engine
