/*
 * Builds small composite widgets out of UiKit primitives and returns the parts a caller has to
 * place, wire or update. Nothing is stored here: the objects belong to the parent node they are
 * created under. Decorative images have raycasts switched off so that they do not take touches
 * meant for what lies beneath them.
 */
#include "ui/screens/UiScreenKit.h"

#include "gamecore/finance/UiFinanceInformation.h"
#include "uiframework/UiKit.h"

namespace GameFlows::Main::UI {

using MyManager::GameUI::UiKit;

UiScreenKit::CoinPill UiScreenKit::MakeCoinPill(engine::GameObject* parent, engine::Vec2 anchor,
                                                engine::Vec2 offset, float width) {
    CoinPill pill;
    pill.node = UiKit::Node(parent, "Coins");
    UiKit::Place(pill.node, anchor, {width, 72}, offset);
    auto* back = UiKit::Image(pill.node, "Back", "panel_inner", engine::Color(0.16f, 0.1f, 0.06f, 0.72f));
    back->raycastTarget = false;
    UiKit::Icon(pill.node, "Icon", "icon_coin", {78, 78}, {0, 0.5f}, {10, 0});
    pill.amount = UiKit::Title(pill.node, "Amount", "0", 34);
    UiKit::Stretch(&pill.amount->gameObject(), 52, 52, 4, 8);
    // The finance component gets the label and the currency, so callers need not write the balance
    // themselves; the "0" above is only a starting text.
    auto* info = pill.node->AddComponent<UiFinanceInformation>();
    info->financeType = FinanceType::Coin;
    info->amount_TMP = pill.amount;
    pill.plus = UiKit::IconButton(pill.node, "PlusBt", "button_round_green", "glyph_plus", 0.6f);
    UiKit::Place(&pill.plus->gameObject(), {1, 0.5f}, {64, 64}, {-4, 0});
    // The plus button has no listener yet. The caller either adds one or hides the button.
    return pill;
}

engine::ui::Text* UiScreenKit::MenuHeader(engine::GameObject* parent, const std::string& title,
                                          float titleSize, std::function<void()> onClose) {
    MakeCoinPill(parent, {0, 1}, {150, -70});
    auto* close = UiKit::IconButton(parent, "BackBt", "button_round_red", "glyph_close");
    UiKit::Place(&close->gameObject(), {1, 1}, {96, 96}, {-66, -70});
    close->onClick.AddListener(std::move(onClose));
    auto* text = UiKit::Title(parent, "Title", title, titleSize);
    UiKit::Place(&text->gameObject(), {0.5f, 1}, {640, 110}, {0, -180});
    text->outlineWidth = 5;
    return text;
}

engine::ui::Button* UiScreenKit::FeatureButton(engine::GameObject* parent, const std::string& name,
                                               const std::string& sprite, const std::string& icon,
                                               const std::string& caption, float size) {
    // The size parameter does not resize the button, which the caller places; it only widens the
    // caption, so 120 gives a caption 180 wide. Pass the same size that the button is later placed
    // with.
    auto* button = UiKit::IconButton(parent, name, sprite, icon, 0.62f);
    auto* label = UiKit::Title(&button->gameObject(), "Caption", caption, 26);
    UiKit::Place(&label->gameObject(), {0.5f, 0}, {size + 60, 36}, {0, -14});
    return button;
}

engine::ui::Slider* UiScreenKit::ProgressBar(engine::GameObject* parent, const std::string& name,
                                             float maxValue, float value, engine::ui::Image** fillOut) {
    auto* bar = UiKit::Image(parent, name, "progress_bg");
    auto* fillArea = UiKit::Node(&bar->gameObject(), "Fill Area");
    UiKit::Stretch(fillArea, 4, 4, 4, 4);
    auto* fill = UiKit::Image(fillArea, "Fill", "progress_fill");
    fill->raycastTarget = false;
    auto* slider = bar->gameObject().AddComponent<engine::ui::Slider>();
    slider->interactable = false;
    slider->transition = engine::ui::Selectable::Transition::None;
    slider->fillRect = UiKit::Rect(&fill->gameObject());
    // The range is set before the value, so that the value is taken against 0 to maxValue and not
    // the slider's initial limits. The silent setter keeps construction from raising a change
    // event.
    slider->SetRange(0, maxValue);
    slider->SetValueWithoutNotify(value);
    if (fillOut) *fillOut = fill;
    return slider;
}

engine::ui::Text* UiScreenKit::Badge(engine::GameObject* parent, const std::string& name,
                                     const std::string& sprite, const std::string& text, float size) {
    auto* disc = UiKit::Image(parent, name, sprite);
    disc->raycastTarget = false;
    // Anchored to the top right corner and pulled inwards by a fifth of its size: a disc of 50
    // moves 10 units on both axes and gets a text size of 26.
    UiKit::Place(&disc->gameObject(), {1, 1}, {size, size}, {-size * 0.2f, -size * 0.2f});
    auto* label = UiKit::Title(&disc->gameObject(), "Count", text, size * 0.52f);
    UiKit::Stretch(&label->gameObject(), 2, 2, 2, 6);
    return label;
}

}  // namespace GameFlows::Main::UI
