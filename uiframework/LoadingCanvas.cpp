/*
 * Builds a canvas with a curtain, an input shield and a loading animation, and switches them on
 * and off. Show and Hide fade the curtain with tweens that have the curtain as their target, which
 * lets each call find and kill the fade before it. The shield and the animation are plain active
 * flags behind static calls that do nothing without an instance. A reference that is null turns
 * the matching call into a no-op.
 */
#include "uiframework/LoadingCanvas.h"

#include <cmath>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Tween.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "uiframework/UiKit.h"

namespace My_Manager::Game_UI::Scripts {

using MyManager::GameUI::UiKit;

void LoadingCanvas::KillCurtainTweens() {
    if (auto* curtain = m_LoadingCanvas.Get()) gameObject().world().tweens().Kill(curtain);
}

void LoadingCanvas::Show(float time) {
    engine::ui::Image* curtain = m_LoadingCanvas.Get();
    if (!curtain) return;
    // A fade-out still running would hide the curtain under the new show.
    KillCurtainTweens();
    if (time <= 0) {
        curtain->color = engine::Color::Black();
        curtain->gameObject().SetActive(true);
        return;
    }
    // A timed show starts over from the base colour, fully clear by default, even when the curtain
    // was already partly visible.
    curtain->color = m_BaseColor;
    curtain->gameObject().SetActive(true);
    engine::Tweens::To([curtain] { return curtain->color.a; }, [curtain](float a) { curtain->color.a = a; },
                       1.0f, time)
        ->SetEase(engine::Ease::InSine)
        .SetUpdate(true)
        .SetTarget(curtain);
}

void LoadingCanvas::Hide() {
    engine::ui::Image* curtain = m_LoadingCanvas.Get();
    if (!curtain) return;
    KillCurtainTweens();
    engine::Ref<engine::ui::Image> ref(curtain);
    // Starts from the present alpha, so hiding in the middle of a show fades on from there without
    // a jump.
    engine::Tweens::To([curtain] { return curtain->color.a; }, [curtain](float a) { curtain->color.a = a; },
                       0.0f, kHideSeconds)
        ->SetEase(engine::Ease::OutSine)
        .SetUpdate(true)
        .SetTarget(curtain)
        .OnComplete([ref] {
            // The node stays active until the fade is over, since switching it off earlier would
            // cut the fade short. The Ref covers a curtain destroyed in the meantime.
            if (auto* c = ref.Get()) c->gameObject().SetActive(false);
        });
}

void LoadingCanvas::SetShown(const engine::Ref<engine::GameObject>& node, bool shown) {
    if (auto* n = node.Get()) n->SetActive(shown);
}

void LoadingCanvas::ShowTransparentShield() {
    if (auto* self = Instance()) SetShown(self->m_TransparentShield, true);
}

void LoadingCanvas::HideTransparentShield() {
    if (auto* self = Instance()) SetShown(self->m_TransparentShield, false);
}

void LoadingCanvas::ShowLoadingAnimation() {
    if (auto* self = Instance()) SetShown(self->m_LoadingField, true);
}

void LoadingCanvas::HideLoadingAnimation() {
    if (auto* self = Instance()) SetShown(self->m_LoadingField, false);
}

void LoadingCanvas::OnDestroy() {
    // The fade lambdas hold the raw curtain pointer, so no fade may be left running past this
    // object.
    KillCurtainTweens();
    SingletonAbstract<LoadingCanvas>::OnDestroy();
}

namespace {

// A ring of dots turning on real time, so it also spins while the game is paused.
std::shared_ptr<const engine::AnimatorController> SpinController() {
    // Made on first use and shared by later builds.
    static const auto controller = [] {
        auto clip = std::make_shared<engine::AnimationClip>("Spin", 1.0f, true);
        // From 0 to -360 degrees is one full turn, so the last pose matches the first and the loop
        // shows no jump.
        clip->RotationKey(0, 0).RotationKey(1.0f, -360);
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddState("Spin", clip);
        c->defaultState = "Spin";
        return c;
    }();
    return controller;
}

}  // namespace

LoadingCanvas* LoadingCanvas::Build(engine::World& world, int sortingOrder) {
    auto* root = world.CreateGameObject("LoadingCanvas");
    // Kept inactive while it is put together, so the component gets its references before the
    // overlay first becomes active.
    root->SetActive(false);
    root->AddComponent<engine::ui::RectTransform>();
    auto* canvas = root->AddComponent<engine::ui::Canvas>();
    canvas->sortingOrder = sortingOrder;

    auto* curtain = UiKit::Image(root, "Curtain", "", engine::Color::Black());
    curtain->gameObject().SetActive(false);

    auto* shield = UiKit::Image(root, "TransparentShield", "", engine::Color::Clear());
    shield->gameObject().SetActive(false);

    auto* field = UiKit::Node(root, "LoadingField");
    UiKit::Place(field, {0.5f, 0.5f}, {170, 170});
    UiKit::Image(field, "Backdrop", "panel_inner", engine::Color(0.08f, 0.05f, 0.03f, 0.7f));
    auto* ring = UiKit::Node(field, "Spinner");
    UiKit::Place(ring, {0.5f, 0.5f}, {110, 110});
    const int dots = 8;
    for (int i = 0; i < dots; ++i) {
        // The dot's angle in radians, as a share of a full turn: of 8 dots, dot 2 gets about 1.57
        // and sits near (0, 44).
        float a = static_cast<float>(i) / dots * 6.2831853f;
        auto* dot = UiKit::Icon(ring, "Dot", "spark_dot", {34, 34}, {0.5f, 0.5f},
                                {std::cos(a) * 44, std::sin(a) * 44});
        // Opacity falls along the ring to give a fading tail: 1 for dot 0, 0.625 for dot 4 and
        // about 0.34 for dot 7.
        dot->color = engine::Color(1, 1, 1, 0.25f + 0.75f * static_cast<float>(dots - i) / dots);
    }
    auto* spin = ring->AddComponent<engine::Animator>();
    spin->controller = SpinController();
    spin->updateMode = engine::Animator::UpdateMode::UnscaledTime;
    // The loading animation is hidden until ShowLoadingAnimation asks for it.
    field->SetActive(false);

    auto* self = root->AddComponent<LoadingCanvas>();
    self->m_LoadingCanvas = curtain;
    self->m_TransparentShield = &shield->gameObject();
    self->m_LoadingField = field;
    // Last step: the references are set and the three layers are off, so the overlay comes up
    // invisible.
    root->SetActive(true);
    return self;
}

}  // namespace My_Manager::Game_UI::Scripts
