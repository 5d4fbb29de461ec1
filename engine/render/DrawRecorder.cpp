/*
 * Turns drawing calls into a command list that can be compared with the previous one and replayed
 * on the real device. A frame runs Start, the drawing calls, optionally DropHiddenUnder, then
 * Changed and, if that is true, Replay. A changed list has to be replayed before the next Start,
 * because that call makes it the list to compare with.
 */
#include "engine/render/DrawRecorder.h"

#include <algorithm>

#include "engine/render/Image.h"

namespace engine {
namespace {
// Devices draw in 8-bit colour: a fade that has settled below that step changes nothing.
bool SameShade(const Color& a, const Color& b) {
    // Rounded to bytes, alpha 0.999 and 1.0 both give 255 and count as equal.
    const Rgba8 x = Rgba8::FromColor(a), y = Rgba8::FromColor(b);
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
}
}  // namespace

// Fields an operation does not use keep their defaults, so comparing all of them is harmless. The
// revision tells apart two states of a texture at the same address.
bool DrawCommand::operator==(const DrawCommand& o) const {
    return op == o.op && texture == o.texture && revision == o.revision && src == o.src && dst == o.dst &&
           SameShade(color, o.color) && options.rotation == o.options.rotation &&
           options.pivot == o.options.pivot && options.flipX == o.options.flipX &&
           options.flipY == o.options.flipY && SameShade(options.tint, o.options.tint) &&
           filtering == o.filtering;
}

// The target is held by reference and must outlive the recorder.
DrawRecorder::DrawRecorder(RenderDevice& target) : RenderDevice({}), target_(target) {}

void DrawRecorder::Start() {
    // The list shown stays; the one being made reuses the older storage.
    std::swap(commands_, last_);
    // With nothing valid on screen Changed is true anyway, so the old list is not needed.
    if (!shown_) last_.clear();
    commands_.clear();
}

void DrawRecorder::BeginFrame(Color clear) {
    DrawCommand c;
    c.op = DrawCommand::Op::Begin;
    c.color = clear;
    commands_.push_back(c);
}

void DrawRecorder::DrawTexture(const Texture& texture, const Rect& src, const Rect& dst,
                               const DrawOptions& options) {
    DrawCommand c;
    c.op = DrawCommand::Op::Texture;
    // Only the address is kept: the texture must stay alive until Replay dereferences it.
    c.texture = &texture;
    c.revision = texture.Revision();
    c.src = src;
    c.dst = dst;
    c.options = options;
    commands_.push_back(c);
}

void DrawRecorder::DrawRect(const Rect& rect, Color color) {
    DrawCommand c;
    c.op = DrawCommand::Op::Outline;
    c.dst = rect;
    c.color = color;
    commands_.push_back(c);
}

void DrawRecorder::FillRect(const Rect& rect, Color color) {
    DrawCommand c;
    c.op = DrawCommand::Op::Fill;
    c.dst = rect;
    c.color = color;
    commands_.push_back(c);
}

void DrawRecorder::SetClip(const Rect& rect) {
    DrawCommand c;
    c.op = DrawCommand::Op::Clip;
    c.dst = rect;
    commands_.push_back(c);
}

void DrawRecorder::ClearClip() {
    DrawCommand c;
    c.op = DrawCommand::Op::Unclip;
    commands_.push_back(c);
}

void DrawRecorder::SetTextureFiltering(TextureFiltering filtering) {
    // The base class takes the setting now; the target gets it in sequence at Replay.
    RenderDevice::SetTextureFiltering(filtering);
    DrawCommand c;
    c.op = DrawCommand::Op::Filtering;
    c.filtering = filtering;
    commands_.push_back(c);
}

namespace {
bool Covers(const Rect& outer, const Rect& inner) {
    // Half a pixel of slack: canvas rects mapped to the screen are not exact.
    constexpr float e = 0.5f;
    // An outer right edge of 719.6 still covers an inner one of 720, since 719.6 >= 719.5.
    return outer.x <= inner.x + e && outer.y <= inner.y + e && outer.x + outer.w >= inner.x + inner.w - e &&
           outer.y + outer.h >= inner.y + inner.h - e;
}
// Begin is not counted as drawing, so trimming keeps the frame's clear.
bool IsDrawing(DrawCommand::Op op) {
    return op == DrawCommand::Op::Texture || op == DrawCommand::Op::Fill || op == DrawCommand::Op::Outline;
}
}  // namespace

// Finds the last opaque fill covering the area and removes the drawing before it. Call it before
// Changed: the trimmed list is what the next frame is compared with, so an untrimmed one would
// look different.
void DrawRecorder::DropHiddenUnder(const Rect& area) {
    if (area.w <= 0 || area.h <= 0) return;
    size_t cover = 0;
    bool clipped = false;
    Rect clip;
    for (size_t i = 0; i < commands_.size(); ++i) {
        const DrawCommand& c = commands_[i];
        if (c.op == DrawCommand::Op::Clip) {
            clipped = true;
            clip = c.dst;
        } else if (c.op == DrawCommand::Op::Unclip) {
            // Only fills can be covers, not textures. The clip in force must span the area too, or
            // part of the fill would be cut away.
            clipped = false;
        } else if (c.op == DrawCommand::Op::Fill && Rgba8::FromColor(c.color).a == 255 &&
                   Covers(c.dst, area) && (!clipped || Covers(clip, area))) {
            cover = i;
        }
    }
    // Index 0 doubles as "no cover found", as BeginFrame normally holds that place.
    if (cover == 0) return;
    // Clip and filtering changes stay: what follows the cover still depends on them.
    auto hidden = commands_.begin() + static_cast<std::ptrdiff_t>(cover);
    // The range ends just before the cover, which stays. Begin, Texture, Clip, Fill, Texture with
    // the Fill as cover becomes Begin, Clip, Fill, Texture.
    commands_.erase(
        std::remove_if(commands_.begin(), hidden, [](const DrawCommand& c) { return IsDrawing(c.op); }),
        hidden);
}

void DrawRecorder::Replay() {
    for (const DrawCommand& c : commands_) {
        switch (c.op) {
            case DrawCommand::Op::Begin:
                target_.BeginFrame(c.color);
                break;
            case DrawCommand::Op::Texture:
                target_.DrawTexture(*c.texture, c.src, c.dst, c.options);
                break;
            case DrawCommand::Op::Fill:
                target_.FillRect(c.dst, c.color);
                break;
            case DrawCommand::Op::Outline:
                target_.DrawRect(c.dst, c.color);
                break;
            case DrawCommand::Op::Clip:
                target_.SetClip(c.dst);
                break;
            case DrawCommand::Op::Unclip:
                target_.ClearClip();
                break;
            case DrawCommand::Op::Filtering:
                target_.SetTextureFiltering(c.filtering);
                break;
        }
    }
    // From here on Changed compares lists instead of forcing a redraw, until Forget.
    shown_ = true;
}

}  // namespace engine
