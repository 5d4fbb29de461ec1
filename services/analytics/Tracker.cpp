#include "services/analytics/Tracker.h"

namespace Analytics {

void Tracker::LogEventML(ML_EVENT_TYPE eventName) {
    // The name is taken on the caller's thread; only the text crosses over.
    std::string name = NameOf(eventName);
    MyManager::Threading::ThreadingManager::RunOnMainThread([name] {
        if (TrackerController* controller = TrackerController::Instance()) controller->LogEventML(name);
    });
}

void Tracker::SetUserProperties(const USER_PROPERTIES& eventType) {
    MyManager::Threading::ThreadingManager::RunOnMainThread([eventType] {
        if (TrackerController* controller = TrackerController::Instance())
            controller->SetUserProperty(eventType);
    });
}

}  // namespace Analytics
