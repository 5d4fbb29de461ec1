#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Vec.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

// Turns a scroll view into a paged one: the content's children, laid out by a horizontal or a
// vertical layout group, are pages; after a drag the content glides to the nearest page, a short
// flick turns one page, and optional buttons turn pages and stop at the ends.
class MyScrollSnapRect : public engine::Component,
                         public engine::ui::IBeginDragHandler,
                         public engine::ui::IEndDragHandler,
                         public engine::ui::IDragHandler {
  public:
    engine::Ref<engine::ui::Button> nextBt;
    engine::Ref<engine::ui::Button> preBt;
    // Pages shown at once beyond the first.
    int maxShowChildCount = 0;
    float minLerpDistance = 0.25f;
    float lerpSpeed = 7.5f;
    float minPointerMove = 25;
    bool usedPadding = true;
    bool isCenterAlignment = true;
    engine::Ref<engine::ui::ScrollRect> scrollRect;

    // A glide has settled on this page.
    engine::Event<int> OnLerpPositionDone_Callback;
    // The content moved: the fractional page index.
    engine::Event<float> OnDragParent_Callback;

    bool IsInitialized() const { return isInitialized; }
    bool IsHorizontal() const { return isHorizontal; }
    bool IsLerp() const { return isLerp; }
    engine::Vec2 LerpTo() const { return lerpTo; }
    int GetCurrentChild() const { return currentChild; }
    int PageCount() const { return static_cast<int>(childRects.size()); }
    // The last page a glide may settle on (never below the first).
    int LastPage() const;

    // Glides to the nearest page.
    void SetPosition();
    // Jumps to a page at once.
    void SetPosition(int childIndex);
    void OnScroll();

    void OnBeginDrag(engine::ui::PointerEventData& e) override;
    void OnDrag(engine::ui::PointerEventData& e) override;
    void OnEndDrag(engine::ui::PointerEventData& e) override;

    void OnEnable() override;
    void Update() override;

  private:
    void SetUp();
    float PageSize(int i) const;
    float Padding() const;
    float ContentPosition() const;
    float GetAnchorPosition(int page) const;
    engine::Vec2 AnchorOf(int page) const;
    int GetNearestChild() const;
    float GetNearestChild_Float() const;
    int Clamp(int page) const;
    void SetButtons();
    void OnClick_NextButton();
    void OnClick_PreviousButton();
    void Turn(int step);
    void RaiseDrag();
    void Settle();

    bool isInitialized = false;
    bool isHorizontal = true;
    int currentChild = 0;
    bool isMouseDown = false;
    bool isLerp = false;
    engine::Vec2 lerpTo;
    engine::Ref<engine::ui::RectTransform> content;
    engine::Ref<engine::ui::HorizontalLayoutGroup> horizontalLayoutGroup;
    engine::Ref<engine::ui::VerticalLayoutGroup> verticalLayoutGroup;
    float childSpacing = 0;
    std::vector<engine::Ref<engine::ui::RectTransform>> childRects;
    engine::Vec2 lastPointerPos;
    engine::Vec2 rectSize;
    float nearestChildFloat = 0;
    bool buttonsHooked = false;
};
