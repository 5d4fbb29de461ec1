/*
 * Owns a scene object's components and answers look-ups by type. AddComponent records which hooks
 * the class has, then passes ownership to Attach. Look-ups go through Find, which searches once
 * per type with dynamic_cast and keeps the answer, misses included. Those answers hold only until
 * the component list or a component's destroyedCalled_ changes, so code that changes either must
 * call ForgetLookups.
 */
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;
class World;

namespace detail {
int NextComponentSlot();
// A small number per component type asked for, so a look-up is remembered by number.
template <class T>
int ComponentSlot() {
    // One static per T: the number is drawn on the first request for that type and stays the same
    // afterwards.
    static const int slot = NextComponentSlot();
    return slot;
}
}  // namespace detail

class GameObject : public Object {
  public:
    GameObject(World& world, std::string name);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    World& world() const { return world_; }
    Scene* scene() const;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    int layer = 0;
    std::string tag = "Untagged";

    template <class T, class... A>
    T* AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = c.get();
        // The hook flags are set before Attach, so they are right when the world first sees the
        // component.
        raw->hasUpdate_ = DeclaresUpdate<T>();
        raw->hasLateUpdate_ = DeclaresLateUpdate<T>();
        raw->hasVisualState_ = DeclaresVisualState<T>();
        Attach(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        // Find stored this pointer from a T*, under a slot that belongs to T alone, so casting
        // back to the same T is exact.
        return static_cast<T*>(Find<T>().first);
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        ForEachComponent<T>([&out](T* t) { out.push_back(t); });
        return out;
    }
    // Calls f with each live component that is a T, in the order they were added.
    template <class T, class F>
    void ForEachComponent(F&& f) const {
        // This refers into lookups_, which f may clear by adding a component; it is not read again
        // once f has been called.
        const Lookup& found = Find<T>();
        if (!found.first) return;
        if (!found.many) {
            f(static_cast<T*>(found.first));
            return;
        }
        // Matching builds its own list first, so f may add components without disturbing the loop.
        for (T* t : Matching<T>())
            f(t);
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) {
        // Own components come first, then each child's whole subtree in turn, so a match deep
        // under the first child wins over one on the second child.
        if (includeInactive || activeInHierarchy())
            if (T* t = GetComponent<T>()) return t;
        for (Transform* child : transform_.children())
            if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() {
        // Begins with this object itself and does not look at whether any object on the way up is
        // active.
        for (Transform* t = &transform_; t; t = t->parent())
            if (T* c = t->gameObject().GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  private:
    friend class World;
    // What a type's look-up found: the first match (as a T*) and whether there are more. Kept
    // until a component is added or destroyed, so a look-up is a search over a few numbers.
    struct Lookup {
        int slot;
        void* first;
        // When true, the others are not stored, and ForEachComponent searches again through
        // Matching.
        bool many;
    };
    template <class T>
    std::vector<T*> Matching() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyedCalled_) out.push_back(t);
        return out;
    }
    template <class T>
    const Lookup& Find() const {
        const int slot = detail::ComponentSlot<T>();
        for (const Lookup& l : lookups_)
            if (l.slot == slot) return l;
        // A type that is not found is stored too, with a null first, so asking again costs no
        // casts.
        Lookup made{slot, nullptr, false};
        for (auto& c : components_) {
            auto* t = dynamic_cast<T*>(c.get());
            if (!t || c->destroyedCalled_) continue;
            if (made.first) {
                made.many = true;
                // The second match settles it: with three matches, first is the earliest added and
                // many is true.
                break;
            }
            made.first = t;
        }
        lookups_.push_back(made);
        // The reference lasts only until the next new type is looked up or the cache is cleared,
        // as either can invalidate it.
        return lookups_.back();
    }
    void ForgetLookups() { lookups_.clear(); }
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) {
        // An inactive object ends the search for its whole branch.
        if (!includeInactive && !activeInHierarchy()) return;
        for (T* t : GetComponents<T>())
            out.push_back(t);
        for (Transform* child : transform_.children())
            child->gameObject().CollectInChildren(out, includeInactive);
    }
    void Attach(std::unique_ptr<Component> c);
    // Whether a class between T and Component declares the hook; a hook it cannot see
    // (declared private or protected) counts as declared.
    template <class T>
    static constexpr bool DeclaresUpdate() {
        // The type of &T::Update names the class that declares it. A class that merely inherits
        // the hook gives void (Component::*)(), so the answer is false; one that overrides it
        // gives its own class there, so the answer is true.
        if constexpr (requires { &T::Update; })
            return !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
        else
            return true;
    }
    template <class T>
    static constexpr bool DeclaresVisualState() {
        // The type spelled out here must match Component's declaration, const included. If they
        // drift apart, the comparison fails for every class and each counts as having the hook.
        if constexpr (requires { &T::VisualState; })
            return !std::is_same_v<decltype(&T::VisualState), uint64_t (Component::*)() const>;
        else
            return true;
    }
    template <class T>
    static constexpr bool DeclaresLateUpdate() {
        if constexpr (requires { &T::LateUpdate; })
            return !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
        else
            return true;
    }

    World& world_;
    std::string name_;
    Transform transform_;
    bool activeSelf_ = true;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    // Mutable because const look-ups fill it, so even a const call can write to the object.
    mutable std::vector<Lookup> lookups_;
};

}  // namespace engine
