#pragma once

#include "ui/framework/UiPanelAbstract.h"

namespace GameFlows::Main::UI::DailyChallenge {

// Placeholder: the daily-challenge screen (calendar, trophies). The screens reach it by class; until its
// issue builds and registers it, opening or switching to it is refused with the panel manager's warning.
class UiDailyChallengePanel : public MyManager::GameUI::UiPanelAbstract {};

}  // namespace GameFlows::Main::UI::DailyChallenge
