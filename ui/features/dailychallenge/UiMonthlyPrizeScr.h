#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gamecore/dailychallenge/MonthlyPrizeInfo.h"

namespace GameFlows::Main::UI::DailyChallenge {

class UiDailyChallengePanel;

// A prize marker on the wins slider, standing at its share of the month's days.
class UiMonthlyPrizeScr : public engine::Component {
  public:
    int index = 0;
    engine::Ref<engine::ui::RectTransform> rectTransform;
    engine::Ref<engine::ui::Image> iconImg;
    engine::Ref<engine::ui::Text> requestTMP;
    engine::Ref<engine::GameObject> redNoteObj;
    engine::Ref<UiDailyChallengePanel> panel;

    // Also hides the marker.
    void Init(int index);
    // Hidden without a prize.
    void UiUpdate(const MonthlyPrizeInfo* monthlyPrizeInfo = nullptr);
    void OnClick_Bt();
};

}  // namespace GameFlows::Main::UI::DailyChallenge
