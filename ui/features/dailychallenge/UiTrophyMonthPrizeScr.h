#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gamecore/dailychallenge/MonthlyPrizeInfo.h"

namespace GameFlows::Main::UI::DailyChallenge {

// One trophy of a month row: reached or not, with the wins it needs.
class UiTrophyMonthPrizeScr : public engine::Component {
  public:
    bool canRewarded = false;
    engine::Ref<engine::ui::Image> iconImg;
    engine::Ref<engine::ui::Text> requestTMP;

    void SetActive(bool value);
    void Setup(int winsCount, const MonthlyPrizeInfo& monthlyPrizeInfo);
};

}  // namespace GameFlows::Main::UI::DailyChallenge
