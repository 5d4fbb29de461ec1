#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/time/DateTime.h"

namespace GameFlows::Main::UI::DailyChallenge {

class UiDailyChallengePanel;

// One day cell of the calendar: its number, the selected-day marker and the won tick.
class UiDayInMonthScr : public engine::Component {
  public:
    int index = 0;
    MyManager::DateTime date;
    engine::Ref<engine::ui::Button> bt;
    engine::Ref<engine::ui::Text> dayTMP;
    engine::Ref<engine::ui::Image> iconImg;
    engine::Ref<engine::GameObject> tickIconObj;
    engine::Ref<UiDailyChallengePanel> panel;

    void Init(int index);
    // Hidden without a date.
    void UiUpdate(std::optional<MyManager::DateTime> dateTime = std::nullopt);
    void OnClick_Bt();
};

}  // namespace GameFlows::Main::UI::DailyChallenge
