#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Slider.h"
#include "ui/popups/UiSettingFunction.h"

namespace GameFlows::Main::UI {

// An on/off slide switch: a tap flips it, a drag leaves it on the side it was let go, and it then
// slides home. It sits on the slider's own object and takes the press, drag and release; the
// click is not bound, so one tap is one flip. Only a finished gesture that changed the state
// raises onValueChange; values set by code (shown values, the slide home) raise nothing.
class UiSettingFunctionSlider : public UiSettingFunction,
                                public engine::ui::IPointerDownHandler,
                                public engine::ui::IBeginDragHandler,
                                public engine::ui::IPointerUpHandler {
  public:
    static constexpr float kThreshold = 0.5f;
    static constexpr float kSnapSeconds = 0.5f;
    // Canvas units a press must travel to count as a drag (a shaky tap still flips).
    static constexpr float kDragDistance = 24.0f;

    engine::Ref<engine::GameObject> onObj;
    engine::Ref<engine::GameObject> offObj;
    engine::Ref<engine::ui::Slider> slider;

    bool Value() const { return value; }
    void InitValue(bool v) override;
    void OnValueChange(bool v) override;

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(engine::ui::PointerEventData& e) override;
    void OnBeginDrag(engine::ui::PointerEventData& e) override;
    void OnPointerUp(engine::ui::PointerEventData& e) override;
    // Bound to the slider's value-changed event: follows the pointer with the looks only.
    void OnSliderValueChanged(float v);

    static bool IsOn(float v) { return v >= kThreshold; }

    // A row with a glyph and a caption on the left and the switch on the right.
    static UiSettingFunctionSlider* BuildRow(engine::GameObject* parent, const std::string& name,
                                             const std::string& glyph, const std::string& caption, float y);

  private:
    void ShowLooks(bool on);
    void StopSnap();
    void SnapTo(bool on, bool animate);

    bool value = false;
    bool isDragging = false;
    bool isChangeValue = false;
};

}  // namespace GameFlows::Main::UI
