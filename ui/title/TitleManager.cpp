/*
 * Runs the title scene as a chain of panel loads: each step awaits a panel from UiManager, then
 * opens it or switches to it. Start picks the intro or the title from a stored flag, the end of
 * the video leads to the title, and the title leads to the terms while their flag is still set.
 * Scene and manager may both change during a load, so the panel steps hold a Ref to this object,
 * test it after the await and look the manager up again.
 */
#include "ui/title/TitleManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "framework/app/GameLoader.h"
#include "framework/app/GameManager.h"
#include "services/authentication/GameAuthentication.h"
#include "ui/title/TitleData.h"
#include "ui/title/UiTitlePanel.h"
#include "ui/title/VideoIntroController.h"
#include "uiframework/UiManager.h"

namespace GameFlows::Title {

using Intro::VideoIntroController;
using MyManager::GameAuthentication::GameAuthentication;
using MyManager::GameUI::UiManager;
using MyManager::GameUI::UiPanelAbstract;

void TitleManager::Start() {
    // The loading screen was held for the scene that follows it: this one is ready.
    if (GameLoader* loader = GameLoader::Instance()) {
        loader->CanCompleted(true);
        loader->DoDeactive();
    }
    // The tokens are kept for OnDestroy, which needs them to take these two handlers off again.
    stateToken_ = GameAuthentication::RegisterFirebaseAuthenticateController_OnAuth_StateChanged(
        [this] { OnAuth_StateChanged(); });
    idTokenToken_ = GameAuthentication::RegisterFirebaseAuthenticateController_OnAuth_IdTokenChanged(
        [this] { OnAuth_IdTokenChanged(); });
    if (UiManager* manager = UiManager::Instance()) manager->LateStart();
    if (TitleData::ShowVideoIntro())
        TShowVideoIntro().Detach();
    else
        TShowTitle().Detach();
}

// The handlers registered in Start capture a bare this, so they must be gone before the object is;
// otherwise a later sign-in change would call into a destroyed manager.
void TitleManager::OnDestroy() {
    GameAuthentication::DeregisterFirebaseAuthenticateController_OnAuth_StateChanged(stateToken_);
    GameAuthentication::DeregisterFirebaseAuthenticateController_OnAuth_IdTokenChanged(idTokenToken_);
    SingletonAbstract<TitleManager>::OnDestroy();
}

engine::Task<void> TitleManager::TShowVideoIntro() {
    // A second tap while a showing loads or plays would start a second one over it.
    if (showingIntro_) co_return;
    showingIntro_ = true;
    engine::Ref<TitleManager> self(this);
    VideoIntroController* video = VideoIntroController::Instance();
    // The video load is requested before the panel is awaited, so the two can overlap.
    if (video) {
        video->LateStart();
        video->Load();
    }
    UiManager* manager = UiManager::Instance();
    UiPanelAbstract* panel = manager ? co_await manager->TLoadUi(uiVideoIntroPanelAR) : nullptr;
    if (!self) co_return;
    manager = UiManager::Instance();
    video = VideoIntroController::Instance();
    // Tested left to right: without a video controller the panel is never opened, and control
    // falls through to the plain title below.
    if (manager && video && manager->OpenPanel(panel)) {
        // Cleared and saved as soon as the panel is accepted, so an intro cut short by quitting
        // still counts as shown.
        TitleData::ShowVideoIntro(false);
        // Subscribed before PlayVideo, so even a stop that comes at once is heard.
        video->AddOnStopVideo([self] {
            if (TitleManager* title = self.Get()) title->VideoIntroController_OnStopVideo();
        });
        video->PlayVideo();
        // showingIntro_ stays true on this path; it drops when the switch to the title completes
        // or is refused.
        co_return;
    }
    // Refused: the title without the intro; the flag stays, so the next start tries again.
    if (video) video->UnLoad();
    if (manager) manager->UnloadUi(uiVideoIntroPanelAR);
    showingIntro_ = false;
    co_await TShowTitle();
}

// Only the video is released here. The intro panel stays loaded until the title has taken its
// place.
void TitleManager::VideoIntroController_OnStopVideo() {
    if (VideoIntroController* video = VideoIntroController::Instance()) video->UnLoad();
    TVideoIntroController_OnStopVideo().Detach();
}

engine::Task<void> TitleManager::TVideoIntroController_OnStopVideo() {
    engine::Ref<TitleManager> self(this);
    UiManager* manager = UiManager::Instance();
    UiPanelAbstract* panel = manager ? co_await manager->TLoadUi(uiTitlePanelAR) : nullptr;
    if (!self) co_return;
    manager = UiManager::Instance();
    // The callback does the work that must wait for the title: unloading the intro panel, allowing
    // a replay and asking for the terms. On a first start the terms follow; on a replay after
    // acceptance the flag reads false and the title stands alone.
    const bool switched = manager && manager->SwitchPanel(panel, {}, [self] {
        TitleManager* title = self.Get();
        if (!title) return;
        if (UiManager* m = UiManager::Instance()) m->UnloadUi(title->uiVideoIntroPanelAR);
        title->showingIntro_ = false;
        if (TitleData::ShowEULA()) title->TShowEULA().Detach();
    });
    if (!switched) {
        engine::Log::Error(kLogSwitchRefused);
        // The next tap on the intro button may try again.
        showingIntro_ = false;
    }
}

engine::Task<void> TitleManager::TShowTitle() {
    engine::Ref<TitleManager> self(this);
    UiManager* manager = UiManager::Instance();
    UiPanelAbstract* panel = manager ? co_await manager->TLoadUi(uiTitlePanelAR) : nullptr;
    if (!self) co_return;
    manager = UiManager::Instance();
    // The terms check hangs on the open callback, so the pop-up is requested only after the title
    // panel has opened.
    if (!manager || !manager->OpenPanel(panel, [self] {
            if (TitleManager* title = self.Get()) title->Title();
        }))
        engine::Log::Error(kLogOpenRefused);
}

void TitleManager::Title() {
    if (TitleData::ShowEULA()) TShowEULA().Detach();
}

engine::Task<void> TitleManager::TShowEULA() {
    engine::Ref<TitleManager> self(this);
    UiManager* manager = UiManager::Instance();
    UiPanelAbstract* panel = manager ? co_await manager->TLoadUi(uiTitlePopupEULAPanelAR) : nullptr;
    if (!self) co_return;
    manager = UiManager::Instance();
    if (!manager || !manager->OpenPanel(panel)) engine::Log::Error(kLogOpenRefused);
}

// The flag is written before the pop-up closes, because the close callback reads it again: false
// ends the chain, true would bring the terms back.
void TitleManager::EULAAccepted() {
    TitleData::ShowEULA(false);
    UiManager* manager = UiManager::Instance();
    if (!manager) return;
    engine::Ref<TitleManager> self(this);
    UiPanelAbstract* popup = nullptr;
    // The manager's table is keyed by panel type, so the pop-up is found by comparing catalogue
    // references.
    for (const auto& [type, info] : manager->UiLoadablePanelInfos())
        if (info.GetAssetReference() == uiTitlePopupEULAPanelAR) popup = info.GetUiPanelAbstract();
    manager->ClosePanel(popup, [self] {
        TitleManager* title = self.Get();
        if (!title) return;
        if (UiManager* m = UiManager::Instance()) m->UnloadUi(title->uiTitlePopupEULAPanelAR);
        if (TitleData::ShowEULA()) title->TShowEULA().Detach();
    });
}

void TitleManager::EULATerms() {
    const std::string& link = GameManager::TermsLink();
    // No link set: nothing to open.
    if (link.empty()) return;
    GameManager::OpenURL(link);
}

void TitleManager::EULADenied() {
    GameManager::QuitGame();
}

engine::Task<void> TitleManager::TShowLogin() {
    engine::Ref<TitleManager> self(this);
    UiManager* manager = UiManager::Instance();
    UiPanelAbstract* panel = manager ? co_await manager->TLoadUi(uiTitlePopupLoginPanelAR) : nullptr;
    if (!self) co_return;
    manager = UiManager::Instance();
    if (!manager || !manager->OpenPanel(panel)) engine::Log::Error(kLogOpenRefused);
}

engine::Task<void> TitleManager::TSocialLogin() {
    // The social SDK signs nobody in here.
    co_await engine::NextFrame();
}

engine::Task<void> TitleManager::TGuestLogin() {
    co_await GameAuthentication::SignInWithFirebaseAnonymously();
}

void TitleManager::Logout() {
    GameAuthentication::SignOut();
}

// startingGame_ is never reset, so the first call wins for the life of this object and further
// taps do nothing.
void TitleManager::StartGame() {
    if (startingGame_) return;
    startingGame_ = true;
    if (GameLoader* loader = GameLoader::Instance()) {
        // The hold is set before the load begins, so the loading screen cannot complete early;
        // Start lifts the same hold for this scene.
        loader->CanCompleted(false);
        loader->LoadSingleScene_Legacy(kMainSceneIndex);
        return;
    }
    engine::Log::Warning(kLogNoLoader);
    gameObject().world().LoadSceneAsync(kMainSceneIndex);
}

void TitleManager::OnAuth_StateChanged() {
    UiManager* manager = UiManager::Instance();
    if (!manager) return;
    if (auto* panel = manager->GetPanel<UiTitlePanel>()) panel->UiUpdate();
}

}  // namespace GameFlows::Title
