/*
 * Supplies the shared base of drawable UI components: access to the rect, the final colour and a
 * rectangular hit test.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/VisualDigest.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"

namespace engine::ui {

RectTransform& Graphic::rectTransform() const {
    // Dereferenced unchecked: Awake adds a RectTransform when the object has none.
    return *gameObject().GetComponent<RectTransform>();
}

Color Graphic::DrawColor(const UiDrawContext& ctx) const {
    Color c = color * transitionTint;
    // Only alpha is scaled, so group fading leaves the hue alone.
    c.a *= ctx.alpha;
    return c;
}

bool Graphic::Raycast(Vec2 canvasPoint) const {
    return rectTransform().ContainsCanvasPoint(canvasPoint);
}

uint64_t Graphic::VisualState() const {
    return VisualDigest().Add(color).Add(transitionTint).Value();
}

void Graphic::Awake() {
    if (!gameObject().GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

}  // namespace engine::ui
