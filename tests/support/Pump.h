#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "engine/core/World.h"

// Steps frames until `done` holds, giving loopback servers on other threads real time to answer.
// False when it did not hold within the wall-clock limit.
inline bool PumpUntil(engine::World& world, const std::function<bool()>& done, double dt = 1.0 / 60.0,
                      std::chrono::milliseconds limit = std::chrono::milliseconds(10000)) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        world.Step(dt);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
