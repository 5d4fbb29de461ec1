#pragma once

#include <string>

namespace engine {

// The engine's built-in layer names and numbers.
class Layers {
  public:
    static int NameToLayer(const std::string& name) {
        if (name == "Default") return 0;
        if (name == "TransparentFX") return 1;
        if (name == "Ignore Raycast") return 2;
        if (name == "Water") return 4;
        if (name == "UI") return 5;
        return -1;
    }
};

}  // namespace engine
