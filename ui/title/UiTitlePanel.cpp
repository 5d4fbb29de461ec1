/*
 * Builds the title screen and keeps it in one of two looks, login or start, chosen at each refresh
 * by asking GameAuthentication whether somebody is signed in. The panel stores no sign-in state of
 * its own: TitleManager calls UiUpdate when that state changes. Clicks pass a guard first and are
 * then handed to TitleManager, which does the work. Build fills the node references that the
 * refresh code later switches on and off.
 */
#include "ui/title/UiTitlePanel.h"

#include "engine/core/Transform.h"
#include "engine/scene2d/Sprite.h"
#include "engine/ui/Image.h"
#include "services/authentication/GameAuthentication.h"
#include "ui/title/TitleManager.h"
#include "uiframework/UiKit.h"
#include "uiframework/UiManager.h"

namespace GameFlows::Title {

using MyManager::GameAuthentication::GameAuthentication;
using MyManager::GameUI::UiKit;
using MyManager::GameUI::UiManager;
using MyManager::GameUI::UiPanelType;

namespace {
constexpr const char* kBackground = "Themes BG/bg_meadow.jpg";

// An unset or destroyed node is skipped, so a panel that lacks a part still refreshes the rest.
void Show(const engine::Ref<engine::GameObject>& node, bool shown) {
    if (engine::GameObject* n = node.Get()) n->SetActive(shown);
}

// The guard of the buttons that sign in or out: nothing while a panel moves or a sign-in runs.
bool SignInFree() {
    return !GameAuthentication::IsBusy() && !GameAuthentication::IsLock();
}
}  // namespace

UiTitlePanel::UiTitlePanel() {
    uiPanelType = UiPanelType::Menu;
}

// The text component is looked up from the node that Build stored, before the base class runs its
// own step; without the node, playerNameTMP stays unset and ShowUiStart leaves the name out.
void UiTitlePanel::Initialized() {
    if (engine::GameObject* node = playerNameTMPObj.Get())
        playerNameTMP = node->GetComponent<engine::ui::Text>();
    UiPanelAbstract::Initialized();
}

void UiTitlePanel::UiUpdate() {
    if (GameAuthentication::IsSignedIn())
        ShowUiStart();
    else
        ShowUiLogin();
}

// Sets the same four nodes as ShowUiStart, each to the opposite value, so the result does not
// depend on what was shown before. A node added to one method needs its counterpart in the other,
// or it would linger after a login or logout.
void UiTitlePanel::ShowUiLogin() {
    Show(logoutBtObj, false);
    Show(playerNameTMPObj, false);
    Show(socialLoginBtObj, true);
    Show(guestBtObj, true);
    if (engine::ui::Text* t = startTMP.Get()) t->text = tapToLogin;
}

void UiTitlePanel::ShowUiStart() {
    Show(logoutBtObj, true);
    Show(playerNameTMPObj, true);
    Show(socialLoginBtObj, false);
    Show(guestBtObj, false);
    if (engine::ui::Text* t = startTMP.Get()) t->text = tapToStart;
    // A name comes from outside the game: shown as typed, never read as markup.
    if (engine::ui::Text* name = playerNameTMP.Get()) {
        name->richText = false;
        name->text = GameAuthentication::GetProfile_Name();
    }
}

// A missing manager counts as not free, so clicks are ignored then too.
bool UiTitlePanel::ManagerFree() const {
    UiManager* manager = UiManager::Instance();
    return manager && manager->IsFree();
}

// One button serves both looks. The choice is made from the sign-in state at the moment of the
// tap, not from the label: signed in starts the game, signed out opens the login pop-up.
void UiTitlePanel::OnClick_TabToStartBt() {
    if (!ManagerFree() || !SignInFree()) return;
    TitleManager* title = TitleManager::Instance();
    if (!title) return;
    if (GameAuthentication::IsSignedIn())
        title->StartGame();
    else
        title->TShowLogin().Detach();
}

void UiTitlePanel::OnClick_SocialLoginBt() {
    if (!ManagerFree() || GameAuthentication::IsBusy()) return;
    if (TitleManager* title = TitleManager::Instance()) title->TSocialLogin().Detach();
}

void UiTitlePanel::OnClick_GuestBt() {
    if (!ManagerFree() || !SignInFree()) return;
    if (TitleManager* title = TitleManager::Instance()) title->TGuestLogin().Detach();
}

void UiTitlePanel::OnClick_LogOutBt() {
    if (!ManagerFree() || !SignInFree()) return;
    if (TitleManager* title = TitleManager::Instance()) title->Logout();
}

// Replays the intro whatever the stored flag says, since the flag is read only at scene start.
// TShowVideoIntro itself drops the call while a showing is under way.
void UiTitlePanel::OnClick_VideoIntroBt() {
    if (!ManagerFree() || GameAuthentication::IsBusy()) return;
    if (TitleManager* title = TitleManager::Instance()) title->TShowVideoIntro().Detach();
}

// Creates the node tree under parent, or without a parent when it is null, and returns the panel.
// The click listeners capture the bare panel pointer; their buttons are children of the panel's
// own node.
UiTitlePanel* UiTitlePanel::Build(engine::Transform* parent) {
    auto* node = UiKit::Node(parent ? &parent->gameObject() : nullptr, "UiTitlePanel");
    auto* panel = node->AddComponent<UiTitlePanel>();
    UiKit::Image(node, "Background", "")->sprite = engine::Sprites::Load(kBackground);
    UiKit::Icon(node, "Logo", "app_icon", {300, 300}, {0.5f, 0.78f});
    UiKit::Title(UiKit::Place(UiKit::Node(node, "Name"), {0.5f, 0.62f}, {600, 120}), "Title", "Zorvik", 96);

    auto* name = UiKit::Label(node, kPlayerNameName, "", 44, UiKit::kInk, true);
    UiKit::Place(&name->gameObject(), {0.5f, 0.52f}, {620, 70});
    name->richText = false;
    panel->playerNameTMPObj = &name->gameObject();

    auto* tap = UiKit::TextButton(node, "TapBt", "button_green", tapToLogin, 46);
    UiKit::Place(&tap->gameObject(), {0.5f, 0.41f}, {520, 120});
    tap->onClick.AddListener([panel] { panel->OnClick_TabToStartBt(); });
    // The button's own label is kept, because each refresh rewrites it between the login and the
    // start wording.
    panel->startTMP = tap->gameObject().GetComponentInChildren<engine::ui::Text>(true);

    auto* guest = UiKit::TextButton(node, "GuestBt", "button_blue", "Guest", 40);
    UiKit::Place(&guest->gameObject(), {0.5f, 0.28f}, {380, 100});
    guest->onClick.AddListener([panel] { panel->OnClick_GuestBt(); });
    panel->guestBtObj = &guest->gameObject();

    auto* social = UiKit::TextButton(node, "SocialLoginBt", "button_purple", "Social login", 36);
    UiKit::Place(&social->gameObject(), {0.5f, 0.19f}, {380, 100});
    social->onClick.AddListener([panel] { panel->OnClick_SocialLoginBt(); });
    panel->socialLoginBtObj = &social->gameObject();

    auto* logout = UiKit::TextButton(node, "LogoutBt", "button_red", "Logout", 40);
    // Same place and size as the Guest button, (0.5, 0.28) and 380 by 100. This works because the
    // two looks never show both; changing one refresh method alone would make them overlap.
    UiKit::Place(&logout->gameObject(), {0.5f, 0.28f}, {380, 100});
    logout->onClick.AddListener([panel] { panel->OnClick_LogOutBt(); });
    panel->logoutBtObj = &logout->gameObject();

    auto* intro = UiKit::IconButton(node, "VideoIntroBt", "button_round_orange", "glyph_play");
    // Placed from the (0, 0) corner with a fixed offset of (90, 210), while the other buttons sit
    // at a fraction of the parent with no offset.
    UiKit::Place(&intro->gameObject(), {0, 0}, {110, 110}, {90, 210});
    intro->onClick.AddListener([panel] { panel->OnClick_VideoIntroBt(); });
    return panel;
}

}  // namespace GameFlows::Title
