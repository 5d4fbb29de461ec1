#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "framework/time/DateTime.h"
#include "gamecore/dailychallenge/MonthChallengeAsset.h"
#include "gamecore/dailychallenge/MonthData.h"
#include "ui/features/dailychallenge/UiTrophyMonthPrizeScr.h"

namespace GameFlows::Main::UI::DailyChallenge {

// One month of the trophies tab: its name and its trophies.
class UiTrophyMonthScr : public engine::Component {
  public:
    using Template = std::function<UiTrophyMonthScr*(engine::GameObject* parent)>;

    engine::Ref<engine::ui::Text> monthTMP;
    engine::Ref<engine::GameObject> uiTrophyMonthPrizeScrsParent;
    std::vector<engine::Ref<UiTrophyMonthPrizeScr>> uiTrophyMonthPrizeScrs;

    void Init();
    void Active(bool value);
    void Setup(const MonthChallengeAsset& asset, const MonthData& monthData, MyManager::DateTime dateTime);

    // The row template: a cream strip with the month and five trophies.
    static UiTrophyMonthScr* Build(engine::GameObject* parent);
};

}  // namespace GameFlows::Main::UI::DailyChallenge
