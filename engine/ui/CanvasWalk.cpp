/*
 * Flattens the canvas trees into one list of graphics in drawing order, each with the alpha, flags
 * and clip it inherits. Collect takes the separately drawn canvases in order, works out what the
 * objects above each one impose, and lets Walk descend from there. State travels down by value, so
 * a branch never affects its siblings.
 */
#include "engine/ui/CanvasWalk.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

// Rects that don't meet give zero width or height instead of a negative one.
Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// An alpha of 0.5 under a parent's 0.5 gives 0.25. A group that ignores its parents replaces the
// inherited values, so the same 0.5 stays 0.5.
void ApplyGroups(GameObject& obj, UiNode& s) {
    obj.ForEachComponent<CanvasGroup>([&s](CanvasGroup* g) {
        if (!g->enabled()) return;
        if (g->ignoreParentGroups) {
            s.alpha = g->alpha;
            s.interactable = g->interactable;
            s.blocksRaycasts = g->blocksRaycasts;
        } else {
            s.alpha *= g->alpha;
            s.interactable = s.interactable && g->interactable;
            s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts;
        }
    });
}

// Reports whether the object clips its children; showGraphic turns false only for an enabled Mask
// that hides its own graphic.
bool ClipsChildren(GameObject& obj, bool* showGraphic) {
    *showGraphic = true;
    bool clips = false;
    if (auto* m = obj.GetComponent<Mask>(); m && m->enabled()) {
        clips = true;
        *showGraphic = m->showMaskGraphic;
    }
    if (auto* m = obj.GetComponent<RectMask2D>(); m && m->enabled()) clips = true;
    return clips;
}

void AddClip(GameObject& obj, UiNode& s) {
    RectTransform* rt = RectTransform::Of(obj);
    if (!rt) return;
    Rect r = rt->CanvasRect();
    // The first clip is taken whole, because intersecting with the empty default rect would hide
    // everything.
    s.clip = s.clipped ? Intersect(s.clip, r) : r;
    s.clipped = true;
}

void Walk(GameObject& obj, UiNode state, Canvas* canvas, std::vector<UiNode>& out) {
    ApplyGroups(obj, state);
    bool showGraphic = true;
    bool clips = ClipsChildren(obj, &showGraphic);
    obj.ForEachComponent<Graphic>([&](Graphic* g) {
        if (!g->enabled()) return;
        UiNode n = state;
        n.graphic = g;
        n.canvas = canvas;
        // A hidden mask graphic is still listed, just marked as not drawn, so raycasts can hit it.
        n.draws = showGraphic;
        out.push_back(n);
    });
    // Added only after the object's own graphics are listed: a mask clips its children, not
    // itself.
    if (clips) AddClip(obj, state);
    for (Transform* child : obj.transform().children()) {
        GameObject& c = child->gameObject();
        if (!c.IsAlive() || !c.activeSelf()) continue;
        // Collect walks such a canvas on its own; descending here as well would list its graphics
        // twice.
        if (auto* nested = c.GetComponent<Canvas>(); nested && nested->enabled() && nested->drawsSeparately())
            continue;
        Walk(c, state, canvas, out);
    }
}

}  // namespace

UiNode CanvasWalk::InheritedState(GameObject& obj) {
    std::vector<GameObject*> chain;
    for (Transform* t = &obj.transform(); t; t = t->parent())
        chain.push_back(&t->gameObject());
    UiNode s;
    // From the topmost object down, since a group that ignores its parents must override what came
    // before it.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        ApplyGroups(**it, s);
    return s;
}

std::vector<UiNode> CanvasWalk::Collect() {
    std::vector<UiNode> out;
    for (Canvas* canvas : Canvas::SortedCanvases()) {
        GameObject& root = canvas->gameObject();
        UiNode start;
        if (Transform* parent = root.transform().parent()) {
            // Starts at the parent because Walk applies the root's own groups; including the root
            // here would multiply its alpha in twice.
            start = InheritedState(parent->gameObject());
            // Masks above a nested canvas clip it too.
            std::vector<GameObject*> chain;
            for (Transform* t = parent; t; t = t->parent())
                chain.push_back(&t->gameObject());
            for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
                bool show = true;
                if (ClipsChildren(**it, &show)) AddClip(**it, start);
            }
        }
        Walk(root, start, canvas, out);
    }
    return out;
}

}  // namespace engine::ui
