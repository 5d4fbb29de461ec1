#pragma once

#include "uiframework/UiPanelAbstract.h"

namespace GameFlows::Title {

// The terms of use and privacy pop-up, asked once: accept goes on, the link opens the terms,
// back (or the back key) quits the game.
class UiTitlePopupEUALPrivacyPanel : public MyManager::GameUI::UiPanelAbstract {
  public:
    static constexpr const char* kTitle = "Terms of use";
    static constexpr const char* kMessage =
        "Please read and accept our Terms of Use and Privacy Policy to play.";

    UiTitlePopupEUALPrivacyPanel();

    void OnClick_OkBt();
    void OnClick_TearmsBt();
    void OnClick_BackBt() override;

    static UiTitlePopupEUALPrivacyPanel* Build(engine::Transform* parent);
};

}  // namespace GameFlows::Title
