#pragma once

namespace engine {
class World;
}

// SIGTERM and SIGINT end the run the way closing the window does: the game loses focus and quits,
// so it saves, and main waits for every write before the process ends.
class StopSignal {
  public:
    // Before the window is made, which then keeps this handler instead of its own.
    static void Catch();
    // Each frame, the world quits once a signal came.
    static void QuitOnSignal(engine::World& world);

    static constexpr const char* kLogStopping = "Asked to stop by a signal: quitting as a closed window does";
};
