/*
 * Builds one chest button of the long track and animates it from the ladder's state. Build makes
 * the nodes and stores the references, Initialized then sets the index and creates the glow loop,
 * and each UiUpdate asks the ladder whether the milestone can be collected and pauses or restarts
 * that loop. Open and a change to collectable both play the Jump effect. Taps go on to the panel,
 * which does the claiming.
 */
#include "ui/features/unlimitrewards/UiLongUnlimitedRewardsBtScr.h"

#include "engine/core/World.h"
#include "gamecore/unlimitedrewards/UnlimitedRewardsManager.h"
#include "ui/features/unlimitrewards/UiUnlimitedRewardsPanel.h"
#include "uiframework/UiKit.h"

namespace GameFlows::Main::UI::UnlimitRewards {

using MyManager::GameUI::UiKit;

// Needs glowImg from Build. Without a glow it stores only the index and leaves sequence unset,
// which UiUpdate checks before it touches the loop.
void UiLongUnlimitedRewardsBtScr::Initialized(int buttonIndex) {
    index = buttonIndex;
    engine::ui::Image* glow = glowImg.Get();
    if (!glow) return;
    auto loop = engine::Tweens::NewSequence();
    loop->Append(engine::Tweens::To([glow] { return glow->color; },
                                    [glow](engine::Color c) { glow->color = c; }, engine::Color::White(), 1));
    loop->Append(engine::Tweens::To([glow] { return glow->color; },
                                    [glow](engine::Color c) { glow->color = c; },
                                    engine::Color::White().WithAlpha(0.5f), 1));
    // Auto-kill is off because UiUpdate pauses and restarts this same sequence through the stored
    // handle for as long as the button lives.
    loop->SetLoops(-1, engine::LoopType::Yoyo).SetUpdate(true).SetAutoKill(false).SetTarget(this);
    sequence = loop;
}

void UiLongUnlimitedRewardsBtScr::Jump(float delay) {
    engine::ui::RectTransform* gfx = gfxTrans.Get();
    if (!gfx) return;
    // Earlier tweens on gfx have to go before position and scale are reset, or they would keep
    // writing over the new jump and punch.
    engine::World::Current().tweens().Kill(gfx, true);
    const engine::Vec2 rest{0, 0};
    gfx->SetAnchoredPosition({gfx->anchoredPosition().x, 0});
    auto getPos = [gfx] {
        const engine::Vec2 p = gfx->anchoredPosition();
        return engine::Vec3{p.x, p.y, 0};
    };
    auto setPos = [gfx](engine::Vec3 p) { gfx->SetAnchoredPosition({p.x, p.y}); };
    engine::Tweens::Jump(getPos, setPos, {rest.x, rest.y, 0}, 25, 1, 0.25f)
        ->SetDelay(delay)
        .SetUpdate(true)
        .SetTarget(gfx);
    gfx->transform().SetLocalScale(engine::Vec3::One());
    engine::Tweens::Punch([gfx] { return gfx->transform().localScale(); },
                          [gfx](engine::Vec3 s) { gfx->transform().SetLocalScale(s); }, {0.25f, 0.25f, 0},
                          0.5f, 1, 1)
        ->SetDelay(delay)
        .SetUpdate(true)
        .SetTarget(gfx);
}

void UiLongUnlimitedRewardsBtScr::Open() {
    // Milestone 0 jumps at once, milestone 4 after 4 * 0.125 = 0.5 seconds.
    Jump(index * kStaggerSeconds);
}

void UiLongUnlimitedRewardsBtScr::UiUpdate() {
    const UnlimitedRewardsManager* ladder = UnlimitedRewardsManager::Instance();
    const bool rewardable = ladder && ladder->IsLongRewardable(index);
    if (auto* vfx = vfxRewardableObj.Get()) vfx->SetActive(rewardable);
    // the last milestone always shows its mark
    if (auto* vfx = vfxCurrentRewardableObj.Get())
        vfx->SetActive((ladder && ladder->IsCurrentLongRewardable(index)) || index == 4);
    if (auto* glow = glowImg.Get()) glow->SetEnabled(rewardable);
    // The first refresh counts as a change whatever the ladder says, so the loop made in
    // Initialized gets a definite state: paused, or restarted with a jump.
    const bool changed = !updatedOnce || rewardable != shownRewardable;
    updatedOnce = true;
    shownRewardable = rewardable;
    if (!sequence) return;
    if (changed && !rewardable) {
        sequence->Pause();
    } else if (changed) {
        sequence->Restart();
        Jump(0);
    } else if (rewardable) {
        // Still collectable since the last refresh: the glow loop starts over, but there is no
        // second jump.
        sequence->Restart();
    }
}

void UiLongUnlimitedRewardsBtScr::OnClick_Bt() {
    if (panel_) panel_->OnClick_LongRewardBt(index);
}

UiLongUnlimitedRewardsBtScr* UiLongUnlimitedRewardsBtScr::Build(engine::GameObject* parent,
                                                                UiUnlimitedRewardsPanel* panel) {
    auto* node = UiKit::Node(parent, "UiLongUnlimitedRewardsBtScr");
    auto* bt = node->AddComponent<UiLongUnlimitedRewardsBtScr>();
    bt->panel_ = panel;
    auto* button = UiKit::Button(node, "LongRewardBt", "");
    button->gameObject().GetComponent<engine::ui::Image>()->color = engine::Color::Clear();
    UiKit::Stretch(&button->gameObject());
    button->onClick.AddListener([bt] { bt->OnClick_Bt(); });
    // Jump moves and scales Gfx alone, so the button's own rect stays put under the finger while
    // the pictures bounce.
    auto* gfx = UiKit::Node(&button->gameObject(), "Gfx");
    auto* glow = UiKit::Icon(gfx, "Glow", "soft_glow", {170, 170});
    glow->color = UiKit::kGold.WithAlpha(0.5f);
    glow->raycastTarget = false;
    auto* rewardable = UiKit::Icon(gfx, "VfxRewardable", "sparkle", {150, 150});
    rewardable->raycastTarget = false;
    auto* chest = UiKit::Icon(gfx, "Chest", "icon_chest_closed", {100, 100});
    chest->raycastTarget = false;
    auto* current = UiKit::Icon(gfx, "VfxCurrent", "icon_gift", {40, 40}, {0.5f, 1}, {0, 6});
    current->raycastTarget = false;
    bt->gfxTrans = UiKit::Rect(gfx);
    bt->glowImg = glow;
    bt->vfxRewardableObj = &rewardable->gameObject();
    bt->vfxCurrentRewardableObj = &current->gameObject();
    return bt;
}

}  // namespace GameFlows::Main::UI::UnlimitRewards
