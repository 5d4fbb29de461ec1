#pragma once

#include <cstdint>
#include <string>

namespace Analytics {

// Parameter values are texts; numbers are written the same way whatever the machine's locale.
class AnalyticsText {
  public:
    static std::string Of(int value);
    static std::string Of(int64_t value);
    // Shortest text that reads back to the same value ("12.5", "0.1", "3").
    static std::string Of(float value);
    static std::string Of(double value);
    // "True" or "False", as the back-end has always received them.
    static std::string Of(bool value);
};

}  // namespace Analytics
