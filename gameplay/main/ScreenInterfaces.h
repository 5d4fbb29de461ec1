#pragma once

#include <functional>
#include <string>

// What the main flow asks of the screens. The screens (ui layer) implement these next to their
// panel base; the flow finds them through the panel manager by interface, so the gameplay
// layer never includes a screen header.
namespace GameFlows::Main {

struct IUiMainPanel {
    virtual ~IUiMainPanel() = default;
};

struct IUiPausePanel {
    virtual ~IUiPausePanel() = default;
};

// Arms the payout of the won level; the flow switches to the screen afterwards.
struct IUiWinGamePanel {
    virtual ~IUiWinGamePanel() = default;
    virtual void Setup() = 0;
};

struct IUiLoseGamePanel {
    virtual ~IUiLoseGamePanel() = default;
    virtual void Setup() = 0;
};

// The action runs when the player leaves the rate pop-up.
struct IUiPopupRatePanel {
    virtual ~IUiPopupRatePanel() = default;
    virtual void Setup(std::function<void()> action) = 0;
};

struct IUiPopupNotificationPanel {
    virtual ~IUiPopupNotificationPanel() = default;
    virtual void Setup(const std::string& title, const std::string& message) = 0;
};

// The toast over every screen.
struct IUiOtherQuickNotification {
    virtual ~IUiOtherQuickNotification() = default;
    virtual void Setup(const std::string& message) = 0;
};

}  // namespace GameFlows::Main
