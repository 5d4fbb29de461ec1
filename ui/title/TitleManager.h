#pragma once

#include <string>

#include "engine/core/Task.h"
#include "framework/core/SingletonAbstract.h"

namespace GameFlows::Title {

// The title scene's flow: the intro once, then the title screen and, once, the terms pop-up;
// the login choices act through the sign-in facade, and "Tap to start" hands over to the game.
class TitleManager : public SingletonAbstract<TitleManager> {
  public:
    static constexpr const char* kLogSwitchRefused =
        "UiManager.Instance.SwitchPanel(uiPanelAbstract, null, OpenAction)";
    static constexpr const char* kLogOpenRefused = "UiManager.Instance.OpenPanel(uiPanelAbstract)";
    static constexpr const char* kLogNoLoader =
        "TitleManager: no loading screen, loading the main scene at once";
    static constexpr int kMainSceneIndex = 1;

    // Catalogue references of the scene's panels, set by the scene builder.
    std::string uiVideoIntroPanelAR;
    std::string uiTitlePanelAR;
    std::string uiTitlePopupEULAPanelAR;
    std::string uiTitlePopupLoginPanelAR;

    void Start() override;
    void OnDestroy() override;
    void LateStart() override {}

    engine::Task<void> TShowVideoIntro();
    engine::Task<void> TShowLogin();
    engine::Task<void> TSocialLogin();
    engine::Task<void> TGuestLogin();
    void EULADenied();
    void EULATerms();
    void EULAAccepted();
    void Logout();
    // Loads the main scene behind the loading screen (once).
    void StartGame();

    // A showing of the intro runs: from the replay tap until the title is back.
    bool IsShowingIntro() const { return showingIntro_; }

  protected:
    void LateAwake() override {}

  private:
    engine::Task<void> TShowTitle();
    engine::Task<void> TShowEULA();
    void Title();
    void OnAuth_StateChanged();
    void OnAuth_IdTokenChanged() {}
    void VideoIntroController_OnStopVideo();
    engine::Task<void> TVideoIntroController_OnStopVideo();

    int stateToken_ = -1;
    int idTokenToken_ = -1;
    bool showingIntro_ = false;
    bool startingGame_ = false;
};

}  // namespace GameFlows::Title
