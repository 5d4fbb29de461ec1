/*
 * Builds UI objects from components, each larger control on top of the smaller helpers: CreateRect
 * makes the object and its RectTransform, CreateImage and CreateText add a graphic to it, and the
 * controls add children and connect them. The current World creates the objects, and the returned
 * pointers are plain references to their components. Child names such as "Text" and "Viewport" are
 * fixed here.
 */
#include "engine/ui/UiBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace engine::ui {

Canvas* UiBuilder::CreateCanvas(const std::string& name, int sortingOrder) {
    GameObject* go = World::Current().CreateGameObject(name);
    go->AddComponent<RectTransform>();
    auto* canvas = go->AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    go->GetComponent<RectTransform>()->Sync();
    return canvas;
}

RectTransform* UiBuilder::CreateRect(const std::string& name, Transform& parent, Vec2 size) {
    GameObject* go = World::Current().CreateGameObject(name, &parent);
    auto* rt = go->AddComponent<RectTransform>();
    // Set before Sync(), so the first sync already works with the requested size.
    rt->sizeDelta = size;
    rt->Sync();
    return rt;
}

RectTransform* UiBuilder::CreateStretched(const std::string& name, Transform& parent) {
    RectTransform* rt = CreateRect(name, parent);
    // Replaces the default 100 by 100 size that CreateRect gave it with the parent's full area.
    rt->Stretch();
    return rt;
}

Image* UiBuilder::CreateImage(const std::string& name, Transform& parent, SpritePtr sprite, Color color,
                              Vec2 size) {
    RectTransform* rt = CreateRect(name, parent, size);
    auto* img = rt->gameObject().AddComponent<Image>();
    img->sprite = std::move(sprite);
    img->color = color;
    // A sprite with a border is drawn sliced, so its corners keep their shape when the rect is
    // larger than the picture; without a border the image keeps its default type.
    if (img->sprite && img->sprite->hasBorder()) img->type = Image::Type::Sliced;
    return img;
}

Text* UiBuilder::CreateText(const std::string& name, Transform& parent, const std::string& text, float size,
                            Color color, Text::Alignment alignment, Vec2 rectSize) {
    RectTransform* rt = CreateRect(name, parent, rectSize);
    auto* t = rt->gameObject().AddComponent<Text>();
    t->text = text;
    t->fontSize = size;
    t->color = color;
    t->alignment = alignment;
    // Labels do not take the pointer from what they sit on.
    t->raycastTarget = false;
    return t;
}

Button* UiBuilder::CreateButton(const std::string& name, Transform& parent, SpritePtr sprite,
                                const std::string& label, Vec2 size, float labelSize) {
    Image* img = CreateImage(name, parent, std::move(sprite), Color::White(), size);
    auto* button = img->gameObject().AddComponent<Button>();
    button->targetGraphic = img;
    // An empty label makes no child at all, so code that looks up "Text" must expect to find
    // nothing on such a button.
    if (!label.empty()) {
        Text* t = CreateText("Text", img->transform(), label, labelSize);
        t->rectTransform().Stretch();
    }
    return button;
}

Toggle* UiBuilder::CreateToggle(const std::string& name, Transform& parent, SpritePtr box, SpritePtr check,
                                Vec2 size) {
    Image* img = CreateImage(name, parent, std::move(box), Color::White(), size);
    auto* toggle = img->gameObject().AddComponent<Toggle>();
    toggle->targetGraphic = img;
    Image* mark = CreateImage("Checkmark", img->transform(), std::move(check), Color::White(), size);
    // The mark covers the box, so it must let the pointer through for the click to reach the
    // toggle beneath it.
    mark->raycastTarget = false;
    mark->rectTransform().Stretch();
    toggle->graphic = mark;
    // A new toggle is off, and Set() returns early when the value does not change, so
    // SetIsOn(false) would not hide the mark. It is hidden here to match the starting state.
    mark->SetEnabled(false);
    return toggle;
}

Slider* UiBuilder::CreateSlider(const std::string& name, Transform& parent, SpritePtr background,
                                SpritePtr fill, SpritePtr handle, Vec2 size) {
    Image* bar = CreateImage(name, parent, std::move(background), Color::White(), size);
    auto* slider = bar->gameObject().AddComponent<Slider>();
    // The fill sits in an area of its own, so its rect is measured against that area and not
    // directly against the bar.
    RectTransform* fillArea = CreateStretched("Fill Area", bar->transform());
    Image* fillImg = CreateImage("Fill", fillArea->transform(), std::move(fill), Color::White());
    fillImg->raycastTarget = false;
    fillImg->rectTransform().Stretch();
    slider->fillRect = &fillImg->rectTransform();
    // Without a handle sprite no handle objects are made, handleRect stays unset and the bar
    // itself becomes the target graphic.
    if (handle) {
        RectTransform* handleArea = CreateStretched("Handle Slide Area", bar->transform());
        // The handle is a square 1.4 times the bar's height, so it stands out above and below: a
        // bar 40 high gets a handle of 56 by 56.
        Image* h = CreateImage("Handle", handleArea->transform(), std::move(handle), Color::White(),
                               {size.y * 1.4f, size.y * 1.4f});
        slider->handleRect = &h->rectTransform();
        slider->targetGraphic = h;
    } else {
        slider->targetGraphic = bar;
    }
    // Comes after the rects are assigned, so the slider has its parts when it takes the starting
    // value, and no change event is raised.
    slider->SetValueWithoutNotify(slider->minValue);
    return slider;
}

ScrollRect* UiBuilder::CreateScrollView(const std::string& name, Transform& parent, Vec2 size,
                                        bool vertical) {
    // The view takes the pointer anywhere inside it, also between items.
    Image* view = CreateImage(name, parent, nullptr, Color::Clear(), size);
    auto* scroll = view->gameObject().AddComponent<ScrollRect>();
    RectTransform* viewport = CreateStretched("Viewport", view->transform());
    viewport->gameObject().AddComponent<RectMask2D>();
    RectTransform* content = CreateRect("Content", viewport->transform(), size);
    // Content is pinned to the edge where scrolling begins and stretched across the other axis. A
    // size of 300 by 200 gives vertical content 200 high with a width delta of 0, so it takes the
    // viewport's width. The pivot on the top edge makes added height grow downward.
    if (vertical) {
        content->anchorMin = {0, 1};
        content->anchorMax = {1, 1};
        content->pivot = {0.5f, 1};
        content->sizeDelta = {0, size.y};
    } else {
        // The same idea turned sideways: pinned to the left edge, as high as the viewport, and
        // growing to the right.
        content->anchorMin = {0, 0};
        content->anchorMax = {0, 1};
        content->pivot = {0, 0.5f};
        content->sizeDelta = {size.x, 0};
    }
    // Set after anchors and pivot, since the position is relative to them; zero puts the content's
    // starting edge on the viewport's.
    content->SetAnchoredPosition({0, 0});
    scroll->viewport = viewport;
    scroll->content = content;
    scroll->horizontal = !vertical;
    scroll->vertical = vertical;
    return scroll;
}

}  // namespace engine::ui
