/*
 * Hands milestones and user properties over to the tracker controller on the main thread, and
 * feeds the framework's own user properties into the same path.
 */
#include "services/analytics/Tracker.h"

#include "framework/analytics/AnalyticsBridge.h"

namespace Analytics {

void Tracker::LogEventML(ML_EVENT_TYPE eventName) {
    // The name is taken on the caller's thread; only the text crosses over.
    std::string name = NameOf(eventName);
    MyManager::Threading::ThreadingManager::RunOnMainThread([name] {
        if (TrackerController* controller = TrackerController::Instance()) controller->LogEventML(name);
    });
}

void Tracker::SetUserProperties(const USER_PROPERTIES& eventType) {
    // Captured by copy, as the caller's record may be gone when this runs. The controller is
    // looked up only then, so it need not exist at the time of posting.
    MyManager::Threading::ThreadingManager::RunOnMainThread([eventType] {
        if (TrackerController* controller = TrackerController::Instance())
            controller->SetUserProperty(eventType);
    });
}

void Tracker::InstallFrameworkBridge() {
    MyManager::Analytics::AnalyticsBridge::SetUserPropertySink(
        [](const std::string& name, const std::string& value) {
            // A name that matches no property is dropped; "user_type" maps to value 11 and goes
            // on.
            if (auto property = USER_PROPERTIES::TypeNamed(name))
                SetUserProperties(USER_PROPERTIES(*property, value));
        });
}

}  // namespace Analytics
