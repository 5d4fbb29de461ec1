#include "engine/scene2d/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {
std::vector<Camera*>& Cameras() {
    static std::vector<Camera*> list;
    return list;
}
Vec2 g_output{540, 960};
}  // namespace

void Camera::OnEnable() {
    Cameras().push_back(this);
}
void Camera::OnDisable() {
    std::erase(Cameras(), this);
}

Camera* Camera::main() {
    Camera* best = nullptr;
    for (Camera* c : Cameras())
        if (c->gameObject().tag == "MainCamera" && (!best || c->depth < best->depth)) best = c;
    if (!best && !Cameras().empty()) best = Cameras().front();
    return best;
}

void Camera::SetOutputSize(int w, int h) {
    g_output = {static_cast<float>(std::max(1, w)), static_cast<float>(std::max(1, h))};
}
Vec2 Camera::OutputSize() {
    return g_output;
}

float Camera::aspect() const {
    return g_output.x / g_output.y;
}

float Camera::PixelsPerUnit() const {
    return g_output.y / (2 * std::max(0.0001f, orthographicSize));
}

Vec3 Camera::ScreenToWorldPoint(Vec2 screen) const {
    float ppu = PixelsPerUnit();
    Vec3 c = transform().position();
    return {c.x + (screen.x - g_output.x * 0.5f) / ppu, c.y - (screen.y - g_output.y * 0.5f) / ppu, c.z};
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const {
    float ppu = PixelsPerUnit();
    Vec3 c = transform().position();
    return {g_output.x * 0.5f + (world.x - c.x) * ppu, g_output.y * 0.5f - (world.y - c.y) * ppu};
}

}  // namespace engine
