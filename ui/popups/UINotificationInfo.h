/*
 * Plain data for one notification, with public fields that the accessors only read, the strings by
 * reference and the type by value.
 */
#pragma once

#include <string>

#include "ui/popups/UINotificationType.h"

namespace GameFlows::Main::UI {

struct UINotificationInfo {
    std::string title;
    std::string message;
    UINotificationType type = UINotificationType::Infomation;

    const std::string& Title() const { return title; }
    const std::string& Message() const { return message; }
    UINotificationType Type() const { return type; }
};

}  // namespace GameFlows::Main::UI
