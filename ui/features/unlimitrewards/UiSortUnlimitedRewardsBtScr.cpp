/*
 * Builds one row of the short track and repaints it from the ladder's current index. Build creates
 * the widgets and stores the references, Initialized adds the index and looks up the highlight's
 * image, and UiUpdate derives the whole look by comparing the row's index with the current one.
 * Colours, ad badge sprites and the localised title word come from the owning panel, so the row
 * needs a panel before it can refresh. A tap is handed to that panel with the row's index.
 */
#include "ui/features/unlimitrewards/UiSortUnlimitedRewardsBtScr.h"

#include <string>

#include "engine/core/Tween.h"
#include "engine/core/World.h"
#include "gamecore/unlimitedrewards/UnlimitedRewardsManager.h"
#include "ui/features/unlimitrewards/UiUnlimitedRewardsPanel.h"
#include "uiframework/UiKit.h"

namespace GameFlows::Main::UI::UnlimitRewards {

using MyManager::GameUI::UiKit;

// Run it after Build, which fills the references read here. The panel must not be null, because
// the title text is taken from it.
void UiSortUnlimitedRewardsBtScr::Initialized(UiUnlimitedRewardsPanel* panel, int buttonIndex) {
    panel_ = panel;
    index = buttonIndex;
    if (auto* highlight = highlightObj.Get()) highlightImg = highlight->GetComponent<engine::ui::Image>();
    if (auto* tick = tickObj.Get()) tickTrans = &tick->transform();
    if (auto* title = titleTMP.Get()) title->text = panel_->reward_LS + " " + std::to_string(index + 1);
}

void UiSortUnlimitedRewardsBtScr::UiUpdate() {
    if (!panel_) return;
    const UnlimitedRewardsManager* ladder = UnlimitedRewardsManager::Instance();
    // With no ladder the current index falls back to 0, so each row looks open and the first one
    // is highlighted.
    const int current = ladder ? ladder->GetCurrentSortRewardedIndex() : 0;
    // Written again at each refresh because the panel's word can change with the language. Rows
    // count from 1 on screen: index 0 gives "Reward 1".
    if (auto* title = titleTMP.Get()) title->text = panel_->reward_LS + " " + std::to_string(index + 1);
    if (ladder) {
        if (auto info = ladder->GetSortUnlimitRewardedInfo(index))
            if (auto* ads = adsIconImg.Get()) ads->SetEnabled(info->RewardAds());
        // The number is drawn 10 points larger than its "x". At font size 30, an amount of 50
        // becomes "x<size=40>50". Without a reward the old text stays.
        if (auto reward = ladder->GetSortRewardedInfo(index))
            if (auto* amount = amountTMP.Get())
                amount->text = "x<size=" + std::to_string(static_cast<int>(amount->fontSize) + 10) + ">" +
                               std::to_string(reward->Amount());
    }
    // Open covers the current row and those after it. With current at 2, rows 0 and 1 are claimed,
    // row 2 is open and highlighted, and row 3 onwards is open without a highlight.
    const bool open = index >= current;
    if (auto* vfx = vfxObj.Get()) vfx->SetActive(open);
    if (auto* bg = bgImg.Get()) bg->sprite = open ? bgSpr : bgDisableSpr;
    if (auto* icon = iconImg.Get()) {
        icon->sprite = open ? iconSpr : iconDisableSpr;
        icon->color = open ? engine::Color::White() : engine::Color(1, 1, 1, 0.5f);
    }
    if (auto* ads = adsIconImg.Get())
        ads->sprite = open ? panel_->sortAdsIconSpr : panel_->sortAdsIconDisableSpr;
    if (auto* title = titleTMP.Get()) title->color = open ? panel_->enableMat : panel_->disableMat;
    if (auto* amount = amountTMP.Get()) amount->color = open ? panel_->enableColor : panel_->disableColor;

    UiUnlimitedRewardsPanel::UpdateTick(tickObj.Get(), index < current, kTickSeconds);
    if (engine::GameObject* highlight = highlightObj.Get()) {
        const bool now = index == current;
        engine::ui::Image* img = highlightImg.Get();
        // The fade runs only when the highlight goes from hidden to shown, so repeated refreshes
        // of the current row do not start it again.
        if (now && !highlight->activeSelf()) {
            highlight->SetActive(true);
            if (img) {
                // The tween reads its start value from the image, so the colour has to be clear
                // before it begins.
                img->color = engine::Color::Clear();
                engine::Tweens::To([img] { return img->color; }, [img](engine::Color c) { img->color = c; },
                                   engine::Color::White(), kHighlightSeconds)
                    ->SetUpdate(true)
                    .SetTarget(img);
            }
        } else if (now) {
            // While the fade is still running the colour is left to it; setting white here would
            // cut the fade short.
            if (img && !engine::World::Current().tweens().IsTweening(img))
                img->color = engine::Color::White();
        } else {
            highlight->SetActive(false);
        }
    }
}

void UiSortUnlimitedRewardsBtScr::OnClick_Bt() {
    if (panel_) panel_->OnClick_UnlimitRewardsBt(index);
}

UiSortUnlimitedRewardsBtScr* UiSortUnlimitedRewardsBtScr::Build(engine::GameObject* parent,
                                                                UiUnlimitedRewardsPanel* panel) {
    auto* node = UiKit::Node(parent, "UiSortUnlimitedRewardsBtScr");
    auto* bt = node->AddComponent<UiSortUnlimitedRewardsBtScr>();
    bt->panel_ = panel;
    auto* highlight = UiKit::Image(node, "Highlight", "button_orange");
    UiKit::Stretch(&highlight->gameObject(), -8, -8, -8, -8);
    highlight->raycastTarget = false;
    // Starts hidden so that the first refresh of the current row sees a change and fades the
    // highlight in.
    highlight->gameObject().SetActive(false);
    auto* button = UiKit::Button(node, "RewardBt", "panel_inner");
    UiKit::Stretch(&button->gameObject());
    button->punchScale = 0.03f;
    button->onClick.AddListener([bt] { bt->OnClick_Bt(); });
    engine::GameObject* face = &button->gameObject();
    auto* vfx = UiKit::Icon(face, "Vfx", "soft_glow", {120, 120}, {0, 0.5f}, {70, 0});
    vfx->color = UiKit::kGold.WithAlpha(0.7f);
    vfx->raycastTarget = false;
    auto* icon = UiKit::Icon(face, "Icon", "icon_coin", {84, 84}, {0, 0.5f}, {70, 0});
    icon->raycastTarget = false;
    auto* title =
        UiKit::Label(face, "Title", "Reward", 32, UiKit::kInk, true, engine::ui::Text::Alignment::MiddleLeft);
    UiKit::Place(&title->gameObject(), {0, 0.5f}, {220, 60}, {130, 0}, {0, 0.5f});
    auto* amount =
        UiKit::Label(face, "Amount", "", 30, UiKit::kInk, true, engine::ui::Text::Alignment::MiddleRight);
    UiKit::Place(&amount->gameObject(), {1, 0.5f}, {180, 70}, {-120, 0}, {1, 0.5f});
    auto* ads = UiKit::Icon(face, "Ads", "icon_ad_badge", {64, 64}, {1, 0.5f}, {-64, 0});
    ads->raycastTarget = false;
    auto* tick = UiKit::Icon(face, "Tick", "icon_check", {64, 64}, {0, 0.5f}, {100, -22});
    tick->raycastTarget = false;
    tick->gameObject().SetActive(false);
    // Texts and icons on the face ignore raycasts, which leaves taps to the button beneath them.
    for (engine::ui::Text* t : {title, amount})
        t->raycastTarget = false;

    bt->titleTMP = title;
    bt->amountTMP = amount;
    bt->bgSpr = UiKit::Sprite("panel_inner");
    bt->bgDisableSpr = UiKit::Sprite("button_grey");
    bt->bgImg = button->gameObject().GetComponent<engine::ui::Image>();
    bt->iconSpr = UiKit::Sprite("icon_coin");
    // Open and claimed rows share the same coin picture, so the claimed look of the icon rests on
    // the half alpha set in UiUpdate.
    bt->iconDisableSpr = UiKit::Sprite("icon_coin");
    bt->iconImg = icon;
    bt->adsIconImg = ads;
    bt->vfxObj = &vfx->gameObject();
    bt->highlightObj = &highlight->gameObject();
    bt->tickObj = &tick->gameObject();
    return bt;
}

}  // namespace GameFlows::Main::UI::UnlimitRewards
