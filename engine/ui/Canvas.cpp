/*
 * Keeps the enabled canvases in a list and picks from it those that draw as their own layer,
 * bottom first. Each enabling stamps a canvas with a rising serial, which settles the order
 * between equal sorting orders.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/VisualDigest.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {
std::vector<Canvas*>& Enabled() {
    static std::vector<Canvas*> list;
    return list;
}
long g_serial = 0;
}  // namespace

// A canvas component on any ancestor makes this one nested, even if that component is disabled.
bool Canvas::isRootCanvas() const {
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject().GetComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    // The walk goes on to the top, so the outermost canvas wins; with none above, the canvas is
    // its own root.
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (auto* c = t->gameObject().GetComponent<Canvas>()) root = c;
    return root;
}

uint64_t Canvas::VisualState() const {
    return VisualDigest().Add(sortingOrder).Add(overrideSorting).Add(raycasting).Value();
}

void Canvas::Awake() {
    if (!gameObject().GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
    // Pointer routing starts with the first canvas of a world.
    EventSystem::current();
}

void Canvas::OnEnable() {
    // Enabling again takes a new serial, so the canvas moves above others with its sorting order.
    enableSerial_ = ++g_serial;
    Enabled().push_back(this);
}

void Canvas::OnDisable() {
    std::erase(Enabled(), this);
}

std::vector<Canvas*> Canvas::SortedCanvases() {
    std::vector<Canvas*> out;
    for (Canvas* c : Enabled())
        if (c->IsAlive() && c->gameObject().activeInHierarchy() && c->drawsSeparately()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) {
        // Orders 0, 5, 0 enabled in that sequence come out as first, third, second.
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->enableSerial_ < b->enableSerial_;
    });
    return out;
}

}  // namespace engine::ui
