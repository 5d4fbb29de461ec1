#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

// The object named `name` under root (root included, depth first), or none: how tests find a
// screen's button the way its builder named it.
inline engine::GameObject* FindNamed(engine::GameObject& root, const std::string& name) {
    if (root.name() == name) return &root;
    for (engine::Transform* child : root.transform().children())
        if (engine::GameObject* found = FindNamed(child->gameObject(), name)) return found;
    return nullptr;
}
