#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/RenderDevice.h"

namespace engine {

// One drawing call as the frame asked for it; textures by address and revision, so two equal
// lists draw the same picture.
struct DrawCommand {
    enum class Op : uint8_t { Begin, Texture, Fill, Outline, Clip, Unclip, Filtering };
    Op op = Op::Begin;
    const Texture* texture = nullptr;
    uint64_t revision = 0;
    Rect src;
    Rect dst;
    Color color;
    DrawOptions options;
    TextureFiltering filtering = TextureFiltering::Linear;
    bool operator==(const DrawCommand& o) const;
};

// Stands in for a device while a frame is drawn: the drawing calls are kept as a list, and
// everything else (textures, text, sizes) goes to the real device. The frame reaches the real
// device only when its list differs from the last one shown, so an unchanged screen is neither
// drawn nor presented again.
class DrawRecorder : public RenderDevice {
  public:
    explicit DrawRecorder(RenderDevice& target);

    // Starts a new list (the last one is kept to compare with).
    void Start();
    // Whether this frame's list differs from the last one shown.
    bool Changed() const { return !shown_ || commands_ != last_; }
    // Leaves out what an opaque fill over the whole of `area` hides (the screen under a loading
    // screen, say); whatever lies outside `area` must be covered by later drawing.
    void DropHiddenUnder(const Rect& area);
    // Draws the list on the real device (without presenting it) and keeps it as the one shown.
    void Replay();
    // The next frame is drawn whatever its list (the window lost its pixels).
    void Forget() { shown_ = false; }
    size_t CommandCount() const { return commands_.size(); }

    RenderBackend Kind() const override { return target_.Kind(); }
    void BeginFrame(Color clear) override;
    void EndFrame() override {}
    void DrawTexture(const Texture& texture, const Rect& src, const Rect& dst,
                     const DrawOptions& options = {}) override;
    using RenderDevice::DrawTexture;
    void DrawRect(const Rect& rect, Color color) override;
    void FillRect(const Rect& rect, Color color) override;
    void SetClip(const Rect& rect) override;
    void ClearClip() override;
    PixelSize OutputSize() const override { return target_.OutputSize(); }
    Image ReadPixels() override { return target_.ReadPixels(); }
    std::unique_ptr<Texture> CreateTexture(const Image& image) override {
        return target_.CreateTexture(image);
    }
    TextImage RenderText(const TextStyle& style, std::string_view utf8) override {
        return target_.RenderText(style, utf8);
    }
    PixelSize MeasureText(const TextStyle& style, std::string_view utf8) override {
        return target_.MeasureText(style, utf8);
    }
    void SetTextureFiltering(TextureFiltering filtering) override;

  private:
    RenderDevice& target_;
    std::vector<DrawCommand> commands_;
    std::vector<DrawCommand> last_;
    bool shown_ = false;
};

}  // namespace engine
