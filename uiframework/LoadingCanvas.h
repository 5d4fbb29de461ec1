#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "framework/core/SingletonAbstract.h"

namespace My_Manager::Game_UI::Scripts {

// An overlay over every screen with three independent layers: a full-screen curtain that
// fades in and out, a clear shield that swallows input, and a small loading animation.
class LoadingCanvas : public SingletonAbstract<LoadingCanvas> {
  public:
    static constexpr float kHideSeconds = 0.15f;

    // Set by the builder.
    engine::Ref<engine::ui::Image> m_LoadingCanvas;
    engine::Ref<engine::GameObject> m_TransparentShield;
    engine::Ref<engine::GameObject> m_LoadingField;
    engine::Color m_BaseColor = engine::Color(0, 0, 0, 0);

    // 0: opaque black at once; otherwise from the base colour to opaque over `time` seconds.
    void Show(float time);
    void Hide();
    static void ShowTransparentShield();
    static void HideTransparentShield();
    static void ShowLoadingAnimation();
    static void HideLoadingAnimation();

    void LateStart() override {}
    void OnDestroy() override;

    // Builds the overlay on its own canvas above the panels (sorting order).
    static LoadingCanvas* Build(engine::World& world, int sortingOrder = 500);

  protected:
    void LateAwake() override {}

  private:
    void KillCurtainTweens();
    static void SetShown(const engine::Ref<engine::GameObject>& node, bool shown);
};

}  // namespace My_Manager::Game_UI::Scripts
