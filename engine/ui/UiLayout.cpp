/*
 * Walks the object tree depth first and settles each rect before its children. RefreshAll() starts
 * at the root canvases and Rebuild() at one rect; both pass through VisitFrom(), which finds the
 * starting parent rect.
 */
#include "engine/ui/UiLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

// parent: the rect of the parent's RectTransform (none when the parent has none), passed down
// so no node works out its parents' rects again.
void Visit(GameObject& obj, const Rect* parent) {
    RectTransform* rt = obj.GetComponent<RectTransform>();
    Rect own;
    if (rt) {
        rt->SyncWithin(parent);
        if (auto* fitter = obj.GetComponent<ContentSizeFitter>(); fitter && fitter->enabled()) fitter->Fit();
        if (auto* group = obj.GetComponent<LayoutGroup>(); group && group->enabled()) group->Arrange();
        // Measured after the fitter and the group have run, so the children follow the fitted
        // size.
        own = rt->RectFor(parent ? Vec2{parent->w, parent->h} : CanvasScaler::kReferenceResolution);
    }
    for (Transform* child : obj.transform().children()) {
        GameObject& c = child->gameObject();
        // Below an object without a RectTransform the chain breaks: its children get no parent
        // rect and are measured against the reference resolution.
        if (c.IsAlive() && c.activeSelf()) Visit(c, rt ? &own : nullptr);
    }
}

void VisitFrom(GameObject& obj) {
    RectTransform* rt = obj.GetComponent<RectTransform>();
    RectTransform* up = rt ? rt->parentRect() : nullptr;
    if (!up) {
        Visit(obj, nullptr);
        return;
    }
    const Rect parent = up->rect();
    Visit(obj, &parent);
}

}  // namespace

void UiLayout::RefreshAll() {
    // Nested canvases are skipped here because the walk from their root reaches them as
    // descendants.
    for (Canvas* canvas : Canvas::SortedCanvases())
        if (canvas->isRootCanvas()) VisitFrom(canvas->gameObject());
}

void UiLayout::Rebuild(RectTransform& root) {
    VisitFrom(root.gameObject());
}

}  // namespace engine::ui
