/*
 * Turns the pointer callbacks an object receives into events that outside code can listen to. Each
 * override passes its PointerEventData straight on by reference, so what one listener changes in
 * it is seen by whoever reads it afterwards.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/EventHandlers.h"

namespace engine::ui {

// Pointer events of an object as plain events, for handlers an editor would bind (a slide
// switch listening to pointer down, up, click and drag).
class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IScrollHandler {
  public:
    // Having no listeners doesn't make an event pass through. ExecuteEvents::GetEventHandler goes
    // by the handler interfaces alone, so while this component is enabled the search stops at its
    // object for all ten kinds. A trigger added only for clicks on an item inside a scroll view
    // thus also takes the scroll and drag meant for the view.
    Event<PointerEventData&> onPointerEnter, onPointerExit, onPointerDown, onPointerUp, onPointerClick,
        onInitializePotentialDrag, onBeginDrag, onDrag, onEndDrag, onScroll;

    void OnPointerEnter(PointerEventData& e) override { onPointerEnter.Invoke(e); }
    void OnPointerExit(PointerEventData& e) override { onPointerExit.Invoke(e); }
    void OnPointerDown(PointerEventData& e) override { onPointerDown.Invoke(e); }
    void OnPointerUp(PointerEventData& e) override { onPointerUp.Invoke(e); }
    void OnPointerClick(PointerEventData& e) override { onPointerClick.Invoke(e); }
    void OnInitializePotentialDrag(PointerEventData& e) override { onInitializePotentialDrag.Invoke(e); }
    void OnBeginDrag(PointerEventData& e) override { onBeginDrag.Invoke(e); }
    void OnDrag(PointerEventData& e) override { onDrag.Invoke(e); }
    void OnEndDrag(PointerEventData& e) override { onEndDrag.Invoke(e); }
    void OnScroll(PointerEventData& e) override { onScroll.Invoke(e); }
};

}  // namespace engine::ui
