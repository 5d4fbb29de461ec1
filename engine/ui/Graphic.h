#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vec.h"

namespace engine::ui {

class RectTransform;
struct UiDrawContext;

// Something a canvas draws in its object's rect; the pointer finds the topmost graphic that is
// a raycast target.
class Graphic : public Component {
  public:
    Color color = Color::White();
    bool raycastTarget = true;
    // A button's look (pressed, disabled...) multiplies the colour without changing it.
    Color transitionTint = Color::White();

    RectTransform& rectTransform() const;
    // The colour it draws with: colour x look x the alpha of its canvas groups.
    Color DrawColor(const UiDrawContext& ctx) const;

    virtual void Draw(UiDrawContext& /*ctx*/) {}
    // canvasPoint in canvas units; the default is the rect.
    virtual bool Raycast(Vec2 canvasPoint) const;
    // Size the content would like (for layout groups and size fitters); negative: no opinion.
    virtual Vec2 PreferredSize() const { return {-1, -1}; }

    void Awake() override;
    uint64_t VisualState() const override;
};

}  // namespace engine::ui
