#pragma once

#include "services/analytics/OpeningCounters.h"

namespace Analytics {

// What the main scene reports once it has started: the analytics user id (this install's id),
// the ten user properties (from the settings record and the given balances) and the opening
// milestone. Call it after the settings record is loaded and the opening has been counted.
class StartupAnalytics {
  public:
    static void SendOpening(const OpeningCounters& counters);
};

}  // namespace Analytics
