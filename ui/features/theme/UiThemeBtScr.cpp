/*
 * Shows one theme as a card and passes its taps on to the theme panel. Build makes the node tree
 * and wires the two buttons, Initialized gives the card its index, and Setup fills it from the
 * theme's description and the panel's records. The index must be set before Setup, which uses it
 * to find the record and to tell whether this card is the selected one. The card keeps no theme
 * state of its own, so the panel calls Setup again after a change.
 */
#include "ui/features/theme/UiThemeBtScr.h"

#include "engine/ui/RectMask2D.h"
#include "monetisation/iap/IAPManager.h"
#include "ui/features/theme/UiThemePanel.h"
#include "uiframework/UiKit.h"

namespace GameFlows::Main::UI::Theme {

using MyManager::GameUI::UiKit;

// A coin theme costing 500 reads "500 <sprite=0>". For a store theme the description is the
// product id; when the store gives no price, the bare cost number is shown instead.
std::string UiThemeBtScr::PriceText(const IThemeInfo& themeInfo) {
    switch (themeInfo.GetThemePurchaseType()) {
        case ThemePurchaseType::Free:
            return kFree;
        case ThemePurchaseType::Coin:
            return std::to_string(themeInfo.ThemePurchaseCost()) + kCoinGlyph;
        case ThemePurchaseType::Ads:
            return kWatchAd;
        case ThemePurchaseType::Iap: {
            const auto* iap = MyManager::Plugin::IAP::IAPManager::Instance();
            std::string price = iap ? iap->GetPrice(themeInfo.ThemePurchaseDescription()) : std::string();
            return price.empty() ? std::to_string(themeInfo.ThemePurchaseCost()) : price;
        }
        case ThemePurchaseType::Special:
            return themeInfo.ThemePurchaseDescription();
    }
    return {};
}

// Can run again and again on the same card: it hides the card when data is missing and shows it
// again when a later call, perhaps for the other tab, has data.
void UiThemeBtScr::Setup(UiThemePanel* panel, const IThemeInfo* themeInfo) {
    panel_ = panel;
    const ThemeTypeData* data = panel ? panel->GetThemeTypeData() : nullptr;
    const ThemeTypeElementData* element = panel ? panel->GetThemeTypeElementData(index) : nullptr;
    if (!themeInfo || !data || !element) {
        gameObject().SetActive(false);
        return;
    }
    if (auto* title = titleTMP.Get()) title->text = themeInfo->ThemeName();
    if (auto* icon = iconImg.Get()) {
        icon->sprite = themeInfo->IconSpr();
        icon->SetEnabled(icon->sprite != nullptr);
        FitIconClip(icon);
    }
    if (auto* cost = purchaseCostTMP.Get()) cost->text = PriceText(*themeInfo);
    // The price button and the frame are independent, so a theme being previewed but not yet owned
    // shows both.
    if (auto* purchase = purchaseBtObj.Get()) purchase->SetActive(!element->isUnlock);
    if (auto* outline = outlineObj.Get()) outline->SetActive(index == data->selectedTheme);
    gameObject().SetActive(true);
}

// The clip takes the picture's shape, so only its corners are cut.
void UiThemeBtScr::FitIconClip(engine::ui::Image* icon) {
    // The icon's direct parent is taken as the clip, so Build has to keep the icon right under the
    // clip node.
    engine::Transform* clip = icon->transform().parent();
    if (!clip || !icon->sprite || icon->sprite->height() <= 0) return;
    const float aspect = icon->sprite->width() / icon->sprite->height();
    // The picture's shape is fitted into the 160 by 200 box. A square picture is limited by width
    // and becomes 160 by 160; one of 100 by 200 is limited by height and becomes 100 by 200. The
    // clip is then 8 smaller each way, 152 by 152 for the square.
    engine::Vec2 size = kIconBox;
    if (aspect < size.x / size.y)
        size.x = size.y * aspect;
    else
        size.y = size.x / aspect;
    UiKit::Rect(&clip->gameObject())->sizeDelta = {size.x - 2 * kIconBleed, size.y - 2 * kIconBleed};
}

void UiThemeBtScr::OnClick_Bt() {
    if (panel_) panel_->OnClick_ThemeBt(index);
}

void UiThemeBtScr::OnClick_PurchaseBt() {
    if (panel_) panel_->OnClick_ThemePurchaseBt(index);
}

// Leaves the index at 0 and the texts empty; the caller follows with Initialized and Setup.
UiThemeBtScr* UiThemeBtScr::Build(engine::GameObject* parent, UiThemePanel* panel) {
    auto* node = UiKit::Node(parent, "UiThemeBtScr");
    auto* bt = node->AddComponent<UiThemeBtScr>();
    bt->panel_ = panel;
    // the frame of the selected theme, just outside the card
    auto* outline = UiKit::Image(node, "Outline", "panel_inner", UiKit::kGold);
    // Negative insets push the frame 8 units past the card on each side.
    UiKit::Stretch(&outline->gameObject(), -8, -8, -8, -8);
    outline->raycastTarget = false;
    auto* card = UiKit::Button(node, "ThemeBt", "panel_inner");
    UiKit::Stretch(&card->gameObject());
    card->punchScale = 0.03f;
    card->onClick.AddListener([bt] { bt->OnClick_Bt(); });
    // the picture's square corners stay just outside the clip
    auto* clip = UiKit::Node(&card->gameObject(), "IconClip");
    // This is the full box; FitIconClip later shrinks it to the picture's shape.
    UiKit::Place(clip, {0.5f, 1}, {kIconBox.x, kIconBox.y}, {0, -112});
    clip->AddComponent<engine::ui::RectMask2D>();
    auto* icon = UiKit::Image(clip, "Icon", "");
    // The icon reaches 4 units past the clip on each side, which makes up exactly for the bleed
    // FitIconClip takes off.
    UiKit::Stretch(&icon->gameObject(), -kIconBleed, -kIconBleed, -kIconBleed, -kIconBleed);
    icon->preserveAspect = true;
    icon->raycastTarget = false;
    icon->color = engine::Color::White();
    auto* title = UiKit::Label(&card->gameObject(), "Title", "", 26, UiKit::kInk, true);
    UiKit::Place(&title->gameObject(), {0.5f, 0}, {190, 40}, {0, 98});
    title->raycastTarget = false;
    auto* purchase = UiKit::Button(&card->gameObject(), "PurchaseBt", "button_green");
    UiKit::Place(&purchase->gameObject(), {0.5f, 0}, {176, 70}, {0, 44});
    purchase->onClick.AddListener([bt] { bt->OnClick_PurchaseBt(); });
    auto* cost = UiKit::Title(&purchase->gameObject(), "Cost", "", 28);
    UiKit::Stretch(&cost->gameObject(), 8, 8, 4, 10);
    // Needed for the coin tag in PriceText to be drawn as a sprite instead of as plain characters.
    cost->richText = true;
    bt->titleTMP = title;
    bt->iconImg = icon;
    bt->outlineObj = &outline->gameObject();
    bt->purchaseBtObj = &purchase->gameObject();
    bt->purchaseCostTMP = cost;
    return bt;
}

}  // namespace GameFlows::Main::UI::Theme
