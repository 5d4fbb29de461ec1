#pragma once

#include "engine/core/Event.h"

namespace platform {

enum class HapticType { Selection, LightImpact, MediumImpact, SoftImpact, Success, Failure };

// Placeholder for the haptics library: a switch and a play call that only reports what would be
// felt. Its own issue (device feedback) completes it.
class Haptics {
  public:
    static void Play(HapticType type);
    static void SetEnabled(bool enabled);
    static bool IsEnabled();
    static engine::Event<HapticType>& played();
};

}  // namespace platform
