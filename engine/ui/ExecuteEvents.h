#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine::ui {

// Delivers an event to the components of an object that take it.
class ExecuteEvents {
  public:
    // Every enabled component of obj that is a T; true when there was one.
    template <class T>
    static bool Execute(GameObject* obj, const std::function<void(T&)>& call) {
        if (!obj || !obj->IsAlive() || !obj->activeInHierarchy()) return false;
        bool any = false;
        std::vector<Ref<Component>> comps;
        for (auto& c : obj->components())
            comps.emplace_back(c.get());
        for (auto& ref : comps) {
            Component* c = ref.Get();
            if (!c || !c->enabled()) continue;
            if (T* t = dynamic_cast<T*>(c)) {
                call(*t);
                any = true;
            }
        }
        return any;
    }
    // The first object from obj upwards with an enabled component that is a T.
    template <class T>
    static GameObject* GetEventHandler(GameObject* obj) {
        for (Transform* t = obj ? &obj->transform() : nullptr; t; t = t->parent()) {
            GameObject& g = t->gameObject();
            for (auto& c : g.components())
                if (c->enabled() && c->IsAlive() && dynamic_cast<T*>(c.get())) return &g;
        }
        return nullptr;
    }
    // Executes on the handler found from obj upwards; returns that object or nullptr.
    template <class T>
    static GameObject* ExecuteHierarchy(GameObject* obj, const std::function<void(T&)>& call) {
        GameObject* target = GetEventHandler<T>(obj);
        if (target) Execute<T>(target, call);
        return target;
    }
};

}  // namespace engine::ui
