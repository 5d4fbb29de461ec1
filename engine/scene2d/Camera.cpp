/*
 * Keeps a list of enabled cameras and one output size shared by all of them, and converts between
 * output pixels and world units. The size set by SetOutputSize shapes the letterboxed viewport,
 * the viewport's height gives the pixels per unit, and both point conversions build on those two.
 * Nothing derived is stored, so a conversion follows the size that was set last.
 */
#include "engine/scene2d/Camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/ChangeMark.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/VisualDigest.h"
#include "engine/render/Letterbox.h"

namespace engine {
namespace {
std::vector<Camera*>& Cameras() {
    static std::vector<Camera*> list;
    return list;
}
Vec2 g_output{540, 960};
}  // namespace

uint64_t Camera::VisualState() const {
    return VisualDigest().Add(orthographicSize).Add(backgroundColor).Add(depth).Add(gameObject().tag).Value();
}

void Camera::OnEnable() {
    Cameras().push_back(this);
}
void Camera::OnDisable() {
    std::erase(Cameras(), this);
}

Camera* Camera::main() {
    Camera* best = nullptr;
    // The lowest depth wins. The comparison is strict, so of two tagged cameras at equal depth the
    // one enabled earlier stays.
    for (Camera* c : Cameras())
        if (c->gameObject().tag == "MainCamera" && (!best || c->depth < best->depth)) best = c;
    // With no tagged camera, the one enabled earliest stands in; null comes back only when no
    // camera is enabled.
    if (!best && !Cameras().empty()) best = Cameras().front();
    return best;
}

void Camera::SetOutputSize(int w, int h) {
    // At least one pixel each way, so later divisions by the output size never meet a zero.
    const Vec2 size{static_cast<float>(std::max(1, w)), static_cast<float>(std::max(1, h))};
    if (size == g_output) return;
    g_output = size;
    ChangeMark::Mark();
}
Vec2 Camera::OutputSize() {
    return g_output;
}

Rect Camera::Viewport() {
    Letterbox box;
    box.SetOutputSize({static_cast<int>(std::lround(g_output.x)), static_cast<int>(std::lround(g_output.y))});
    return box.Viewport();
}

float Camera::aspect() const {
    const Vec2 canvas = Letterbox::kReferenceSize;
    return canvas.x / canvas.y;
}

// A viewport 960 pixels high with orthographicSize 5 shows 10 units, so 96 pixels per unit. The
// lower bound keeps a zero or negative size from dividing by zero or flipping the picture.
float Camera::PixelsPerUnit() const {
    return Viewport().h / (2 * std::max(0.0001f, orthographicSize));
}

Vec3 Camera::ScreenToWorldPoint(Vec2 screen) const {
    const Rect view = Viewport();
    const float ppu = PixelsPerUnit();
    const Vec2 mid = view.Center();
    const Vec3 c = transform().position();
    // The y term is subtracted because screen y grows downwards and world y upwards. The result
    // lies at the camera's own z.
    return {c.x + (screen.x - mid.x) / ppu, c.y - (screen.y - mid.y) / ppu, c.z};
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const {
    const Rect view = Viewport();
    const float ppu = PixelsPerUnit();
    const Vec2 mid = view.Center();
    const Vec3 c = transform().position();
    return {mid.x + (world.x - c.x) * ppu, mid.y - (world.y - c.y) * ppu};
}

}  // namespace engine
