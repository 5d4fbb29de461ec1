#include "services/analytics/Tracker.h"

#include "framework/analytics/AnalyticsBridge.h"

namespace Analytics {

void Tracker::SetUserProperties(const USER_PROPERTIES& /*eventType*/) {
    // Placeholder: the tracker posts the record to its controller on the main thread.
}

void Tracker::InstallFrameworkBridge() {
    MyManager::Analytics::AnalyticsBridge::SetUserPropertySink(
        [](const std::string& name, const std::string& value) {
            if (name != "user_type") return;
            SetUserProperties(USER_PROPERTIES{USER_PROPERTIES_TYPE::user_type, value});
        });
}

}  // namespace Analytics
