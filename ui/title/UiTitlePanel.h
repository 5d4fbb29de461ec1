#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "uiframework/UiPanelAbstract.h"

namespace GameFlows::Title {

// The title screen: login choices (guest, social) or the signed-in player's name with a logout
// button, the tap line, and a button that replays the intro.
class UiTitlePanel : public MyManager::GameUI::UiPanelAbstract {
  public:
    static constexpr const char* tapToLogin = "Tap to login";
    static constexpr const char* tapToStart = "Tap to start";
    static constexpr const char* kPlayerNameName = "PlayerName";

    engine::Ref<engine::ui::Text> startTMP;
    engine::Ref<engine::GameObject> socialLoginBtObj;
    engine::Ref<engine::GameObject> guestBtObj;
    engine::Ref<engine::GameObject> logoutBtObj;
    engine::Ref<engine::GameObject> playerNameTMPObj;
    engine::Ref<engine::ui::Text> playerNameTMP;

    UiTitlePanel();

    void Initialized() override;
    void UiUpdate() override;

    void OnClick_TabToStartBt();
    void OnClick_SocialLoginBt();
    void OnClick_GuestBt();
    void OnClick_LogOutBt();
    void OnClick_VideoIntroBt();

    static UiTitlePanel* Build(engine::Transform* parent);

  private:
    void ShowUiLogin();
    void ShowUiStart();
    bool ManagerFree() const;
};

}  // namespace GameFlows::Title
