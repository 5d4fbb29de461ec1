#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/scene2d/Camera.h"
#include "engine/ui/Canvas.h"

// How many colours a sampled picture shows: a drawn screen has many, spread over the picture;
// a blank one (nothing drawn) has one or two.
inline size_t SampledColours(const engine::Image& img, int step = 7) {
    std::set<uint32_t> colours;
    for (int y = 0; y < img.Height(); y += step)
        for (int x = 0; x < img.Width(); x += step) {
            engine::Rgba8 p = img.At(x, y);
            colours.insert(static_cast<uint32_t>(p.r) << 16 | static_cast<uint32_t>(p.g) << 8 | p.b);
        }
    return colours.size();
}

// The share of pixels (0 to 1) inside `area` where two pictures differ visibly in some channel;
// pictures of different sizes differ everywhere.
inline double ChangedShare(const engine::Image& a, const engine::Image& b, engine::Rect area,
                           int tolerance = 24) {
    if (a.Width() != b.Width() || a.Height() != b.Height() || a.Empty()) return 1.0;
    const int x0 = std::max(0, static_cast<int>(area.x)), y0 = std::max(0, static_cast<int>(area.y));
    const int x1 = std::min(a.Width(), static_cast<int>(area.x + area.w));
    const int y1 = std::min(a.Height(), static_cast<int>(area.y + area.h));
    if (x1 <= x0 || y1 <= y0) return 0.0;
    size_t changed = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const engine::Rgba8 p = a.At(x, y), q = b.At(x, y);
            if (std::abs(p.r - q.r) > tolerance || std::abs(p.g - q.g) > tolerance ||
                std::abs(p.b - q.b) > tolerance)
                ++changed;
        }
    return static_cast<double>(changed) / (static_cast<double>(x1 - x0) * (y1 - y0));
}

// The current frame drawn again with every canvas left out: the backdrop (world sprites,
// background colour, bars) with no interface on it. Nothing of the world moves in between.
inline engine::Image BareBackdrop(engine::Renderer& renderer) {
    const std::vector<engine::ui::Canvas*> canvases = engine::ui::Canvas::SortedCanvases();
    for (engine::ui::Canvas* canvas : canvases)
        canvas->SetEnabled(false);
    renderer.CaptureNextFrame();
    renderer.RenderFrame();
    // Bottom first, so canvases of equal sorting order keep their drawing order.
    for (engine::ui::Canvas* canvas : canvases)
        canvas->SetEnabled(true);
    return renderer.lastCapture() ? *renderer.lastCapture() : engine::Image{};
}

// How much of the canvas (the picture less its letterbox bars) the interface of the current
// frame changes.
inline double InterfaceShare(engine::Renderer& renderer, const engine::Image& picture) {
    return ChangedShare(picture, BareBackdrop(renderer), engine::Camera::Viewport());
}

// Below this share of the canvas a screen's interface counts as not drawn. Measured: the play
// screen's bars and buttons over the board cover the least, 8.2 to 8.5%; screens with a full
// panel or a dimmed pop-up 36 to 100%.
inline constexpr double kMinInterfaceShare = 0.04;

// Prints the interface share of a picture of the current frame and checks it.
inline void ExpectInterfaceDrawn(engine::Renderer& renderer, const engine::Image& picture,
                                 const std::string& name) {
    const double share = InterfaceShare(renderer, picture);
    std::printf("[ picture  ] %s: interface over %.1f%%\n", name.c_str(), share * 100);
    EXPECT_GT(share, kMinInterfaceShare) << name << " shows little more than its backdrop";
}
