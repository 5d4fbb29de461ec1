#pragma once

#include <string>

namespace platform::notification {

// The freedesktop notification service through libnotify. False when there is no session bus
// or the service refused, so the caller can fall back to the in-game toast.
bool ShowDesktopNotification(const std::string& title, const std::string& text);

}  // namespace platform::notification
