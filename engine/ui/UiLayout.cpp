#include "engine/ui/UiLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

void Visit(GameObject& obj) {
    if (RectTransform* rt = obj.GetComponent<RectTransform>()) {
        rt->Sync();
        if (auto* fitter = obj.GetComponent<ContentSizeFitter>(); fitter && fitter->enabled()) fitter->Fit();
        if (auto* group = obj.GetComponent<LayoutGroup>(); group && group->enabled()) group->Arrange();
    }
    for (Transform* child : obj.transform().children()) {
        GameObject& c = child->gameObject();
        if (c.IsAlive() && c.activeSelf()) Visit(c);
    }
}

}  // namespace

void UiLayout::RefreshAll() {
    for (Canvas* canvas : Canvas::SortedCanvases())
        if (canvas->isRootCanvas()) Visit(canvas->gameObject());
}

void UiLayout::Rebuild(RectTransform& root) {
    Visit(root.gameObject());
}

}  // namespace engine::ui
