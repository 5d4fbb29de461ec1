#pragma once

#include "framework/threading/ThreadingManager.h"
#include "services/analytics/ML_EVENT_TYPE.h"
#include "services/analytics/TrackerController.h"
#include "services/analytics/USER_PROPERTIES.h"

namespace Analytics {

// Where every subsystem posts its analytics: fill a record, hand it over, forget it. The work
// moves to the main thread (at once when called there, in the next frame's drain otherwise) and is
// dropped when no tracker controller exists then. Safe to call from any thread.
class Tracker {
  public:
    template <class R>
    static void LogEvent(const R& eventType) {
        MyManager::Threading::ThreadingManager::RunOnMainThread([eventType] {
            if (TrackerController* controller = TrackerController::Instance())
                controller->LogEvent(eventType);
        });
    }
    // Cloud analytics, the social SDK and, for milestones with a token, the attribution SDK.
    static void LogEventML(ML_EVENT_TYPE eventName);
    static void SetUserProperties(const USER_PROPERTIES& eventType);
    // Routes the user properties the framework reports (the remote data manager's user type)
    // through here; called once at start-up.
    static void InstallFrameworkBridge();
};

}  // namespace Analytics
