#pragma once

#include <optional>

namespace platform::display {

// The device screen as phone SDKs see it: pixel size and dots per inch. On the desktop the
// window's output is the screen, at the baseline density of 160 dpi.
struct ScreenMetrics {
    static constexpr float kBaselineDpi = 160.0f;
    // Without a window (headless): the default window size.
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

    float dpi = kBaselineDpi;
    int widthPixels = kDefaultWidth;
    int heightPixels = kDefaultHeight;

    static ScreenMetrics Current();
    // Tests set the screen; an empty value goes back to the window.
    static void SetOverride(std::optional<ScreenMetrics> metrics);
};

}  // namespace platform::display
