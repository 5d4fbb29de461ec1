#include "platform/sdk/RealTimeTimers.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Time.h"

namespace platform::sdk {

void RealTimeTimers::After(double seconds, std::function<void()> answer) {
    timers_.push_back({engine::Time::realtimeSinceStartup() + std::max(seconds, 0.0), std::move(answer)});
}

void RealTimeTimers::Pump() {
    const double now = engine::Time::realtimeSinceStartup();
    std::vector<Timer> due;
    auto split =
        std::stable_partition(timers_.begin(), timers_.end(), [now](const Timer& t) { return t.due > now; });
    std::move(split, timers_.end(), std::back_inserter(due));
    timers_.erase(split, timers_.end());
    for (Timer& t : due)
        t.answer();
}

}  // namespace platform::sdk
