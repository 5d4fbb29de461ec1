#pragma once

#include "engine/core/Event.h"

namespace platform {

enum class HapticType { Selection, LightImpact, MediumImpact, SoftImpact, Success, Failure };

// Placeholder for the haptics library: a switch and a play call that only reports what would be
// felt (an event and a debug log line; there is no device output yet). Its own issue (device
// feedback) completes it. The switch is real: off, nothing is reported.
class Haptics {
  public:
    static constexpr const char* kLogPulse = "Haptics: ";
    static const char* Name(HapticType type);
    static void Play(HapticType type);
    static void SetEnabled(bool enabled);
    static bool IsEnabled();
    static engine::Event<HapticType>& played();
};

}  // namespace platform
