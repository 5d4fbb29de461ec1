/*
 * Lays out both reward tracks, passes refreshes down to their buttons and carries out the claims.
 * Build creates the widgets and Initialized numbers the buttons by their place in the vectors. A
 * tap on the short track goes through ClaimCurrent, directly or by way of a rewarded ad, to
 * GrantCurrent; a tap on a milestone is granted in OnClick_LongRewardBt. Both grants give the
 * items, show the popup, update the ladder, refresh the screen and log, in that order. What is
 * claimable is read from the ladder each time and not stored here.
 */
#include "ui/features/unlimitrewards/UiUnlimitedRewardsPanel.h"

#include <algorithm>
#include <string>

#include "engine/core/Tween.h"
#include "framework/settings/GameSettingData.h"
#include "gamecore/inventory/RewardedManager.h"
#include "gamecore/unlimitedrewards/UnlimitedRewardsData.h"
#include "gamecore/unlimitedrewards/UnlimitedRewardsManager.h"
#include "monetisation/ads/AdsID.h"
#include "monetisation/ads/AdsManager.h"
#include "services/analytics/Feature_UNLIMITED_REWARDS.h"
#include "services/analytics/Tracker.h"
#include "ui/features/unlimitrewards/UiLongUnlimitedRewardsBtScr.h"
#include "ui/features/unlimitrewards/UiSortUnlimitedRewardsBtScr.h"
#include "ui/popups/UiPopupRewardedPanel.h"
#include "ui/screens/UiScreenKit.h"
#include "uiframework/UiKit.h"
#include "uiframework/UiLocal.h"
#include "uiframework/UiManager.h"
#include "uiframework/UiPanelAnimations.h"

namespace GameFlows::Main::UI::UnlimitRewards {

using MyManager::GameSetting::GameSettingData;
using MyManager::GameUI::UiKit;
using MyManager::GameUI::UiPanelAnimations;
using Orvane::MonetSystem::AdsManager;

UiUnlimitedRewardsPanel::UiUnlimitedRewardsPanel() {
    isBackable = true;
    enableBackBt = true;
    enableAnimOpen = enableAnimIdle = enableAnimClose = enableAnimSwitchOpen = enableAnimSwitchClose = true;
}

void UiUnlimitedRewardsPanel::Initialized() {
    UiPanelAbstract::Initialized();
    canOpenFx = true;
    // The position in the vector becomes the ladder index, so Build must add the buttons in ladder
    // order.
    for (size_t i = 0; i < uiSortUnlimitedRewardsBtScrs.size(); ++i)
        if (auto* bt = uiSortUnlimitedRewardsBtScrs[i].Get()) bt->Initialized(this, static_cast<int>(i));
    for (size_t i = 0; i < uiLongUnlimitedRewardsBtScrs.size(); ++i)
        if (auto* bt = uiLongUnlimitedRewardsBtScrs[i].Get()) bt->Initialized(static_cast<int>(i));
}

void UiUnlimitedRewardsPanel::OnOpenCompleted() {
    UiPanelAbstract::OnOpenCompleted();
    // the milestones jump in once per opening
    if (!canOpenFx) return;
    // Cleared before the jumps and set again only in OnCloseCompleted, so a repeated open callback
    // without a close in between does not replay them.
    canOpenFx = false;
    for (auto& ref : uiLongUnlimitedRewardsBtScrs)
        if (auto* bt = ref.Get()) bt->Open();
}

void UiUnlimitedRewardsPanel::OnCloseCompleted() {
    UiPanelAbstract::OnCloseCompleted();
    canOpenFx = true;
}

// Maps a claim count to a bar value on a scale of 50, where the first ten claims fill 4.5 and each
// further ten fill 11.375. Counts outside 0 to 50 are clamped. Examples: 10 gives 4.5, 20 gives
// 15.875, 25 gives 4.5 + 11.375 + 5.6875 = 21.5625, and 50 gives exactly 50.
float UiUnlimitedRewardsPanel::CalculatorSlider(int longAdsCount) {
    const int n = std::clamp(longAdsCount, 0, 50);
    if (n <= 10) return n / 10.0f * kFirstBlock;
    const int further = n - 10;
    // Subtracting one keeps a full ten inside its own block, so rest runs from 1 to 10. For 20
    // claims further is 10, fullBlocks is 0 and rest is 10; for 21 they are 11, 1 and 1.
    const int fullBlocks = (further - 1) / 10;
    const int rest = further - fullBlocks * 10;
    return kFirstBlock + fullBlocks * kBlock + rest / 10.0f * kBlock;
}

float UiUnlimitedRewardsPanel::CalculatorSlider() const {
    UnlimitedRewardsData* data = UnlimitedRewardsData::Instance();
    return CalculatorSlider(data ? data->LongAdsCount() : 0);
}

void UiUnlimitedRewardsPanel::UiUpdate() {
    for (auto& ref : uiSortUnlimitedRewardsBtScrs)
        if (auto* bt = ref.Get()) bt->UiUpdate();
    if (engine::ui::Slider* slider = longRewards_Slider.Get()) {
        const float target = CalculatorSlider();
        const float now = slider->value();
        if (target != now) {
            // A refresh can arrive while the bar is still moving. The old tween is dropped so that
            // two do not fight over the value, and the new one carries on from where the bar
            // stands.
            engine::World::Current().tweens().Kill(slider);
            engine::Tweens::To([slider] { return slider->value(); },
                               [slider](float v) { slider->SetValueWithoutNotify(v); }, target,
                               target > now ? kSliderGrowSeconds : kSliderShrinkSeconds)
                ->SetUpdate(true)
                .SetTarget(slider);
        }
    }
    for (auto& ref : uiLongUnlimitedRewardsBtScrs)
        if (auto* bt = ref.Get()) bt->UiUpdate();
    const UnlimitedRewardsManager* ladder = UnlimitedRewardsManager::Instance();
    for (size_t i = 0; i < longTickObjs.size(); ++i) {
        engine::GameObject* tickObj = longTickObjs[i].Get();
        if (!tickObj) continue;
        // The tick follows the collected status, not the bar: a milestone that is reached but not
        // yet collected has none. Without a ladder all ticks are hidden.
        const bool collected = ladder && ladder->GetLongRewardStatus(static_cast<int>(i));
        UpdateTick(tickObj, collected, kTickSeconds);
    }
}

// A tick that newly shows grows in; one already right just stands at full size.
void UiUnlimitedRewardsPanel::UpdateTick(engine::GameObject* tickObj, bool shown, float growSeconds) {
    if (!tickObj) return;
    engine::Transform* tick = &tickObj->transform();
    // This also holds for a tick that is still growing: a second refresh ends the animation and
    // snaps it to full size.
    if (tickObj->activeSelf() == shown) {
        engine::World::Current().tweens().Kill(tick);
        tick->SetLocalScale(engine::Vec3::One());
        return;
    }
    tickObj->SetActive(shown);
    // Hiding is immediate. The scale needs no reset here, since the next showing starts from zero
    // anyway.
    if (!shown) return;
    tick->SetLocalScale(engine::Vec3::Zero());
    engine::Tweens::To([tick] { return tick->localScale(); },
                       [tick](engine::Vec3 v) { tick->SetLocalScale(v); }, engine::Vec3::One(), growSeconds)
        ->SetEase(engine::Ease::OutBack)
        .SetUpdate(true)
        .SetTarget(tick);
}

// --- claims

void UiUnlimitedRewardsPanel::OnClick_UnlimitRewardsBt(int index) {
    const UnlimitedRewardsManager* ladder = UnlimitedRewardsManager::Instance();
    // only the current reward can be claimed
    if (!ladder || index != ladder->GetCurrentSortRewardedIndex()) return;
    // The index has done its work as a guard; from here on the claim works with the ladder's
    // current reward.
    ClaimCurrent(Refresh::After);
}

// Claims whatever is current without checking an index, and leaves out the extra refresh on the ad
// path.
void UiUnlimitedRewardsPanel::OnClick_UnlimitRewardsBt() {
    ClaimCurrent(Refresh::None);
}

// Only a reward known to need no ad is granted at once. The refresh argument matters on the ad
// path alone, because GrantCurrent refreshes the screen itself.
void UiUnlimitedRewardsPanel::ClaimCurrent(Refresh refresh) {
    const UnlimitedRewardsManager* ladder = UnlimitedRewardsManager::Instance();
    if (!ladder) return;
    const auto current = ladder->GetSortUnlimitRewardedInfo(ladder->GetCurrentSortRewardedIndex());
    if (current && !current->RewardAds()) {
        GrantCurrent();
        return;
    }
    // Nothing is granted here: the items come from the callback, which captures this panel, so the
    // panel has to outlive the ad.
    AdsManager::Instance()->ShowRewardedAd([this] { OnAdsRewarded_UnlimitRewards(); },
                                           AdsID::UnlimitRewards_SortReward);
    if (refresh == Refresh::After) UiUpdate();
}

// The home button's daily cap counts the ads watched here; a free reward is no ad.
void UiUnlimitedRewardsPanel::OnAdsRewarded_UnlimitRewards() {
    // Counted before the grant, so a watched ad is included even if GrantCurrent returns early for
    // want of a reward.
    GameSettingData::SetAds_RWEndLessCount(GameSettingData::Ads_RWEndLessCount() + 1);
    GrantCurrent();
}

// Display only: both callers have already given the items, so a missing manager or popup costs the
// player the message and not the reward.
void UiUnlimitedRewardsPanel::ShowRewards(const std::vector<RewardedInfo>& rewards) {
    MyManager::GameUI::UiManager* ui = GetUiManager();
    auto* popup = ui ? ui->GetPanel<UiPopupRewardedPanel>() : nullptr;
    if (!popup) return;
    popup->Setup("", rewards);
    ui->OpenPanel(popup);
}

// Pays out the reward that is current when this runs, which after an ad may be long after the tap.
// Without a ladder, data or reward it returns before anything is given, shown or logged.
void UiUnlimitedRewardsPanel::GrantCurrent() {
    UnlimitedRewardsManager* ladder = UnlimitedRewardsManager::Instance();
    UnlimitedRewardsData* data = UnlimitedRewardsData::Instance();
    if (!ladder || !data) return;
    // Index and reward are both taken before ladder->Reward() is called below, so the popup and
    // the log describe the reward that was just given.
    const int claimed = ladder->GetCurrentSortRewardedIndex();
    const auto reward = ladder->GetSortRewardedInfo();
    if (!reward) return;
    const std::vector<RewardedInfo> rewards = {*reward};
    RewardedManager::Rewarded(rewards);
    ShowRewards(rewards);
    ladder->Reward();
    UiUpdate();
    LogClaim("SortReward", std::to_string(claimed), "");
}

void UiUnlimitedRewardsPanel::OnClick_LongRewardBt(int index) {
    UnlimitedRewardsManager* ladder = UnlimitedRewardsManager::Instance();
    UnlimitedRewardsData* data = UnlimitedRewardsData::Instance();
    // The milestone button forwards every tap, so this check is what keeps one that is not
    // collectable from paying out.
    if (!ladder || !data || !ladder->IsLongRewardable(index)) return;
    const std::vector<RewardedInfo> rewards = ladder->GetLongRewardedInfos(index);
    RewardedManager::Rewarded(rewards);
    ShowRewards(rewards);
    // Must come before UiUpdate, which reads this status back to decide whether the tick grows in.
    ladder->SetLongRewardStatus(index, true);
    UiUpdate();
    LogClaim("LongReward", "", std::to_string(index));
}

// The counters as they stand after the claim.
void UiUnlimitedRewardsPanel::LogClaim(const std::string& actionType, const std::string& shortIndex,
                                       const std::string& longIndex) {
    UnlimitedRewardsData* data = UnlimitedRewardsData::Instance();
    if (!data) return;
    // Each claim fills one of the two index fields and leaves the other empty. The indexes count
    // from 0, unlike the titles on screen.
    Analytics::Feature_UNLIMITED_REWARDS e;
    e.action_type = actionType;
    e.shortRewardIndex = shortIndex;
    e.longRewardIndex = longIndex;
    e.totalShortRewardsCount = std::to_string(data->TotalAdsCount());
    e.totalLongRewardsCount = std::to_string(data->LongAdsCount());
    Analytics::Tracker::LogEvent(e);
}

void UiUnlimitedRewardsPanel::OnUpdateString_Reward_LSE(const std::string& value) {
    // An empty translation keeps the previous word. The rows pick up a new one at their next
    // UiUpdate; nothing is redrawn here.
    if (!value.empty()) reward_LS = value;
}

// --- layout

UiUnlimitedRewardsPanel* UiUnlimitedRewardsPanel::Build(engine::GameObject* parent) {
    auto* node = UiKit::Node(parent, "UiUnlimitedRewardsPanel");
    auto* panel = node->AddComponent<UiUnlimitedRewardsPanel>();
    UiPanelAnimations::Attach(*node, UiPanelAnimations::Menu());
    panel->sortAdsIconSpr = UiKit::Sprite("icon_ad_badge");
    panel->sortAdsIconDisableSpr = UiKit::Sprite("icon_ad_badge");
    panel->enableMat = UiKit::kInk;
    panel->disableMat = UiKit::kInkSoft;
    panel->enableColor = UiKit::kInk;
    panel->disableColor = UiKit::kInkSoft.WithAlpha(0.7f);

    UiScreenKit::MenuHeader(node, "Unlimited Rewards", 60, [panel] { panel->OnClick_BackBt(); });

    auto* track = UiKit::Image(node, "SortRewards", "panel");
    // The 325 is half the panel's height of 650, which leaves 250 above its top edge.
    UiKit::Place(&track->gameObject(), {0.5f, 1}, {660, 650}, {0, -250 - 325});
    for (int i = 0; i < UnlimitedRewardsManager::sortRewardCount; ++i) {
        auto* bt = UiSortUnlimitedRewardsBtScr::Build(&track->gameObject(), panel);
        // Rows are 108 high and 120 apart, so 12 remains between them. Row 0 sits at -84 and row 1
        // at -204.
        UiKit::Place(&bt->gameObject(), {0.5f, 1}, {600, 108}, {0, -30 - 54 - i * 120.0f});
        panel->uiSortUnlimitedRewardsBtScrs.emplace_back(bt);
    }

    // the long track: a bar of 0 to 50 claims with the milestones standing on it
    auto* longTrack = UiKit::Image(node, "LongRewards", "panel");
    UiKit::Place(&longTrack->gameObject(), {0.5f, 0}, {660, 280}, {0, 80 + 140});
    constexpr float barWidth = 500;
    engine::ui::Slider* slider =
        UiScreenKit::ProgressBar(&longTrack->gameObject(), "LongRewards_Slider", 50, 0);
    UiKit::Place(&slider->gameObject(), {0.5f, 0}, {barWidth, 34}, {0, 70});
    panel->longRewards_Slider = slider;
    // These are the values CalculatorSlider gives for 10, 20, 30, 40 and 50 claims, so the bar
    // reaches a chest exactly when its count is met. Change them together. The loop below indexes
    // this array, so longRewardCount must not exceed its five entries.
    const float stops[] = {kFirstBlock, kFirstBlock + kBlock, kFirstBlock + 2 * kBlock,
                           kFirstBlock + 3 * kBlock, 50};
    for (int i = 0; i < UnlimitedRewardsManager::longRewardCount; ++i) {
        // Turns a bar value into an offset from the bar's centre: 4.5 gives (0.09 - 0.5) * 500 =
        // -205, and 50 gives 250, the right end.
        const float x = (stops[i] / 50 - 0.5f) * barWidth;
        auto* bt = UiLongUnlimitedRewardsBtScr::Build(&longTrack->gameObject(), panel);
        UiKit::Place(&bt->gameObject(), {0.5f, 0}, {110, 110}, {x, 170});
        panel->uiLongUnlimitedRewardsBtScrs.emplace_back(bt);
        // The tick hangs on the button's node and not on its Gfx child, so it stays still when the
        // chest jumps.
        auto* tick = UiKit::Icon(&bt->gameObject(), "Tick", "icon_check", {56, 56}, {1, 0}, {-14, 14});
        tick->raycastTarget = false;
        tick->gameObject().SetActive(false);
        // Added in step with the milestone buttons, since UiUpdate uses the position here as the
        // ladder index.
        panel->longTickObjs.emplace_back(&tick->gameObject());
        auto* label = UiKit::Title(&longTrack->gameObject(), "Milestone" + std::to_string(i),
                                   std::to_string(10 * (i + 1)), 26);
        UiKit::Place(&label->gameObject(), {0.5f, 0}, {80, 36}, {x, 30});
    }
    MyManager::GameUI::UiLocal::Bind(node, "Reward",
                                     [panel](const std::string& v) { panel->OnUpdateString_Reward_LSE(v); });
    return panel;
}

}  // namespace GameFlows::Main::UI::UnlimitRewards
