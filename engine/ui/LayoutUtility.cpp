/*
 * Answers how much room a UI object asks for along one axis, and which children a layout group has
 * to place. A non-negative value on an enabled LayoutElement wins outright; a negative one counts
 * as unset. Preferred size then falls back on the object's enabled layout group and graphics,
 * minimum and flexible size on 0.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

float LayoutUtility::GetPreferredSize(const RectTransform& rt, int axis) {
    GameObject& obj = rt.gameObject();
    if (auto* e = obj.GetComponent<LayoutElement>(); e && e->enabled()) {
        float v = axis == 0 ? e->preferredWidth : e->preferredHeight;
        // Returned without comparing it with the minimum, which only raises the fallback result
        // below.
        if (v >= 0) return v;
    }
    float best = -1;
    if (auto* g = obj.GetComponent<LayoutGroup>(); g && g->enabled())
        best = std::max(best, g->PreferredSize(axis));
    obj.ForEachComponent<Graphic>([&best, axis](Graphic* gr) {
        if (!gr->enabled()) return;
        Vec2 p = gr->PreferredSize();
        best = std::max(best, axis == 0 ? p.x : p.y);
    });
    // With no enabled group or graphic, best is still -1; GetMinSize never returns a negative
    // value, so the result here is at least 0.
    return std::max(best, GetMinSize(rt, axis));
}

float LayoutUtility::GetMinSize(const RectTransform& rt, int axis) {
    if (auto* e = rt.gameObject().GetComponent<LayoutElement>(); e && e->enabled()) {
        float v = axis == 0 ? e->minWidth : e->minHeight;
        if (v >= 0) return v;
    }
    return 0;
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rt, int axis) {
    if (auto* e = rt.gameObject().GetComponent<LayoutElement>(); e && e->enabled()) {
        float v = axis == 0 ? e->flexibleWidth : e->flexibleHeight;
        if (v >= 0) return v;
    }
    return 0;
}

std::vector<RectTransform*> LayoutUtility::LayoutChildren(const RectTransform& parent) {
    std::vector<RectTransform*> out;
    for (Transform* t : parent.transform().children()) {
        GameObject& c = t->gameObject();
        if (!c.IsAlive() || !c.activeSelf()) continue;
        RectTransform* rt = c.GetComponent<RectTransform>();
        if (!rt) continue;
        if (auto* e = c.GetComponent<LayoutElement>(); e && e->enabled() && e->ignoreLayout) continue;
        out.push_back(rt);
    }
    return out;
}

}  // namespace engine::ui
