/*
 * Takes a panel through showing, animating and hiding, and tells the manager when each is done.
 * Open and Close either finish within the call or fire an animator trigger, in which case the
 * clip's event later arrives in OnAnimationEvent. Both routes end in OnOpenCompleted or
 * OnCloseCompleted, which report to the manager. isOpen and isClosing_ decide whether an arriving
 * event still counts.
 */
#include "uiframework/UiPanelAbstract.h"

#include <cstdint>

#include "engine/core/GameObject.h"
#include "uiframework/UiManager.h"

namespace MyManager::GameUI {

// Serves as trigger and, in Open's jump, as state name, so a controller must use the same word for
// both.
const int UiPanelAbstract::animOpenHash = engine::Animator::StringToHash("Open");
const int UiPanelAbstract::animCloseHash = engine::Animator::StringToHash("Close");

UiManager* UiPanelAbstract::GetUiManager() const {
    return UiManager::Instance();
}

bool UiPanelAbstract::Active() const {
    return gameObject().activeSelf();
}

void UiPanelAbstract::SetActive(bool value) {
    gameObject().SetActive(value);
}

void UiPanelAbstract::Initialized() {
    // A repeated call must not hide a panel that is already open or drop its lock.
    if (isInitialized) return;
    BindAnimator();
    if (!HasAnim()) {
        // No controller: every open and close completes in the same call.
        enableAnimOpen = false;
        enableAnimIdle = false;
        enableAnimClose = false;
        enableAnimSwitchOpen = false;
        enableAnimSwitchClose = false;
    }
    isLock = false;
    isInitialized = true;
    isSwitching = false;
    SetActive(false);
}

engine::Task<void> UiPanelAbstract::LoadPanel() {
    co_await engine::NextFrame();
}

engine::Task<void> UiPanelAbstract::UnLoadPanel() {
    co_await engine::NextFrame();
}

void UiPanelAbstract::Open(bool isSwitch) {
    // A re-open during this panel's own close: that close must never complete (it would hide
    // the panel behind the caller's back), so the animation jumps to the end of the open.
    if (isClosing_) {
        isClosing_ = false;
        if (HasAnim()) {
            anim->ResetTrigger(animCloseHash);
            anim->Play(animOpenHash, 1.0f);
        }
    }
    // Read before SetActive(true); afterwards it would be true every time and no open would
    // animate.
    bool lastActivityStage = Active();
    SetActive(true);
    isOpen = true;
    UiManager* manager = GetUiManager();
    // Joins the activity stack before AnimOpen, which may report completion within the call.
    if (manager) manager->AddActivityPanel(this);
    UiUpdate();
    AnimOpen(isSwitch, lastActivityStage);
    if (manager) manager->ReportScreen(gameObject().name());
}

void UiPanelAbstract::Close(bool isSwitch) {
    isOpen = false;
    AnimClose(isSwitch);
}

void UiPanelAbstract::AnimOpen(bool isSwitch, bool lastActivityStage) {
    bool animate = isSwitch ? enableAnimSwitchOpen : enableAnimOpen;
    if (lastActivityStage || !animate || !HasAnim()) {
        OnOpenCompleted();
        return;
    }
    SetAnimatorEnabled(true);
    PlayTrigger(animOpenHash, animCloseHash);
}

void UiPanelAbstract::AnimIdle() {
    // isOpen keeps the animator running if a close has begun meanwhile.
    if (!enableAnimIdle && isOpen && HasAnim()) SetAnimatorEnabled(false);
}

void UiPanelAbstract::AnimClose(bool isSwitch) {
    bool animate = isSwitch ? enableAnimSwitchClose : enableAnimClose;
    // A hidden node plays nothing, so its close could never report back.
    if (!animate || !HasAnim() || !gameObject().activeInHierarchy()) {
        OnCloseCompleted();
        return;
    }
    // Set before the trigger, since OnAnimationEvent drops a close event without it.
    isClosing_ = true;
    SetAnimatorEnabled(true);
    PlayTrigger(animCloseHash, animOpenHash);
}

void UiPanelAbstract::OnOpenCompleted() {
    AnimIdle();
    if (UiManager* manager = GetUiManager()) manager->OnOpenPanelCompleted(this);
}

void UiPanelAbstract::OnCloseCompleted() {
    isClosing_ = false;
    UiManager* manager = GetUiManager();
    // A backable panel stays on the activity stack after closing.
    if (!isBackable && manager) manager->RemoveActivityPanel(this);
    if (HasAnim()) SetAnimatorEnabled(false);
    // Hidden before the manager is told, so a re-open from inside that call finds the node
    // inactive and can animate.
    SetActive(false);
    if (manager) manager->OnClosePanelCompleted(this);
}

void UiPanelAbstract::OnClick_BackBt() {
    if (!enableBackBt || !IsFree()) return;
    if (UiManager* manager = GetUiManager()) manager->BackPanel();
}

void UiPanelAbstract::OnDestroy() {
    if (UiManager* manager = GetUiManager()) manager->OnPanelDestroyed(this);
}

// Close during an opening clears isOpen, so that opening's end event is ignored.
void UiPanelAbstract::OnAnimationEvent(const std::string& function) {
    // Guarded, so a late event after a forced completion changes nothing.
    if (function == "OnOpenCompleted" && isOpen) OnOpenCompleted();
    if (function == "OnCloseCompleted" && isClosing_) OnCloseCompleted();
}

void UiPanelAbstract::BindAnimator() {
    anim = gameObject().GetComponent<engine::Animator>();
    if (HasAnim()) anim->SetEnabled(false);
}

void UiPanelAbstract::SetAnimatorEnabled(bool enabled) {
    if (HasAnim()) anim->SetEnabled(enabled);
}

void UiPanelAbstract::PlayTrigger(int trigger, int other) {
    // Cleared first, so a close requested right after an open leaves only the close pending. Both
    // callers have checked HasAnim.
    anim->ResetTrigger(other);
    anim->SetTrigger(trigger);
}

}  // namespace MyManager::GameUI
