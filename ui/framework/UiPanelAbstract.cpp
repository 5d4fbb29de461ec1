/*
 * Takes a panel from hidden to shown and back. Open and Close set the state and hand over to
 * AnimOpen and AnimClose, which either fire an animator trigger or go straight to OnOpenCompleted
 * and OnCloseCompleted, and these two report to the manager. HasAnim returns false here, so the
 * direct path is taken and both finish inside the same call. Initialized belongs before the first
 * Open, because it ends by hiding the node.
 */
#include "ui/framework/UiPanelAbstract.h"

#include <cstdint>

#include "engine/core/GameObject.h"
#include "ui/framework/UiManager.h"

namespace MyManager::GameUI {

namespace {
// 32-bit FNV-1a: the byte is xored in before the multiply, and the unsigned type lets the product
// wrap around.
int TriggerHash(const char* name) {
    uint32_t h = 2166136261u;
    // The cast to uint8_t keeps characters above 127 from being sign-extended into the upper bits.
    for (const char* c = name; *c; ++c)
        h = (h ^ static_cast<uint8_t>(*c)) * 16777619u;
    return static_cast<int>(h);
}
}  // namespace

const int UiPanelAbstract::animOpenHash = TriggerHash("Open");
const int UiPanelAbstract::animCloseHash = TriggerHash("Close");

UiManager* UiPanelAbstract::GetUiManager() const {
    return UiManager::Instance();
}

bool UiPanelAbstract::Active() const {
    return gameObject().activeSelf();
}

void UiPanelAbstract::SetActive(bool value) {
    gameObject().SetActive(value);
}

engine::ui::Animator* UiPanelAbstract::Anim() const {
    return nullptr;
}

void UiPanelAbstract::Initialized() {
    // A second call must do nothing, or it would hide a panel that is already open.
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
    // A re-open that interrupts this panel's own close plays as a fresh open: the close never
    // completes, so the node must not be hidden behind the caller's back.
    bool lastActivityStage = Active() && !isClosing_;
    isClosing_ = false;
    SetActive(true);
    isOpen = true;
    UiManager* manager = GetUiManager();
    // The manager drops an earlier entry of this panel before adding it, so a re-opened panel
    // moves to the top and is never listed twice.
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
    // A panel that was already showing completes at once instead of playing its opening again.
    if (lastActivityStage || !animate || !HasAnim()) {
        OnOpenCompleted();
        return;
    }
    SetAnimatorEnabled(true);
    PlayTrigger(animOpenHash, animCloseHash);
}

void UiPanelAbstract::AnimIdle() {
    // The animator is switched off at rest only when there is no idle animation for it to play.
    if (!enableAnimIdle && isOpen && HasAnim()) SetAnimatorEnabled(false);
}

void UiPanelAbstract::AnimClose(bool isSwitch) {
    bool animate = isSwitch ? enableAnimSwitchClose : enableAnimClose;
    // A hidden node plays nothing, so its close could never report back.
    if (!animate || !HasAnim() || !gameObject().activeInHierarchy()) {
        OnCloseCompleted();
        return;
    }
    // Stays set until OnCloseCompleted or a new Open clears it, which is how Open recognises an
    // interrupted close.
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
    // A backable panel keeps its place in the activity stack after it closes.
    if (!isBackable && manager) manager->RemoveActivityPanel(this);
    if (HasAnim()) SetAnimatorEnabled(false);
    SetActive(false);
    // Told last, when the node is already hidden and the stack is up to date.
    if (manager) manager->OnClosePanelCompleted(this);
}

void UiPanelAbstract::OnClick_BackBt() {
    if (!enableBackBt || !IsFree()) return;
    if (UiManager* manager = GetUiManager()) manager->BackPanel();
}

void UiPanelAbstract::OnDestroy() {
    if (UiManager* manager = GetUiManager()) manager->OnPanelDestroyed(this);
}

bool UiPanelAbstract::HasAnim() const {
    return false;
}

void UiPanelAbstract::BindAnimator() {}

void UiPanelAbstract::SetAnimatorEnabled(bool /*enabled*/) {}

void UiPanelAbstract::PlayTrigger(int /*trigger*/, int /*other*/) {}

}  // namespace MyManager::GameUI
