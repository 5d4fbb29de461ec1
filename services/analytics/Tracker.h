#pragma once

#include <string>

namespace Analytics {

// PLACEHOLDER, to be completed with the analytics tracker: only what the framework calls so far.
enum class USER_PROPERTIES_TYPE { user_type = 11 };

// PLACEHOLDER, to be completed with the analytics tracker.
struct USER_PROPERTIES {
    USER_PROPERTIES_TYPE user_properties = USER_PROPERTIES_TYPE::user_type;
    std::string value;
};

// PLACEHOLDER, to be completed: the static entry point of analytics. It does nothing yet.
class Tracker {
  public:
    static void SetUserProperties(const USER_PROPERTIES& eventType);
    // Routes the framework's user properties (the remote data manager's user type) here; call once
    // at start-up.
    static void InstallFrameworkBridge();
};

}  // namespace Analytics
