/*
 * Builds and fills one month row of trophies. Build creates the nodes and stores the references,
 * Init collects the trophy components from them, and Setup counts the month's wins and hands the
 * total to each trophy. Build doesn't call Init, and until Init has run the list is empty and
 * Setup fills no trophies.
 */
#include "ui/features/dailychallenge/UiTrophyMonthScr.h"

#include "ui/features/dailychallenge/UiDailyChallengePanel.h"
#include "uiframework/UiKit.h"

namespace GameFlows::Main::UI::DailyChallenge {

using MyManager::GameUI::UiKit;

// Clearing first lets Init run again without listing a trophy twice. The order of the children
// decides which prize each trophy gets in Setup.
void UiTrophyMonthScr::Init() {
    uiTrophyMonthPrizeScrs.clear();
    engine::GameObject* parent = uiTrophyMonthPrizeScrsParent.Get();
    if (!parent) return;
    for (engine::Transform* child : parent->transform().children())
        if (auto* trophy = child->gameObject().GetComponent<UiTrophyMonthPrizeScr>())
            uiTrophyMonthPrizeScrs.emplace_back(trophy);
}

void UiTrophyMonthScr::Active(bool value) {
    gameObject().SetActive(value);
}

void UiTrophyMonthScr::Setup(const MonthChallengeAsset& asset, const MonthData& monthData,
                             MyManager::DateTime dateTime) {
    if (auto* text = monthTMP.Get()) text->text = UiDailyChallengePanel::MonthYearText(dateTime);
    int wins = 0;
    // The comparison adds 1 for a won day and 0 for any other status.
    for (const DayData& day : monthData.dayDatas)
        wins += day.dayStatus == DayStatus::Success;
    for (size_t i = 0; i < uiTrophyMonthPrizeScrs.size(); ++i) {
        UiTrophyMonthPrizeScr* trophy = uiTrophyMonthPrizeScrs[i].Get();
        if (!trophy) continue;
        // Trophies and prizes are paired by position: with five trophies and three prizes, the
        // last two trophies are hidden. Prizes beyond the last trophy aren't shown.
        if (i < asset.monthlyPrizeInfos.size())
            trophy->Setup(wins, asset.monthlyPrizeInfos[i]);
        else
            trophy->SetActive(false);
    }
    Active(true);
}

UiTrophyMonthScr* UiTrophyMonthScr::Build(engine::GameObject* parent) {
    auto* strip = UiKit::Image(parent, "UiTrophyMonthScr", "panel_inner");
    engine::GameObject* node = &strip->gameObject();
    UiKit::Place(node, {0.5f, 1}, {640, 190}, {0, 0}, {0.5f, 1});
    auto* row = node->AddComponent<UiTrophyMonthScr>();
    auto* month = UiKit::Label(node, "Month", "", 34, UiKit::kInk, true);
    UiKit::Place(&month->gameObject(), {0.5f, 1}, {600, 44}, {0, -30});
    auto* trophies = UiKit::Node(node, "Trophies");
    UiKit::Place(trophies, {0.5f, 0}, {620, 130}, {0, 70});
    for (int i = 0; i < MonthData::kTrophyCount; ++i) {
        auto* slot = UiKit::Node(trophies, "Trophy " + std::to_string(i + 1));
        // Slots are 120 wide and 124 apart, which leaves a gap of 4. Five of them stand at 62,
        // 186, 310, 434 and 558 in the 620-wide parent.
        UiKit::Place(slot, {0, 0.5f}, {120, 130}, {62.0f + 124.0f * static_cast<float>(i), 0});
        auto* trophy = slot->AddComponent<UiTrophyMonthPrizeScr>();
        trophy->iconImg = UiKit::Icon(slot, "Icon", "icon_lock", {128, 128}, {0.5f, 1}, {0, -40});
        // Shown at native size, so the row scales the picture down.
        trophy->iconImg->transform().SetLocalScale({0.55f, 0.55f, 1});
        auto* request = UiKit::Label(slot, "Request", "", 22, UiKit::kInkSoft, true);
        UiKit::Place(&request->gameObject(), {0.5f, 0}, {120, 56}, {0, 26});
        trophy->requestTMP = request;
    }
    row->monthTMP = month;
    row->uiTrophyMonthPrizeScrsParent = trophies;
    return row;
}

}  // namespace GameFlows::Main::UI::DailyChallenge
