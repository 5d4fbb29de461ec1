#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/main/ScreenInterfaces.h"

namespace GameFlows::Main::UI {

// The toast: a short message that fades in over every screen, holds half a second and fades
// out, taking no input. Not a managed panel; the main flow holds the one instance.
class UiOtherQuickNotification : public engine::Component, public IUiOtherQuickNotification {
  public:
    static constexpr float kDimRate = 2.0f;
    static constexpr float kShowRate = 1.5f;
    static constexpr float kHoldSeconds = 0.5f;
    static constexpr float kHideRate = 1.25f;

    engine::Ref<engine::ui::Image> mess_Img;
    engine::Ref<engine::ui::Text> mess_TMP;

    void Awake() override;
    void Setup(const std::string& mess) override;

    float Alpha() const { return alpha; }
    bool IsShowing() const { return ieShow >= 0; }

    // On its own canvas above the panels.
    static UiOtherQuickNotification* Build(engine::World& world, int sortingOrder = 400);

  private:
    engine::Task<void> IEShow(std::string mess);
    void Apply();

    engine::Transform* trans = nullptr;
    float alpha = 0;
    int ieShow = -1;
};

}  // namespace GameFlows::Main::UI
