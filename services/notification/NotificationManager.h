#pragma once

#include "framework/core/SingletonAbstract.h"

namespace MyManager::Plugin::Notification {

// Placeholder of the local-notification manager: the late start the application start-up calls
// among its plug-ins, and whether this start came from a tapped notification (never, until the
// notifications issue completes it: channels, scheduling, the opening intent).
class NotificationManager : public SingletonAbstract<NotificationManager> {
  public:
    void LateStart() override { isInitialized = true; }

    static bool IsApplicationOpenByNotification() { return isApplicationOpenByNotification; }
    static void IsApplicationOpenByNotification(bool value) { isApplicationOpenByNotification = value; }

  protected:
    void LateAwake() override { isApplicationOpenByNotification = false; }

  private:
    inline static bool isApplicationOpenByNotification = false;
};

}  // namespace MyManager::Plugin::Notification
