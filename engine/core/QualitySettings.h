#pragma once

#include <string>
#include <vector>

namespace engine {

// The engine's quality level and frame-rate target, as the game's graphic settings set them.
// The loop may pace frames to targetFrameRate; -1 means "as fast as the display allows".
class QualitySettings {
  public:
    static int GetQualityLevel();
    // Out-of-range levels are clamped to the defined ones.
    static void SetQualityLevel(int level);
    static const std::vector<std::string>& names();
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    // Back to the start-up values (tests).
    static void Reset();

    static constexpr int kDefaultLevel = 2;
};

}  // namespace engine
