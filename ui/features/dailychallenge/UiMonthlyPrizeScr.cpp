/*
 * Places a prize marker along the wins slider and sets its icon, text and red note from the
 * current month's data. Init must come first, since it caches the rect that UiUpdate moves and the
 * index used to find the cup and to report clicks.
 */
#include "ui/features/dailychallenge/UiMonthlyPrizeScr.h"

#include <string>

#include "gamecore/dailychallenge/DailyChallengeManager.h"
#include "ui/features/dailychallenge/UiDailyChallengePanel.h"

namespace GameFlows::Main::UI::DailyChallenge {

void UiMonthlyPrizeScr::Init(int i) {
    index = i;
    rectTransform = engine::ui::RectTransform::Of(gameObject());
    gameObject().SetActive(false);
}

void UiMonthlyPrizeScr::UiUpdate(const MonthlyPrizeInfo* prize) {
    DailyChallengeManager* daily = DailyChallengeManager::Instance();
    const MonthData* month = daily ? daily->CurrentMonthData() : nullptr;
    if (!prize || !month || month->dayDatas.empty()) {
        gameObject().SetActive(false);
        return;
    }
    const int wins = daily->CurrentMonthWinsCount();
    if (auto* rect = rectTransform.Get()) {
        const float days = static_cast<float>(month->dayDatas.size());
        // The x position is the prize's share of the month: with 30 days, a prize at 15 wins
        // stands at half of kSliderWidth. The day count can't be zero here, because an empty month
        // has already returned.
        rect->SetAnchoredPosition(
            {static_cast<float>(prize->winRequest) * UiDailyChallengePanel::kSliderWidth / days,
             rect->anchoredPosition().y});
    }
    const size_t i = static_cast<size_t>(index);
    // A month with no cup entry for this index counts as not collected.
    const bool collected = i < month->cupDatas.size() && month->cupDatas[i].isRewarded;
    if (auto* note = redNoteObj.Get()) note->SetActive(wins >= prize->winRequest && !collected);
    if (auto* icon = iconImg.Get()) {
        icon->sprite = wins < prize->winRequest ? prize->iconDisableSpr : prize->iconEnableSpr;
        icon->SetNativeSize();
    }
    if (auto* text = requestTMP.Get()) text->text = std::to_string(prize->winRequest) + "\nWins";
    gameObject().SetActive(true);
}

void UiMonthlyPrizeScr::OnClick_Bt() {
    if (auto* owner = panel.Get()) owner->OnClick_MonthlyPrizeBt(index);
}

}  // namespace GameFlows::Main::UI::DailyChallenge
