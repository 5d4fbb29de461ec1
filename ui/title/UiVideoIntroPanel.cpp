/*
 * Shows the intro video and passes skip requests to VideoIntroController. Build makes the nodes,
 * Initialized hooks the picture to the player's texture and subscribes to the controller, and the
 * controller's two events then show and hide the skip button. A skip fades the picture here while
 * the controller fades the sound and ends the showing.
 */
#include "ui/title/UiVideoIntroPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "uiframework/UiKit.h"

namespace GameFlows::Title::Intro {

using MyManager::GameUI::UiKit;
using MyManager::GameUI::UiPanelType;

UiVideoIntroPanel::UiVideoIntroPanel() {
    uiPanelType = UiPanelType::Menu;
    // Build attaches no animations to this panel, so the animation flags are turned off.
    enableAnimOpen = enableAnimIdle = enableAnimClose = false;
    enableAnimSwitchOpen = enableAnimSwitchClose = false;
}

void UiVideoIntroPanel::Initialized() {
    // Build sets both references itself; the child search only serves a panel that arrives without
    // them.
    if (!videoIntro_RawImage)
        videoIntro_RawImage = gameObject().GetComponentInChildren<engine::ui::RawImage>(true);
    if (!skipBt) skipBt = gameObject().GetComponentInChildren<engine::ui::Button>(true);
    UiPanelAbstract::Initialized();
    ShowSkip(false);
    if (auto* picture = videoIntro_RawImage.Get()) {
        picture->color.a = 1;
        // A function rather than a stored texture, so each call follows the controller and player
        // that exist at that moment and gives null when either is absent.
        picture->texture = [] {
            VideoIntroController* c = VideoIntroController::Instance();
            return c && c->videoPlayer ? c->videoPlayer->texture() : nullptr;
        };
    }
    Subscribe();
}

void UiVideoIntroPanel::Subscribe() {
    // Dropping the old tokens first keeps a repeated Initialized from leaving two sets of handlers
    // behind.
    Unsubscribe();
    VideoIntroController* controller = GetVideoIntroController();
    if (!controller) return;
    // The handlers are kept by the controller and may outlast this panel, so they go through a Ref
    // and check it.
    engine::Ref<UiVideoIntroPanel> self(this);
    enableSkipToken_ = controller->AddOnEnableSkipVideo([self] {
        if (UiVideoIntroPanel* panel = self.Get()) panel->ShowSkip(true);
    });
    stopToken_ = controller->AddOnStopVideo([self] {
        if (UiVideoIntroPanel* panel = self.Get()) panel->ShowSkip(false);
    });
}

void UiVideoIntroPanel::Unsubscribe() {
    if (VideoIntroController* controller = GetVideoIntroController()) {
        controller->RemoveOnEnableSkipVideo(enableSkipToken_);
        controller->RemoveOnStopVideo(stopToken_);
    }
    enableSkipToken_ = stopToken_ = -1;
}

bool UiVideoIntroPanel::SkipShown() const {
    engine::ui::Button* bt = skipBt.Get();
    return bt && bt->gameObject().activeSelf();
}

void UiVideoIntroPanel::ShowSkip(bool shown) {
    if (engine::ui::Button* bt = skipBt.Get()) bt->gameObject().SetActive(shown);
}

void UiVideoIntroPanel::OnClick_SkipVideoBt() {
    // The back key lands here too, so this check refuses a skip before the controller has offered
    // one, and a second press once the button is hidden.
    if (!SkipShown()) return;
    ShowSkip(false);
    VideoIntroController* controller = GetVideoIntroController();
    const float fade = controller ? controller->FadeDuration() : 0.0f;
    if (engine::ui::RawImage* picture = videoIntro_RawImage.Get()) {
        // Two fades must not write the same alpha, so the earlier one is stopped first.
        if (fade_) fade_->Kill();
        engine::Ref<engine::ui::RawImage> ref(picture);
        fade_ = engine::Tweens::To([ref] { return ref ? ref->color.a : 0.0f; },
                                   [ref](float a) {
                                       if (ref) ref->color.a = a;
                                   },
                                   0.0f, fade);
        fade_->SetTarget(this);
    }
    // Comes last because the controller can end the showing inside this call, when there is no
    // sound to fade, and raise its stop event back to this panel.
    if (controller) controller->SkipVideo();
}

void UiVideoIntroPanel::OnClick_BackBt() {
    OnClick_SkipVideoBt();
}

void UiVideoIntroPanel::OnDestroy() {
    Unsubscribe();
    if (fade_) fade_->Kill();
    fade_.reset();
    UiPanelAbstract::OnDestroy();
}

UiVideoIntroPanel* UiVideoIntroPanel::Build(engine::Transform* parent) {
    auto* node = UiKit::Node(parent ? &parent->gameObject() : nullptr, "UiVideoIntroPanel");
    auto* panel = node->AddComponent<UiVideoIntroPanel>();
    UiKit::Image(node, "Backdrop", "", engine::Color::Black());
    auto* picture = UiKit::Node(node, kPictureName)->AddComponent<engine::ui::RawImage>();
    panel->videoIntro_RawImage = picture;
    auto* skip = UiKit::TextButton(node, kSkipName, "button_grey", "Skip", 36);
    UiKit::Place(&skip->gameObject(), {1, 0}, {200, 90}, {-130, 90});
    skip->onClick.AddListener([panel] { panel->OnClick_SkipVideoBt(); });
    panel->skipBt = skip;
    // Hidden from the start; the button appears only when the controller raises its skip event.
    skip->gameObject().SetActive(false);
    return panel;
}

}  // namespace GameFlows::Title::Intro
