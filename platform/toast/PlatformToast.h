#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace platform::toast {

// The phone's short toast message: a line of text near the bottom of the screen for about two
// seconds, over everything. The game may route it to a toast of its own.
class PlatformToast : public engine::Component {
  public:
    using Presenter = std::function<void(const std::string& text)>;

    static void Show(const std::string& text);
    // Replaces the desktop strip (tests capture, the game may draw its own); null restores it.
    static void SetPresenter(Presenter presenter);

    void Update() override;

    static constexpr double kShortSeconds = 2.0;
    static constexpr int kSortingOrder = 32700;
    static constexpr const char* kObjectName = "Platform Toast";
    static constexpr const char* kLogToast = "Toast: ";

  private:
    double remaining_ = kShortSeconds;
};

}  // namespace platform::toast
