#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Texture.h"

namespace engine {

class EventQueue;

// Where the device layer writes its few log lines; the engine log is plugged in here.
using RenderLogSink = std::function<void(const std::string&)>;

// A rendered line of text: the texture (none for an empty line) and its size in pixels.
struct TextImage {
    std::unique_ptr<Texture> texture;
    PixelSize size;
};

// The one drawing interface. Coordinates are output pixels, y down, origin top-left.
// Backends: an SDL window, an offscreen software surface, and null (draws nothing).
class RenderDevice {
  public:
    static constexpr std::string_view kLogImageFailed = "Render: could not read image ";
    static constexpr std::string_view kLogTextureFailed = "Render: could not make a texture: ";
    static constexpr std::string_view kLogWindowFailed = "Render: could not open the window: ";
    static constexpr std::string_view kLogOffscreenFailed = "Render: could not make the offscreen surface: ";

    // Gives nothing (and logs why) when the backend cannot start, e.g. a window with no display.
    static std::unique_ptr<RenderDevice> Create(RenderBackend kind, int width, int height,
                                                const std::string& title, RenderLogSink log = {});

    virtual ~RenderDevice() = default;
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    virtual RenderBackend Kind() const = 0;

    // Starts a frame: clears to the colour and lifts any clip.
    virtual void BeginFrame(Color clear) = 0;
    // Shows the frame (window) or leaves it in the surface (offscreen).
    virtual void EndFrame() = 0;

    // src is in texture pixels; dst in output pixels.
    virtual void DrawTexture(const Texture& texture, const Rect& src, const Rect& dst,
                             const DrawOptions& options = {}) = 0;
    void DrawTexture(const Texture& texture, const Rect& dst, const DrawOptions& options = {});
    // Corners keep their size (times borderScale), edges stretch one way, the middle both ways.
    void DrawNineSlice(const Texture& texture, const NineSliceBorders& borders, const Rect& dst,
                       Color tint = Color::White(), float borderScale = 1.0f);
    // One-pixel outline.
    virtual void DrawRect(const Rect& rect, Color color) = 0;
    virtual void FillRect(const Rect& rect, Color color) = 0;
    virtual void SetClip(const Rect& rect) = 0;
    virtual void ClearClip() = 0;

    virtual PixelSize OutputSize() const = 0;
    // What has been drawn so far this frame (call before EndFrame on the window backend).
    virtual Image ReadPixels() = 0;

    virtual std::unique_ptr<Texture> CreateTexture(const Image& image) = 0;
    // PNG or JPEG; nothing (and a log line) when the file cannot be read.
    std::unique_ptr<Texture> LoadTexture(const std::string& path);

    // Fonts are opened once per file and size and kept.
    virtual TextImage RenderText(const TextStyle& style, std::string_view utf8) = 0;
    virtual PixelSize MeasureText(const TextStyle& style, std::string_view utf8) = 0;

    // Moves the window's input and window events into the queue; headless backends add none.
    virtual void PollEvents(EventQueue& queue);

    // Applies to every texture drawn from now on.
    virtual void SetTextureFiltering(TextureFiltering filtering) { filtering_ = filtering; }
    TextureFiltering textureFiltering() const { return filtering_; }

  protected:
    explicit RenderDevice(RenderLogSink log) : log_(std::move(log)) {}
    TextureFiltering filtering_ = TextureFiltering::Linear;
    void WriteLog(const std::string& line) const;

  private:
    RenderLogSink log_;
};

}  // namespace engine
