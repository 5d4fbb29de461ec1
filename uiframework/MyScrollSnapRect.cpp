/*
 * Makes a scrolled row or column of pages come to rest on one page. SetUp reads the layout group
 * and the page rects; a drag's end, the two buttons and SetPosition choose currentChild and put
 * its position in lerpTo. While isLerp is set, Update glides the content there and finishes in
 * Settle, which reports the page. Pages are collected only in SetUp, so a change of children needs
 * another SetUp.
 */
#include "uiframework/MyScrollSnapRect.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void MyScrollSnapRect::OnEnable() {
    SetUp();
}

void MyScrollSnapRect::SetUp() {
    if (!scrollRect) scrollRect = gameObject().GetComponent<engine::ui::ScrollRect>();
    engine::ui::ScrollRect* scroll = scrollRect.Get();
    if (!scroll) return;
    engine::ui::RectTransform* view = scroll->viewRect();
    if (!view) view = engine::ui::RectTransform::Of(gameObject());
    rectSize = view ? view->size() : engine::Vec2{};
    content = scroll->content;
    engine::ui::RectTransform* c = content.Get();
    if (!c) return;
    horizontalLayoutGroup = c->gameObject().GetComponent<engine::ui::HorizontalLayoutGroup>();
    verticalLayoutGroup = c->gameObject().GetComponent<engine::ui::VerticalLayoutGroup>();
    if (auto* h = horizontalLayoutGroup.Get()) {
        isHorizontal = true;
        childSpacing = h->spacing;
    } else if (auto* v = verticalLayoutGroup.Get()) {
        isHorizontal = false;
        childSpacing = v->spacing;
    } else {
        // Without a layout group there is no axis or spacing to work with. Set-up ends early, and
        // on a first attempt isInitialized stays false, which keeps Update idle.
        return;
    }
    childRects.clear();
    for (engine::Transform* child : c->transform().children())
        if (auto* rect = engine::ui::RectTransform::Of(child->gameObject())) childRects.emplace_back(rect);
    // Set-up repeats each time the object is enabled; a second listener would turn two pages per
    // click.
    if (!buttonsHooked) {
        if (auto* next = nextBt.Get()) next->onClick.AddListener([this] { OnClick_NextButton(); });
        if (auto* prev = preBt.Get()) prev->onClick.AddListener([this] { OnClick_PreviousButton(); });
        buttonsHooked = true;
    }
    // Only picks the nearest page and starts a glide to it; Update does the moving.
    SetPosition();
    isMouseDown = false;
    isInitialized = true;
}

// The highest page that may become current: 5 pages with maxShowChildCount at 2 give 2.
int MyScrollSnapRect::LastPage() const {
    // no pages, or more shown at once than there are, still leaves the first page
    return std::max(0, PageCount() - 1 - maxShowChildCount);
}

int MyScrollSnapRect::Clamp(int page) const {
    // LastPage is never below 0, which keeps the bounds in the order std::clamp requires.
    return std::clamp(page, 0, LastPage());
}

float MyScrollSnapRect::PageSize(int i) const {
    if (i < 0 || i >= PageCount()) return 0;
    const engine::ui::RectTransform* page = childRects[static_cast<size_t>(i)].Get();
    if (!page) return 0;
    return isHorizontal ? page->sizeDelta.x : page->sizeDelta.y;
}

float MyScrollSnapRect::Padding() const {
    if (isHorizontal) return horizontalLayoutGroup ? horizontalLayoutGroup->padding.left : 0;
    return verticalLayoutGroup ? verticalLayoutGroup->padding.top : 0;
}

float MyScrollSnapRect::ContentPosition() const {
    const engine::ui::RectTransform* c = content.Get();
    if (!c) return 0;
    return isHorizontal ? c->anchoredPosition().x : c->anchoredPosition().y;
}

// Adds the sizes and gaps of the pages before this one and negates the sum, as content moves
// against the scroll direction. With pages of 300 and a spacing of 20, page 2 lies at -640;
// centred in a viewport of 500 it shifts by (300 - 500) / 2 to -540.
float MyScrollSnapRect::GetAnchorPosition(int page) const {
    float a = 0;
    for (int j = 0; j < page; ++j)
        a += PageSize(j) + childSpacing;
    const float viewport = isHorizontal ? rectSize.x : rectSize.y;
    if (isCenterAlignment) a += (PageSize(page) - viewport) * 0.5f;
    if (usedPadding) a += Padding();
    return -a;
}

engine::Vec2 MyScrollSnapRect::AnchorOf(int page) const {
    const float a = GetAnchorPosition(page);
    return isHorizontal ? engine::Vec2{a, 0} : engine::Vec2{0, a};
}

// Walks the pages until their running end reaches the scrolled distance plus half a span. With
// spans of 320 and no padding, position -150 stops at page 0 because 320 >= 310, while -200 fails
// there with 320 < 360 and gives page 1.
int MyScrollSnapRect::GetNearestChild() const {
    const float d = ContentPosition();
    float b = Padding();
    for (int i = 0; i < PageCount(); ++i) {
        const float span = PageSize(i) + childSpacing;
        b += span;
        if (b >= span * 0.5f - d) return Clamp(i);
    }
    // With no pages this passes -1, which Clamp raises to 0.
    return Clamp(PageCount() - 1);
}

// The same walk as GetNearestChild, with the part of a page added. For spans of 320 without
// padding, position -200 finds page 1 and adds -120 / 320, giving 0.625.
float MyScrollSnapRect::GetNearestChild_Float() const {
    const float d = ContentPosition();
    float b = Padding();
    const float last = static_cast<float>(LastPage());
    for (int i = 0; i < PageCount(); ++i) {
        const float span = PageSize(i) + childSpacing;
        b += span;
        if (b < span * 0.5f - d) continue;
        float result = static_cast<float>(i);
        // Only a horizontal row gets a fraction; a column reports whole pages. The test on span
        // avoids dividing by zero.
        if (isHorizontal && d <= 0 && span > 0) result += std::clamp(-(b - span + d) / span, -0.5f, 0.5f);
        return std::clamp(result, 0.0f, last);
    }
    return std::clamp(static_cast<float>(PageCount() - 1), 0.0f, last);
}

void MyScrollSnapRect::SetPosition() {
    currentChild = GetNearestChild();
    lerpTo = AnchorOf(currentChild);
    isLerp = true;
}

void MyScrollSnapRect::SetPosition(int childIndex) {
    // A page may be asked for before the first enable, when the page sizes are not yet known.
    if (!isInitialized) SetUp();
    currentChild = Clamp(childIndex);
    lerpTo = AnchorOf(currentChild);
    // Jumps straight to the page, so no glide follows and OnLerpPositionDone_Callback is not
    // raised from here.
    if (auto* c = content.Get()) c->SetAnchoredPosition(lerpTo);
    isLerp = false;
    if (auto* scroll = scrollRect.Get()) scroll->StopMovement();
    SetButtons();
}

void MyScrollSnapRect::Turn(int step) {
    // Counts from the chosen page, not from where the content is now, so quick clicks during a
    // glide add up. At either end the page stays the same and the content glides back to it.
    currentChild = Clamp(currentChild + step);
    lerpTo = AnchorOf(currentChild);
    isLerp = true;
}

void MyScrollSnapRect::OnClick_NextButton() {
    Turn(1);
}

void MyScrollSnapRect::OnClick_PreviousButton() {
    Turn(-1);
}

void MyScrollSnapRect::SetButtons() {
    const int c = currentChild, last = PageCount() - 1;
    // one page or none: the buttons stay as they are
    if (c <= 0 && c >= last) return;
    if (auto* prev = preBt.Get()) prev->interactable = c > 0;
    if (auto* next = nextBt.Get()) next->interactable = c < last;
}

void MyScrollSnapRect::RaiseDrag() {
    // Skips the walk over the pages when nobody listens.
    if (OnDragParent_Callback.ListenerCount() == 0) return;
    nearestChildFloat = GetNearestChild_Float();
    OnDragParent_Callback.Invoke(nearestChildFloat);
}

void MyScrollSnapRect::Update() {
    if (!isInitialized || !isLerp) return;
    engine::ui::RectTransform* c = content.Get();
    if (!c) return;
    // The share of the remaining way covered this frame, in real time. A speed of 10 and a frame
    // of 0.02 give a fifth; the cap at 1 keeps a long frame from overshooting.
    const float t = std::min(lerpSpeed * engine::Time::unscaledDeltaTime(), 1.0f);
    const engine::Vec2 p = c->anchoredPosition();
    c->SetAnchoredPosition(p + (lerpTo - p) * t);
    RaiseDrag();
    const engine::Vec2 left = lerpTo - c->anchoredPosition();
    // The squared distance is compared, so a minLerpDistance of 4 means 2 units.
    if (left.x * left.x + left.y * left.y < minLerpDistance) Settle();
}

void MyScrollSnapRect::Settle() {
    if (auto* c = content.Get()) c->SetAnchoredPosition(lerpTo);
    // Cleared before the callback, so a listener that starts another move is not cancelled on
    // return.
    isLerp = false;
    if (auto* scroll = scrollRect.Get()) scroll->StopMovement();
    SetButtons();
    OnLerpPositionDone_Callback.Invoke(currentChild);
}

void MyScrollSnapRect::OnScroll() {
    RaiseDrag();
}

void MyScrollSnapRect::OnBeginDrag(engine::ui::PointerEventData& e) {
    // The drag takes over from a running glide, which would otherwise pull the content back under
    // the pointer.
    isLerp = false;
    lerpTo = {0, 0};
    lastPointerPos = e.canvasPosition;
}

void MyScrollSnapRect::OnDrag(engine::ui::PointerEventData& /*e*/) {
    RaiseDrag();
}

void MyScrollSnapRect::OnEndDrag(engine::ui::PointerEventData& e) {
    // A drag that already reached another page goes to the nearest one; the flick test matters
    // only while the starting page is still nearest.
    if (GetNearestChild() != currentChild) {
        SetPosition();
        return;
    }
    // canvas positions run up: a flick to the left or upwards travels below zero on its axis
    const engine::Vec2 travel = lastPointerPos - e.canvasPosition;
    const float m = isHorizontal ? travel.x : travel.y;
    // A leftward flick from x 500 to 380 gives m = 120 and turns by 1. An upward one from y 200 to
    // 320 gives -120, and the negated -1 again turns by 1. Travel within minPointerMove glides
    // back to the nearest page.
    const int forward = isHorizontal ? 1 : -1;
    if (m > minPointerMove)
        Turn(forward);
    else if (m < -minPointerMove)
        Turn(-forward);
    else
        SetPosition();
}
