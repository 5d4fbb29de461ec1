/*
 * Builds the popup and menu controllers in code and puts them on panel nodes. Each pairs an open
 * clip with a close clip, and each clip ends with an event whose name
 * UiPanelAbstract::OnAnimationEvent compares as text, so the spelling must match on both sides.
 */
#include "uiframework/UiPanelAnimations.h"

#include "engine/animation/AnimationClip.h"

namespace MyManager::GameUI {
namespace {

using engine::AnimationClip;
using engine::AnimatorController;
using engine::Ease;
using engine::Vec3;

std::shared_ptr<const AnimatorController> MakeController(std::shared_ptr<AnimationClip> open,
                                                         std::shared_ptr<AnimationClip> close) {
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Open", std::move(open));
    c->AddState("Close", std::move(close));
    c->AddTransition("Open", "Open");
    c->AddTransition("Close", "Close");
    return c;
}

}  // namespace

std::shared_ptr<const AnimatorController> UiPanelAnimations::Popup() {
    // Built on the first call; later calls share the same read-only controller.
    static const auto controller = [] {
        const float t = kPopupOpenSeconds;
        auto open = std::make_shared<AnimationClip>("Open", t);
        // With t = 0.32 the scale peaks at 1.04 after 0.208 s and settles to 1 by the end, while
        // alpha is already full at 0.144 s.
        open->ScaleKey(0, Vec3{0.82f, 0.82f, 1})
            .ScaleKey(t * 0.65f, Vec3{1.04f, 1.04f, 1}, Ease::OutQuad)
            .ScaleKey(t, Vec3{1, 1, 1}, Ease::InOutSine)
            .AlphaKey(0, 0)
            .AlphaKey(t * 0.45f, 1, Ease::OutQuad)
            .AlphaKey(t, 1)
            .AddEvent(t, "OnOpenCompleted");
        const float c = kPopupCloseSeconds;
        auto close = std::make_shared<AnimationClip>("Close", c);
        // Alpha reaches 0 at 0.2 s, the moment of the event that hides the node, so nothing
        // visibly pops out.
        close->ScaleKey(0, Vec3{1, 1, 1})
            .ScaleKey(c, Vec3{0.86f, 0.86f, 1}, Ease::InQuad)
            .AlphaKey(0, 1)
            .AlphaKey(c, 0, Ease::InQuad)
            .AddEvent(c, "OnCloseCompleted");
        return MakeController(open, close);
    }();
    return controller;
}

std::shared_ptr<const AnimatorController> UiPanelAnimations::Menu() {
    static const auto controller = [] {
        const float t = kMenuOpenSeconds;
        auto open = std::make_shared<AnimationClip>("Open", t);
        // Shrinks from 1.05 to 1 without overshoot, and turns fully opaque only at the end, 0.25
        // s.
        open->ScaleKey(0, Vec3{1.05f, 1.05f, 1})
            .ScaleKey(t, Vec3{1, 1, 1}, Ease::OutCubic)
            .AlphaKey(0, 0)
            .AlphaKey(t, 1, Ease::OutQuad)
            .AddEvent(t, "OnOpenCompleted");
        const float c = kMenuCloseSeconds;
        auto close = std::make_shared<AnimationClip>("Close", c);
        close->ScaleKey(0, Vec3{1, 1, 1})
            .ScaleKey(c, Vec3{0.97f, 0.97f, 1}, Ease::InQuad)
            .AlphaKey(0, 1)
            .AlphaKey(c, 0, Ease::InQuad)
            .AddEvent(c, "OnCloseCompleted");
        return MakeController(open, close);
    }();
    return controller;
}

// Call before the panel's Initialized, which looks the animator up and switches the panel's
// animations off when it finds none.
engine::Animator* UiPanelAnimations::Attach(engine::GameObject& node,
                                            std::shared_ptr<const AnimatorController> controller) {
    auto* animator = node.AddComponent<engine::Animator>();
    animator->controller = std::move(controller);
    animator->updateMode = engine::Animator::UpdateMode::UnscaledTime;
    return animator;
}

}  // namespace MyManager::GameUI
