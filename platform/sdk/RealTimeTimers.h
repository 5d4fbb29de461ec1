#pragma once

#include <functional>
#include <vector>

namespace platform::sdk {

// Answers of a stand-in SDK still on their way: each runs once its real-time delay has passed,
// at the next pump (timers added while pumping wait for the next one).
class RealTimeTimers {
  public:
    void After(double seconds, std::function<void()> answer);
    void Pump();
    bool empty() const { return timers_.empty(); }

  private:
    struct Timer {
        double due;
        std::function<void()> answer;
    };
    std::vector<Timer> timers_;
};

}  // namespace platform::sdk
