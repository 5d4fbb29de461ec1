#pragma once

#include <cstdint>

namespace engine {

// Frame time as the game reads it. The loop advances it; tests step it by hand.
class Time {
  public:
    static float deltaTime();          // scaled frame time
    static float unscaledDeltaTime();  // frame time ignoring the time scale
    static float time();               // scaled seconds since start
    static float unscaledTime();
    static double realtimeSinceStartup();
    // Full-precision clocks for timers that sum many frames.
    static double timeAsDouble();
    static double unscaledTimeAsDouble();
    static float timeScale();
    static void SetTimeScale(float scale);
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float step);
    static int64_t frameCount();

    // Called by the loop once per frame, before any component runs.
    static void Advance(double unscaledSeconds);
    static void Reset();
    // Longest frame the game ever sees, so a stall does not teleport timers.
    static constexpr double kMaxDelta = 0.25;
};

}  // namespace engine
