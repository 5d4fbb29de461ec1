#pragma once

#include "uiframework/UiPanelAbstract.h"

namespace GameFlows::Main::UI {

// Asked by the back key on the home screen: Quit leaves through the game's quit path (which
// saves every record); back or Cancel closes the question.
class UiPopupQuitGamePanel : public MyManager::GameUI::UiPanelAbstract {
  public:
    UiPopupQuitGamePanel();
    void OnClick_QuitGame();

    static UiPopupQuitGamePanel* Build(engine::GameObject* parent);
};

}  // namespace GameFlows::Main::UI
