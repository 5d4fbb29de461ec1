/*
 * Passes each pulse on as a debug log line and then as an event to the subscribers of played(),
 * unless the process-wide switch, which starts on, is off.
 */
#include "platform/haptics/Haptics.h"

#include <string>

#include "engine/core/Log.h"

namespace platform {
namespace {
bool g_enabled = true;
}

const char* Haptics::Name(HapticType type) {
    switch (type) {
        case HapticType::Selection:
            return "Selection";
        case HapticType::LightImpact:
            return "LightImpact";
        case HapticType::MediumImpact:
            return "MediumImpact";
        case HapticType::SoftImpact:
            return "SoftImpact";
        case HapticType::Success:
            return "Success";
        case HapticType::Failure:
            return "Failure";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "Unknown";
}

void Haptics::Play(HapticType type) {
    // the switch gates every pulse, whoever asks for it
    if (!g_enabled) return;
    engine::Log::Debug(std::string(kLogPulse) + Name(type));
    played().Invoke(type);
}

void Haptics::SetEnabled(bool enabled) {
    g_enabled = enabled;
}

bool Haptics::IsEnabled() {
    return g_enabled;
}

// The event is built on first use, so code that runs during static initialisation can already
// subscribe.
engine::Event<HapticType>& Haptics::played() {
    static engine::Event<HapticType> event;
    return event;
}

}  // namespace platform
