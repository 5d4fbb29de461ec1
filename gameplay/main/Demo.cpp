#include "gameplay/main/Demo.h"

#include "engine/input/Input.h"

namespace GameFlows::Main {

void Demo::Update() {
    // The engine maps no letter keys; any key stands in for the authors' K.
    [[maybe_unused]] const bool pressed = engine::Input::anyKeyDown();
}

}  // namespace GameFlows::Main
