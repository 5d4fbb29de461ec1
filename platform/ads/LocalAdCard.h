#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/ads/AdTypes.h"

namespace platform::ads {

// The desktop stand-in of a full-screen ad: an "advertisement" card over everything with a
// countdown in real time. An interstitial can be closed once the countdown has run out; a
// rewarded ad can be closed at any time but pays only when watched to the end. Without a window
// nobody can press the button, so the card closes itself when its countdown ends.
class LocalAdCard : public engine::Component {
  public:
    struct Setup {
        AdFormat format = AdFormat::Interstitial;
        double countdownSeconds = 5;
        bool closesItself = false;
        bool personalised = true;
        std::function<void()> onRewardEarned;
        std::function<void()> onClosed;
    };

    // Builds the card on its own top-most canvas, kept across scene loads.
    static LocalAdCard* Open(Setup setup);
    // Whether a window is there to show the card to (else cards close themselves).
    static bool HasWindow();
    // Tests decide whether someone sits at a window; empty asks the renderer again.
    static void OverrideHasWindow(std::optional<bool> hasWindow);

    void Update() override;
    // The close button (ignored until an interstitial's countdown has ended).
    void PressClose();

    double remainingSeconds() const { return remaining_; }
    bool closable() const;
    bool rewardEarned() const { return rewarded_; }
    engine::ui::Button* closeButton() const { return close_.Get(); }

    static constexpr int kSortingOrder = 32000;
    static constexpr const char* kObjectName = "Local Ad Card";
    static constexpr const char* kTitle = "Advertisement";

  private:
    void Finish();
    void Refresh();

    Setup setup_;
    double remaining_ = 0;
    bool rewarded_ = false;
    bool finished_ = false;
    engine::Ref<engine::ui::Text> countdown_;
    engine::Ref<engine::ui::Button> close_;
};

}  // namespace platform::ads
