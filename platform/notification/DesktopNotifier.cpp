/*
 * Returns false before touching libnotify when the session bus variable is unset or empty;
 * otherwise libnotify is initialised once and reused by later calls.
 */
#include "platform/notification/DesktopNotifier.h"

#include <libnotify/notify.h>

#include <cstdlib>

#include "engine/core/Log.h"

namespace platform::notification {

bool ShowDesktopNotification(const std::string& title, const std::string& text) {
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (bus == nullptr || *bus == '\0') return false;
    if (!notify_is_initted() && !notify_init("Zorvik")) return false;
    NotifyNotification* n = notify_notification_new(title.c_str(), text.c_str(), nullptr);
    GError* error = nullptr;
    const bool shown = notify_notification_show(n, &error);
    // A failed show fills in error, which is freed here; the notification's reference is dropped
    // on both outcomes.
    if (error != nullptr) {
        engine::Log::Warning(std::string("Desktop notification failed: ") + error->message);
        g_error_free(error);
    }
    g_object_unref(G_OBJECT(n));
    return shown;
}

}  // namespace platform::notification
