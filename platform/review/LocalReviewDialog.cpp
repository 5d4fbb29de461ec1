#include "platform/review/LocalReviewDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "platform/sdk/StandInCard.h"

namespace platform::review {
namespace {
using engine::Color;
using engine::ui::UiBuilder;
}  // namespace

LocalReviewDialog* LocalReviewDialog::Open(double closesItselfAfter, std::function<void()> onClosed) {
    sdk::StandInCard card = sdk::StandInCard::Open(kObjectName, kSortingOrder, {620, 480});
    engine::Transform& p = card.panel->transform();
    engine::ui::Text* header = UiBuilder::CreateText("Header", p, kHeader, 44, Color::FromRGBA8(40, 44, 52),
                                                     engine::ui::Text::Alignment::MiddleCenter, {560, 80});
    header->rectTransform().SetAnchoredPosition({0, 160});
    engine::ui::Text* stars =
        UiBuilder::CreateText("Stars", p, "* * * * *", 60, Color::FromRGBA8(240, 180, 30),
                              engine::ui::Text::Alignment::MiddleCenter, {560, 80});
    stars->richText = false;
    stars->rectTransform().SetAnchoredPosition({0, 80});
    engine::ui::Text* message =
        UiBuilder::CreateText("Message", p, kMessage, 30, Color::FromRGBA8(70, 76, 86),
                              engine::ui::Text::Alignment::MiddleCenter, {540, 120});
    message->rectTransform().SetAnchoredPosition({0, -20});
    engine::ui::Button* rate = UiBuilder::CreateButton("Rate", p, nullptr, "Rate", {240, 90}, 36);
    rate->rectTransform().SetAnchoredPosition({135, -160});
    engine::ui::Button* later = UiBuilder::CreateButton("NotNow", p, nullptr, "Not now", {240, 90}, 36);
    later->rectTransform().SetAnchoredPosition({-135, -160});
    if (auto* image = rate->gameObject().GetComponent<engine::ui::Image>())
        image->color = Color::FromRGBA8(60, 160, 90);
    if (auto* image = later->gameObject().GetComponent<engine::ui::Image>())
        image->color = Color::FromRGBA8(150, 150, 160);

    auto* dialog = card.canvas->gameObject().AddComponent<LocalReviewDialog>();
    dialog->onClosed_ = std::move(onClosed);
    dialog->remaining_ = closesItselfAfter;
    dialog->rate_ = rate;
    dialog->later_ = later;
    rate->onClick.AddListener([dialog] { dialog->Close(); });
    later->onClick.AddListener([dialog] { dialog->Close(); });
    return dialog;
}

void LocalReviewDialog::Update() {
    if (closed_ || remaining_ < 0) return;
    remaining_ -= engine::Time::unscaledDeltaTime();
    if (remaining_ <= 0) Close();
}

void LocalReviewDialog::Close() {
    if (closed_) return;
    closed_ = true;
    std::function<void()> done = std::move(onClosed_);
    gameObject().world().Destroy(&gameObject());
    if (done) done();
}

void LocalReviewDialog::Dismiss() {
    closed_ = true;
    onClosed_ = nullptr;
    gameObject().world().Destroy(&gameObject());
}

}  // namespace platform::review
