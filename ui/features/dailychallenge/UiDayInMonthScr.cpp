/*
 * Fills one calendar cell from a date and the daily challenge data, and passes clicks on to the
 * owning panel. Init looks up the button that UiUpdate switches on or off, and UiUpdate stores the
 * date that a later click reports. Without the manager the cell still shows its number, but its
 * button is disabled.
 */
#include "ui/features/dailychallenge/UiDayInMonthScr.h"

#include <string>

#include "engine/core/Tween.h"
#include "engine/core/World.h"
#include "gamecore/dailychallenge/DailyChallengeManager.h"
#include "ui/features/dailychallenge/UiDailyChallengePanel.h"

namespace GameFlows::Main::UI::DailyChallenge {

void UiDayInMonthScr::Init(int i) {
    index = i;
    bt = gameObject().GetComponent<engine::ui::Button>();
}

void UiDayInMonthScr::UiUpdate(std::optional<MyManager::DateTime> dateTime) {
    if (!dateTime) {
        gameObject().SetActive(false);
        return;
    }
    date = *dateTime;
    DailyChallengeManager* daily = DailyChallengeManager::Instance();
    UiDailyChallengePanel* owner = panel.Get();
    const bool available = daily && daily->IsChallengeAvailable(date);
    if (auto* button = bt.Get()) button->interactable = available;
    if (auto* text = dayTMP.Get()) text->text = std::to_string(date.Day());

    const DayData* day = daily ? daily->GetDayData(date) : nullptr;
    const bool won = day && day->dayStatus == DayStatus::Success;
    const bool selected = daily && date == daily->SelectedDateTime();
    if (auto* text = dayTMP.Get(); text && owner) {
        // The first match wins: an unavailable day takes the disabled colour even when won or
        // selected, and a won day keeps the completed colour while it is selected.
        text->color = !available ? owner->UiDay_DisableColor()
                      : won      ? owner->UiDay_CompletedColor()
                      : selected ? owner->UiDay_SelectedColor()
                                 : owner->UiDay_EnableColor();
    }
    engine::ui::Image* icon = iconImg.Get();
    engine::GameObject* tick = tickIconObj.Get();
    // Both markers belong to the selected day. A won day that isn't selected has no tick and is
    // told apart by its text colour alone.
    if (selected && owner) {
        if (icon) {
            icon->sprite = won ? owner->uiDay_CompletedSpr : owner->uiDay_SelectedSpr;
            icon->gameObject().SetActive(true);
        }
        if (tick) {
            tick->SetActive(won);
            if (won) {
                engine::Transform* t = &tick->transform();
                // A punch cut short can leave the tick at an in-between scale, so the old tween is
                // killed and the scale put back to one before the new punch reads its starting
                // value.
                gameObject().world().tweens().Kill(tick);
                t->SetLocalScale({1, 1, 1});
                engine::Tweens::Punch([t] { return t->localScale(); },
                                      [t](engine::Vec3 s) { t->SetLocalScale(s); }, {0.1f, 0.1f, 0.1f}, 0.25f,
                                      1, 1)
                    ->SetUpdate(true)
                    .SetTarget(tick);
            }
        }
    } else {
        if (icon) icon->gameObject().SetActive(false);
        if (tick) tick->SetActive(false);
    }
    gameObject().SetActive(true);
}

void UiDayInMonthScr::OnClick_Bt() {
    if (auto* owner = panel.Get()) owner->OnClick_PuzzleDayBt(date);
}

}  // namespace GameFlows::Main::UI::DailyChallenge
