/*
 * Runs the render phase: works out whether the frame could look different, records it whole, and
 * sends it to the device only when the recording has changed or a capture is wanted. Sprites are
 * recorded first, canvases over them and bars last, so later steps cover earlier ones. Settled can
 * skip the pass altogether, and SortSprites reuses the last order where it still holds. A change
 * count read before layout and again after drawing tells whether the next frame may be skipped.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/ChangeMark.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/QualitySettings.h"
#include "engine/core/World.h"
#include "engine/host/WorldService.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/sdl/ImageFile.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiLayout.h"

namespace engine {

Renderer* Renderer::Current() {
    return WorldService<Renderer>::Peek();
}

RenderDevice* Renderer::CurrentDevice() {
    Renderer* r = Current();
    return r ? &r->device_ : nullptr;
}

std::shared_ptr<Renderer> Renderer::Install(World& world, RenderDevice& device) {
    auto r = std::make_shared<Renderer>(device);
    WorldService<Renderer>::Install(world, r);
    return r;
}

Renderer::Renderer(RenderDevice& device) : device_(device), recorder_(device), textures_(device) {}

void Renderer::Attach(World& world, const std::shared_ptr<Renderer>& self) {
    std::weak_ptr<Renderer> weak = self;
    // The world keeps the renderer only weakly: its owner (the host) decides when it goes,
    // before the device it draws with.
    world.AddHook(FramePhase::Render, [weak] {
        if (auto r = weak.lock()) r->RenderFrame();
    });
}

TextureFiltering Renderer::FilteringFor(int qualityLevel) {
    if (qualityLevel <= 0) return TextureFiltering::Nearest;
    return qualityLevel == 1 ? TextureFiltering::Linear : TextureFiltering::Best;
}

bool Renderer::Settled() {
    World* world = World::CurrentOrNull();
    // Asked every frame, so each digest is the one of the frame before.
    const bool fieldsChanged = world && world->VisualsChanged();
    const int quality = QualitySettings::GetQualityLevel();
    const bool same =
        settled_ && !fieldsChanged && !capture_ && ChangeMark::Count() == marks_ && quality == quality_;
    quality_ = quality;
    if (!same) {
        quietFrames_ = 0;
        return false;
    }
    // Quiet frames 1 to 29 are skipped and the 30th gets a full pass; the counter runs on, so the
    // next recheck comes at 60 unless something changes first.
    return ++quietFrames_ % kRecheckFrames != 0;
}

void Renderer::RenderFrame() {
    PixelSize out = device_.OutputSize();
    Camera::SetOutputSize(out.width, out.height);
    ++frames_;
    if (Settled()) return;
    // Read before layout so that a mark left by layout or drawing shows up as a difference: 41
    // here and 43 afterwards leaves settled_ false, and the next frame is worked out again.
    const uint64_t marksBefore = ChangeMark::Count();
    ui::UiLayout::RefreshAll();
    drawCount_ = 0;
    settled_ = false;
    if (device_.Kind() == RenderBackend::Null) {
        marks_ = ChangeMark::Count();
        settled_ = marks_ == marksBefore;
        return;
    }
    recorder_.Start();
    recorder_.SetTextureFiltering(FilteringFor(QualitySettings::GetQualityLevel()));
    Camera* cam = Camera::main();
    recorder_.BeginFrame(cam ? cam->backgroundColor : Color::Black());
    if (cam) DrawSprites();
    DrawCanvases();
    DrawBars();
    // The bars cover what lies outside the canvas, so a fill over the canvas hides all before it.
    recorder_.DropHiddenUnder(Camera::Viewport());
    marks_ = ChangeMark::Count();
    if (!recorder_.Changed() && !capture_) {
        settled_ = marks_ == marksBefore;
        return;
    }
    // settled_ stays false after a presented frame, so the next one is recorded too and can settle
    // only if it comes out the same.
    recorder_.Replay();
    if (capture_) {
        captured_ = device_.ReadPixels();
        capture_ = false;
    }
    device_.EndFrame();
    ++presented_;
}

void Renderer::SortSprites() {
    // The entries hold raw sprite pointers, so the list is rebuilt from Enabled whenever its
    // change count moves; spriteChanges_ starts at the largest value so that the first call builds
    // it.
    if (spriteChanges_ != SpriteRenderer::EnabledChanges()) {
        spriteChanges_ = SpriteRenderer::EnabledChanges();
        sprites_.clear();
        for (SpriteRenderer* s : SpriteRenderer::Enabled())
            sprites_.push_back({s, 0, 0, s->registrationOrder()});
    }
    // Higher orders on top, then nearer (smaller z) on top; ties as they were registered.
    auto before = [](const SortedSprite& a, const SortedSprite& b) {
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z;
        // std::sort is not stable, so without the serial two sprites with equal keys could swap
        // places from one sort to the next.
        return a.serial < b.serial;
    };
    bool sorted = true;
    for (size_t i = 0; i < sprites_.size(); ++i) {
        SortedSprite& e = sprites_[i];
        e.order = e.sprite->sortingOrder;
        e.z = e.sprite->transform().position().z;
        // The neighbour before already has this frame's keys, so one pass is enough to tell
        // whether the kept order still holds.
        if (i > 0 && before(e, sprites_[i - 1])) sorted = false;
    }
    if (!sorted) std::sort(sprites_.begin(), sprites_.end(), before);
}

void Renderer::DrawSprites() {
    Camera* cam = Camera::main();
    SortSprites();
    const float ppu = cam->PixelsPerUnit();
    // The world shows only inside the canvas's rect; the bars stay bars.
    recorder_.SetClip(Camera::Viewport());
    for (const SortedSprite& entry : sprites_) {
        SpriteRenderer* s = entry.sprite;
        if (!s->enabled() || !s->sprite || s->color.a <= 0 || !s->gameObject().activeInHierarchy()) continue;
        Texture* tex = textures_.Get(s->sprite->path);
        if (!tex) continue;
        const Transform& t = s->transform();
        Vec3 scale = t.lossyScale();
        Vec3 euler = t.eulerAngles();
        // Turns about x and y (a tile's flip) show as the picture narrowing edge-on.
        auto squash = [](float deg) { return std::fabs(std::cos(deg * std::numbers::pi_v<float> / 180.f)); };
        Vec2 size = s->DrawSize();
        // A sprite 2 units wide at scale -1, turned 60 degrees about y, with 100 pixels per unit:
        // 2 * 1 * 0.5 * 100 = 100 pixels. The sign of the scale is dropped here and comes back as
        // a flip below.
        float w = size.x * std::fabs(scale.x) * squash(euler.y) * ppu;
        float h = size.y * std::fabs(scale.y) * squash(euler.x) * ppu;
        if (w < 0.5f || h < 0.5f) continue;
        Vec2 centre = cam->WorldToScreenPoint(t.position());
        Vec2 pivot = s->sprite->pivot;
        // The pivot is a fraction measured from the bottom left while the screen's y runs down,
        // hence 1 - pivot.y: with h = 100 and pivot.y = 0 the top lies 100 pixels above the point,
        // which puts the point on the bottom edge.
        Rect dst{centre.x - w * pivot.x, centre.y - h * (1 - pivot.y), w, h};
        Rect src = s->sprite->rect.w > 0 && s->sprite->rect.h > 0
                       ? s->sprite->rect
                       : Rect{0, 0, static_cast<float>(tex->Width()), static_cast<float>(tex->Height())};
        DrawOptions o;
        o.tint = s->color;
        // A mirrored scale and a set flip cancel each other out.
        o.flipX = s->flipX != (scale.x < 0);
        o.flipY = s->flipY != (scale.y < 0);
        if (std::fabs(euler.z) > 1e-4f) {
            // DrawOptions turns clockwise, so the angle is negated. The pivot falls on the same
            // screen point dst was placed around, so the sprite turns about its own position.
            o.rotation = -euler.z;
            o.pivot = Vec2{w * pivot.x, h * (1 - pivot.y)};
        }
        recorder_.DrawTexture(*tex, src, dst, o);
        ++drawCount_;
    }
    recorder_.ClearClip();
}

void Renderer::DrawCanvases() {
    ui::UiDrawContext ctx{recorder_, textures_, ui::CanvasScaler::CurrentLetterbox()};
    // clipOn and clip mirror what the recorder was last told, so a run of nodes sharing one clip
    // rect costs one SetClip.
    bool clipOn = false;
    Rect clip;
    for (const ui::UiNode& n : ui::CanvasWalk::Collect()) {
        if (!n.draws || n.alpha <= 0) continue;
        if (n.clipped) {
            Rect c = ctx.ToScreen(n.clip);
            if (!clipOn || !(c == clip)) recorder_.SetClip(c);
            clip = c;
            clipOn = true;
            if (c.w <= 0 || c.h <= 0) continue;
        } else if (clipOn) {
            recorder_.ClearClip();
            clipOn = false;
        }
        ctx.alpha = n.alpha;
        n.graphic->Draw(ctx);
        ++drawCount_;
    }
    // A clip left on would cut off the bars drawn next.
    if (clipOn) recorder_.ClearClip();
}

void Renderer::DrawBars() {
    // UI sliding in from off the canvas would otherwise show on them.
    for (const Rect& bar : ui::CanvasScaler::CurrentLetterbox().Bars())
        if (bar.w > 0 && bar.h > 0) recorder_.FillRect(bar, kBarColor);
}

bool Renderer::WriteCapture(const std::string& path) const {
    if (!captured_) {
        Log::Error(std::string(kLogScreenshotFailed) + path + ": no frame was captured");
        return false;
    }
    std::string error;
    if (!ImageFile::SavePng(*captured_, path, &error)) {
        Log::Error(std::string(kLogScreenshotFailed) + path + ": " + error);
        return false;
    }
    Log::Info(std::string(kLogScreenshotWritten) + path);
    return true;
}

}  // namespace engine
