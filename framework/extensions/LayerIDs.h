/*
 * Pairs layer names with the numbers the engine gives them, and holds a tag name. The members are
 * inline statics, so the whole program shares one copy of each and no LayerIDs object is needed.
 */
#pragma once

#include <string>

#include "engine/core/Layers.h"

namespace MyManager {

// The engine's built-in layer names; the numbers are looked up once, by name.
struct LayerIDs {
    static inline const std::string Default_Str = "Default";
    static inline const int Default_Int = engine::Layers::NameToLayer("Default");
    static inline const std::string TransparentFX = "TransparentFX";
    static inline const int TransparentFX_LM = engine::Layers::NameToLayer("TransparentFX");
    // The engine's name has a space that the member's name lacks; the lookup below must spell it
    // the same way.
    static inline const std::string IgnoreRaycast = "Ignore Raycast";
    static inline const int IgnoreRaycast_LM = engine::Layers::NameToLayer("Ignore Raycast");
    static inline const std::string Water = "Water";
    static inline const int Water_LM = engine::Layers::NameToLayer("Water");
    static inline const std::string UI = "UI";
    static inline const int UI_LM = engine::Layers::NameToLayer("UI");
};

struct TagIDs {
    static inline const std::string Player = "Player";
};

}  // namespace MyManager
