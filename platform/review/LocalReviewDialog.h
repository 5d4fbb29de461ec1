#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

namespace platform::review {

// The store's rating dialog as the desktop shows it: "Rate Zorvik" with Rate and Not now, on a
// top-most card that takes every press. Either button closes it; without a window it closes by
// itself after a while, as nobody could press anything.
class LocalReviewDialog : public engine::Component {
  public:
    static LocalReviewDialog* Open(double closesItselfAfter, std::function<void()> onClosed);

    void Update() override;
    void Close();
    // Closes without telling anyone (its service is going away).
    void Dismiss();
    engine::ui::Button* rateButton() const { return rate_.Get(); }
    engine::ui::Button* laterButton() const { return later_.Get(); }

    static constexpr int kSortingOrder = 32300;
    static constexpr const char* kObjectName = "Local Review Dialog";
    static constexpr const char* kHeader = "Rate Zorvik";
    static constexpr const char* kMessage = "Enjoying the game? Your rating helps other players find it.";

  private:
    std::function<void()> onClosed_;
    double remaining_ = -1;
    bool closed_ = false;
    engine::Ref<engine::ui::Button> rate_;
    engine::Ref<engine::ui::Button> later_;
};

}  // namespace platform::review
