/*
 * Shows one trophy for a given win count: reaching winRequest exactly is enough for the enabled
 * icon, and Setup also makes a trophy visible again after SetActive(false).
 */
#include "ui/features/dailychallenge/UiTrophyMonthPrizeScr.h"

#include <string>

#include "engine/core/GameObject.h"

namespace GameFlows::Main::UI::DailyChallenge {

void UiTrophyMonthPrizeScr::SetActive(bool value) {
    gameObject().SetActive(value);
}

void UiTrophyMonthPrizeScr::Setup(int winsCount, const MonthlyPrizeInfo& prize) {
    canRewarded = winsCount >= prize.winRequest;
    if (auto* icon = iconImg.Get()) {
        icon->sprite = canRewarded ? prize.iconEnableSpr : prize.iconDisableSpr;
        // Has to follow the sprite change, since the native size comes from the sprite.
        icon->SetNativeSize();
    }
    if (auto* text = requestTMP.Get()) text->text = std::to_string(prize.winRequest) + "\nWins";
    SetActive(true);
}

}  // namespace GameFlows::Main::UI::DailyChallenge
