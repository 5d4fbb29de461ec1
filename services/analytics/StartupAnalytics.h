#pragma once

#include "services/analytics/OpeningCounters.h"

namespace Analytics {

// What the main scene reports once it has started: the analytics user id (this install's id),
// the ten user properties and the opening milestone.
class StartupAnalytics {
  public:
    static void SendOpening(const OpeningCounters& counters);
};

}  // namespace Analytics
