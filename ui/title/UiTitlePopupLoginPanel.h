#pragma once

#include "uiframework/UiPanelAbstract.h"

namespace GameFlows::Title {

// The login pop-up the tap line opens before anyone has signed in; it only points the player
// at the choices of the title screen and closes.
class UiTitlePopupLoginPanel : public MyManager::GameUI::UiPanelAbstract {
  public:
    static constexpr const char* kTitle = "Login";
    static constexpr const char* kMessage = "Sign in to play: choose Guest on the title screen.";

    UiTitlePopupLoginPanel();

    static UiTitlePopupLoginPanel* Build(engine::Transform* parent);
};

}  // namespace GameFlows::Title
