#pragma once

#include <optional>

namespace platform {

// Whether the device is on some network at all (an interface other than loopback is up with an
// address). Offline, never.
class NetworkReachability {
  public:
    static bool IsReachable();
    // Tests decide the answer; an empty value restores the real query.
    static void SetOverride(std::optional<bool> reachable);
};

}  // namespace platform
