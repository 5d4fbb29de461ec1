#include "platform/store/LocalStoreDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "platform/sdk/StandInCard.h"

namespace platform::store {
namespace {
using engine::Color;
using engine::ui::UiBuilder;
}  // namespace

std::string LocalStoreDialog::Question(const std::string& title, const std::string& price) {
    return "Buy " + title + " for " + price + "?";
}

LocalStoreDialog* LocalStoreDialog::Open(const std::string& title, const std::string& price, bool testStore,
                                         AnswerCallback onAnswer) {
    sdk::StandInCard card = sdk::StandInCard::Open(kObjectName, kSortingOrder, {620, 520});
    engine::ui::Canvas* canvas = card.canvas;
    engine::ui::Image* panel = card.panel;
    engine::Transform& p = panel->transform();
    engine::ui::Text* header = UiBuilder::CreateText("Header", p, testStore ? kTestHeader : kHeader, 44,
                                                     Color::FromRGBA8(40, 44, 52),
                                                     engine::ui::Text::Alignment::MiddleCenter, {560, 80});
    header->rectTransform().SetAnchoredPosition({0, 180});
    engine::ui::Text* question =
        UiBuilder::CreateText("Question", p, Question(title, price), 34, Color::FromRGBA8(70, 76, 86),
                              engine::ui::Text::Alignment::MiddleCenter, {540, 200});
    // Titles and prices come from the store: never read them as markup.
    question->richText = false;
    question->rectTransform().SetAnchoredPosition({0, 40});
    engine::ui::Button* buy = UiBuilder::CreateButton("Buy", p, nullptr, "Buy", {240, 90}, 36);
    buy->rectTransform().SetAnchoredPosition({-135, -170});
    engine::ui::Button* cancel = UiBuilder::CreateButton("Cancel", p, nullptr, "Cancel", {240, 90}, 36);
    cancel->rectTransform().SetAnchoredPosition({135, -170});
    if (auto* image = buy->gameObject().GetComponent<engine::ui::Image>())
        image->color = Color::FromRGBA8(60, 160, 90);
    if (auto* image = cancel->gameObject().GetComponent<engine::ui::Image>())
        image->color = Color::FromRGBA8(150, 150, 160);

    auto* dialog = canvas->gameObject().AddComponent<LocalStoreDialog>();
    dialog->onAnswer_ = std::move(onAnswer);
    dialog->buy_ = buy;
    dialog->cancel_ = cancel;
    dialog->question_ = question;
    buy->onClick.AddListener([dialog] { dialog->Answer(Choice::Buy); });
    cancel->onClick.AddListener([dialog] { dialog->Answer(Choice::Cancel); });
    return dialog;
}

void LocalStoreDialog::Answer(Choice choice) {
    if (answered_) return;
    answered_ = true;
    AnswerCallback done = std::move(onAnswer_);
    gameObject().world().Destroy(&gameObject());
    if (done) done(choice);
}

void LocalStoreDialog::Dismiss() {
    answered_ = true;
    onAnswer_ = nullptr;
    gameObject().world().Destroy(&gameObject());
}

}  // namespace platform::store
