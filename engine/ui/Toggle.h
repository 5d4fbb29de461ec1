#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class ToggleGroup;

// An on/off control: a tap flips it (within its group's rules) and raises onValueChanged; its
// graphic (the check mark) shows while it is on.
class Toggle : public Selectable, public IPointerClickHandler {
  public:
    Event<bool> onValueChanged;
    Ref<Graphic> graphic;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    ToggleGroup* group() const;
    void SetGroup(ToggleGroup* g);

    void OnPointerClick(PointerEventData& e) override;
    void OnEnable() override;
    void OnDestroy() override;

  private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void ShowGraphic();

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

}  // namespace engine::ui
