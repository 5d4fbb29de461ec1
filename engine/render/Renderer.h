#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/DrawRecorder.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/TextureCache.h"

namespace engine {

class RenderDevice;
class SpriteRenderer;
class World;

// The frame's drawing pass: clears with the main camera's background colour, draws the sprite
// renderers (by sorting order, then far to near), then the canvases (by sorting order, each
// tree in sibling order), then the letterbox bars. With the null device it keeps the UI pass
// (layout) but draws nothing. A frame that would draw exactly what is on show is neither drawn
// nor presented; a kept frame (screenshot) and a window that lost its pixels always draw.
class Renderer {
  public:
    static constexpr std::string_view kLogScreenshotWritten = "Screenshot written: ";
    static constexpr std::string_view kLogScreenshotFailed = "Screenshot failed: ";
    // Fills the window beside (or above and below) the letterboxed canvas.
    static constexpr Color kBarColor = Color::FromRGBA8(0, 0, 0);

    // The renderer of the current world, if one was installed.
    static Renderer* Current();
    // Its device (text measuring uses it); nullptr without one.
    static RenderDevice* CurrentDevice();
    // Makes a renderer for the world over a device it does not own and hooks it into the
    // world's render phase.
    static std::shared_ptr<Renderer> Install(World& world, RenderDevice& device);

    explicit Renderer(RenderDevice& device);
    Renderer() = delete;

    void Attach(World& world, const std::shared_ptr<Renderer>& self);
    void RenderFrame();
    // What the desktop does with each quality level: Low samples textures nearest-neighbour,
    // Medium linear, High the renderer's best (anisotropic where the driver has it, else linear).
    static TextureFiltering FilteringFor(int qualityLevel);

    RenderDevice& device() { return device_; }
    TextureCache& textures() { return textures_; }
    int framesRendered() const { return frames_; }
    // Frames drawn and presented (the rest showed nothing new).
    int framesPresented() const { return presented_; }
    // The next frame is drawn and presented even when nothing changed (window exposed or resized).
    void Invalidate() {
        recorder_.Forget();
        settled_ = false;
    }
    // A frame that is not worked out at all is looked at in full after this many, in case
    // something changed that neither a drawn field nor an engine change mark shows.
    static constexpr int kRecheckFrames = 30;
    // Draw calls (sprites and UI graphics) of the last frame.
    int lastDrawCount() const { return drawCount_; }

    // Keeps the pixels of the next frame (read before it is shown).
    void CaptureNextFrame() { capture_ = true; }
    const std::optional<Image>& lastCapture() const { return captured_; }
    // Writes the last captured frame as PNG; false (and logged) when there is none or it fails.
    bool WriteCapture(const std::string& path) const;

  private:
    // Nothing changed since a frame whose picture was the one on show and whose layout moved
    // nothing: this frame would draw the same again.
    bool Settled();
    void SortSprites();
    void DrawSprites();
    void DrawCanvases();
    void DrawBars();

    // A sprite with the keys it was sorted by last.
    struct SortedSprite {
        SpriteRenderer* sprite;
        int order;
        float z;
        uint64_t serial;
    };

    RenderDevice& device_;
    // Kept in drawing order between frames; sorted again only when an order or depth changed.
    std::vector<SortedSprite> sprites_;
    uint64_t spriteChanges_ = ~uint64_t{0};
    // What the frame is drawn into first; only a changed frame reaches device_.
    DrawRecorder recorder_;
    TextureCache textures_;
    int frames_ = 0;
    int presented_ = 0;
    bool settled_ = false;
    uint64_t marks_ = 0;
    int quality_ = -1;
    int quietFrames_ = 0;
    int drawCount_ = 0;
    bool capture_ = false;
    std::optional<Image> captured_;
};

}  // namespace engine
