/*
 * Builds the consent card with its two buttons and turns the first answer into a stored choice and
 * one callback. Both buttons and the timeout in Update end in Answer, which ignores further calls.
 * The timeout runs only when there was no window at the time of opening.
 */
#include "platform/ads/LocalConsentDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "platform/ads/LocalAdCard.h"
#include "platform/sdk/StandInCard.h"

namespace platform::ads {
namespace {
using engine::Color;
using engine::ui::UiBuilder;
using Choice = LocalConsentStore::Answer;
}  // namespace

LocalConsentDialog* LocalConsentDialog::Open(AnswerCallback onAnswer) {
    sdk::StandInCard card = sdk::StandInCard::Open(kObjectName, kSortingOrder, {620, 620});
    engine::ui::Canvas* canvas = card.canvas;
    engine::ui::Image* panel = card.panel;
    engine::Transform& p = panel->transform();
    engine::ui::Text* title = UiBuilder::CreateText("Title", p, kTitle, 48, Color::FromRGBA8(40, 44, 52),
                                                    engine::ui::Text::Alignment::MiddleCenter, {560, 80});
    title->rectTransform().SetAnchoredPosition({0, 220});
    engine::ui::Text* body = UiBuilder::CreateText("Body", p, kBody, 30, Color::FromRGBA8(70, 76, 86),
                                                   engine::ui::Text::Alignment::MiddleCenter, {540, 220});
    body->rectTransform().SetAnchoredPosition({0, 50});
    engine::ui::Button* yes = UiBuilder::CreateButton("Consent", p, nullptr, "Consent", {420, 90}, 34);
    yes->rectTransform().SetAnchoredPosition({0, -140});
    // The button centres are 105 units apart and each is 90 high, which leaves a gap of 15.
    engine::ui::Button* no =
        UiBuilder::CreateButton("Do not consent", p, nullptr, "Do not consent", {420, 90}, 34);
    no->rectTransform().SetAnchoredPosition({0, -245});
    for (engine::ui::Button* b : {yes, no})
        if (auto* image = b->gameObject().GetComponent<engine::ui::Image>())
            image->color = Color::FromRGBA8(70, 120, 200);

    auto* dialog = canvas->gameObject().AddComponent<LocalConsentDialog>();
    dialog->onAnswer_ = std::move(onAnswer);
    dialog->closesItself_ = !LocalAdCard::HasWindow();
    // The listeners hold a plain pointer to the dialog, which sits on the canvas that carries the
    // buttons.
    yes->onClick.AddListener([dialog] { dialog->Answer(Choice::Personalised); });
    no->onClick.AddListener([dialog] { dialog->Answer(Choice::NonPersonalised); });
    return dialog;
}

void LocalConsentDialog::Update() {
    if (!closesItself_ || answered_) return;
    // Unscaled time keeps the wait independent of the game's time scale; with frames of 0.25
    // seconds the fourth one reaches the limit of 1.
    waited_ += engine::Time::unscaledDeltaTime();
    if (waited_ >= kHeadlessAnswerSeconds) Answer(Choice::NonPersonalised);
}

void LocalConsentDialog::Answer(LocalConsentStore::Answer answer) {
    if (answered_) return;
    // Set first, so a second click, or a callback that calls Answer again, does nothing.
    answered_ = true;
    // An answer nobody gave at a window holds for this run only.
    LocalConsentStore::Store(answer, !closesItself_);
    // The callback is moved to a local so that calling it does not depend on this component after
    // Destroy. It runs last, when the answer is already stored and can be read by the caller.
    AnswerCallback done = std::move(onAnswer_);
    gameObject().world().Destroy(&gameObject());
    if (done) done(answer);
}

}  // namespace platform::ads
