/*
 * Keeps the registered UI panels, two stacks of the panels in use (menus and pop-ups) and the
 * actions waiting for a panel to finish opening or closing. A request stores its action under the
 * panel's class and, if nothing is in the way, starts the panel; the matching completion call
 * later takes the action out and runs it. A switch is a close whose stored action opens the next
 * panel, with a timer to end it if the close never reports back. Panels come from the scene
 * through LateAwake and LateStart, or from content entries through TLoadUi.
 */
#include "uiframework/UiManager.h"

#include <algorithm>
#include <exception>

#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "framework/extensions/ExtList.h"

namespace MyManager::GameUI {

void UiManager::LateAwake() {
    Prune(menus);
    Prune(popups);
    auto registerChildren = [this](engine::GameObject* parent, bool underPopups) {
        if (!parent) return;
        for (engine::Transform* child : parent->transform().children())
            if (auto* panel = child->gameObject().GetComponent<UiPanelAbstract>())
                Register(panel, underPopups);
    };
    registerChildren(menusParent.Get(), false);
    registerChildren(popupsParent.Get(), true);
}

// The list follows the parent the panel sits under, while the activity stacks follow its
// uiPanelType. The lookup table holds one panel per class, so a second panel of a class takes over
// GetPanel although both stay listed.
void UiManager::Register(UiPanelAbstract* panel, bool underPopups) {
    PanelList& list = underPopups ? popups : menus;
    if (!Contains(list, panel)) list.emplace_back(panel);
    panels[TypeOf(panel)] = panel;
    // A closed pop-up must leave the stack, or it would stay on top (hidden) and take the back
    // key and the next switch away from the screen the player sees.
    if (panel->uiPanelType == UiPanelType::Popup) panel->isBackable = false;
}

// Live copies the list, so a panel may register others from Initialized without upsetting the
// loop. Back-key polling uses a copy of enableBackBt taken here, whereas BackPanel reads the
// setting itself at each call.
void UiManager::LateStart() {
    for (UiPanelAbstract* panel : Live(menus))
        panel->Initialized();
    for (UiPanelAbstract* panel : Live(popups))
        panel->Initialized();
    isInitialized = true;
    backKeyPolling_ = enableBackBt;
}

void UiManager::Update() {
    if (!backKeyPolling_ || !IsFree()) return;
    if (BackKeyDown()) RxOnClick_BackBt();
}

// The pending timer calls back into this object, so it is killed before the object goes away.
void UiManager::OnDestroy() {
    DisarmSwitchTimeout();
    SingletonAbstract<UiManager>::OnDestroy();
}

void UiManager::RxOnClick_BackBt() {
    if (AdsShowing()) return;
    UiPanelAbstract* top = GetCurrentActivityPanel();
    if (!top) return;
    try {
        top->OnClick_BackBt();
    } catch (const std::exception& e) {
        engine::Log::Exception(e, kBackHandlerFailed);
    }
}

// --- lookup

UiPanelAbstract* UiManager::GetPanel(std::type_index type) const {
    auto it = panels.find(type);
    return it == panels.end() ? nullptr : it->second.Get();
}

std::vector<UiPanelAbstract*> UiManager::AllPanels() const {
    std::vector<UiPanelAbstract*> out = Live(menus);
    for (UiPanelAbstract* p : Live(popups))
        out.push_back(p);
    return out;
}

std::vector<UiPanelAbstract*> UiManager::ActivityMenus() const {
    PruneActivity();
    return Live(activityMenus);
}

std::vector<UiPanelAbstract*> UiManager::ActivityPopups() const {
    PruneActivity();
    return Live(activityPopups);
}

// Returns plain pointers in a new vector, skipping destroyed panels. Callers can loop over it
// while the lists change, but must not keep it, as the pointers don't notice a later destroy.
std::vector<UiPanelAbstract*> UiManager::Live(const PanelList& list) {
    std::vector<UiPanelAbstract*> out;
    for (const auto& ref : list)
        if (UiPanelAbstract* p = ref.Get()) out.push_back(p);
    return out;
}

void UiManager::Prune(PanelList& list) {
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& ref) { return !ref; }), list.end());
}

void UiManager::PruneActivity() const {
    Prune(activityMenus);
    Prune(activityPopups);
}

bool UiManager::Contains(const PanelList& list, const UiPanelAbstract* panel) {
    return std::any_of(list.begin(), list.end(), [panel](const auto& ref) { return ref.Get() == panel; });
}

UiManager::PanelList& UiManager::SideOf(const UiPanelAbstract* panel) {
    return panel->uiPanelType == UiPanelType::Popup ? activityPopups : activityMenus;
}

UiPanelAbstract* UiManager::GetCurrentActivityPanel() const {
    PruneActivity();
    if (!activityPopups.empty()) return activityPopups.back().Get();
    if (!activityMenus.empty()) return activityMenus.back().Get();
    return nullptr;
}

// The panel that would be on top if the current one left. With one pop-up over two menus it is the
// top menu, not the second; with two pop-ups, the lower pop-up; with no pop-up and two menus, the
// lower menu.
UiPanelAbstract* UiManager::GetBackActivityPanel() const {
    PruneActivity();
    const size_t p = activityPopups.size();
    const size_t m = activityMenus.size();
    if (p >= 2) return activityPopups[p - 2].Get();
    if (p == 1 && m >= 1) return activityMenus[m - 1].Get();
    if (m >= 2) return activityMenus[m - 2].Get();
    return nullptr;
}

void UiManager::AddActivityPanel(UiPanelAbstract* uiPanelAbstract) {
    if (!uiPanelAbstract) return;
    PruneActivity();
    PanelList& side = SideOf(uiPanelAbstract);
    auto it =
        std::find_if(side.begin(), side.end(), [&](const auto& r) { return r.Get() == uiPanelAbstract; });
    // A panel already on the stack is moved to the end instead of added again, so it appears at
    // most once and back() is the newest.
    if (it != side.end()) {
        ExtList::Arrange(side, static_cast<int>(it - side.begin()), static_cast<int>(side.size()) - 1);
    } else {
        side.emplace_back(uiPanelAbstract);
    }
    uiPanelAbstract->transform().SetAsLastSibling();
}

void UiManager::RemoveActivityPanel(UiPanelAbstract* uiPanelAbstract) {
    if (!uiPanelAbstract) return;
    PruneActivity();
    PanelList& side = SideOf(uiPanelAbstract);
    auto it =
        std::find_if(side.begin(), side.end(), [&](const auto& r) { return r.Get() == uiPanelAbstract; });
    if (it != side.end()) {
        ExtList::Arrange(side, static_cast<int>(it - side.begin()), static_cast<int>(side.size()) - 1);
        side.pop_back();
    }
    uiPanelAbstract->transform().SetAsLastSibling();
}

void UiManager::DeactiveAllActivityPopups() {
    // ActivityPopups returns a copy, which a pop-up leaving the stack during its close can't
    // disturb. The closes go straight to the panels, without the busy checks of ClosePanel.
    for (UiPanelAbstract* popup : ActivityPopups())
        if (popup->Active()) popup->Close(false);
}

// --- requests

bool UiManager::OpenPanel(UiPanelAbstract* uiPanelAbstract, UiAction openAction) {
    // A result of true means the open has started, not finished; the action runs when
    // OnOpenPanelCompleted arrives. Each class has one waiting action: a new one replaces it, an
    // empty one leaves it in place.
    if (!uiPanelAbstract) {
        engine::Log::Warning(kNullPanel);
        return false;
    }
    // Registered before the checks: a refused open keeps its action for the next accepted one.
    if (openAction) openActions[TypeOf(uiPanelAbstract)] = std::move(openAction);
    if (IsBusy() || !uiPanelAbstract->IsFree()) return false;
    // A menu is refused while the top panel isn't free, but a pop-up may open over it even then.
    if (uiPanelAbstract->uiPanelType != UiPanelType::Popup) {
        UiPanelAbstract* top = GetCurrentActivityPanel();
        if (top && !top->IsFree()) return false;
    }
    // Re-opened during its own close: that close never completes, so its action goes with it.
    if (uiPanelAbstract->IsClosing()) closeActions.erase(TypeOf(uiPanelAbstract));
    uiPanelAbstract->Open(false);
    return true;
}

bool UiManager::OpenPanel(std::type_index type, UiAction openAction) {
    return OpenPanel(GetPanel(type), std::move(openAction));
}

bool UiManager::ClosePanel(UiPanelAbstract* uiPanelAbstract, UiAction closeAction) {
    if (!uiPanelAbstract) {
        engine::Log::Warning(kNullPanel);
        return false;
    }
    if (closeAction) closeActions[TypeOf(uiPanelAbstract)] = std::move(closeAction);
    if (IsBusy() || !uiPanelAbstract->IsFree()) return false;
    uiPanelAbstract->Close(false);
    return true;
}

bool UiManager::ClosePanel(std::type_index type, UiAction closeAction) {
    return ClosePanel(GetPanel(type), std::move(closeAction));
}

bool UiManager::SwitchPanel(UiPanelAbstract* panelToOpen, UiAction switchingAction, UiAction openAction) {
    UiPanelAbstract* panelToClose = GetCurrentActivityPanel();
    if (!panelToClose || !panelToOpen) {
        engine::Log::Warning(kNullSwitch);
        return false;
    }
    if (IsBusy() || !panelToClose->IsFree()) return false;
    // The flag goes up before the close starts, and the continuation clears it. Unlike OpenPanel,
    // a refused switch stores none of its actions, since these lines come after the checks.
    isSwitching = true;
    engine::Ref<UiPanelAbstract> target(panelToOpen);
    closeActions[TypeOf(panelToClose)] = [this, target, switchingAction = std::move(switchingAction)] {
        isSwitching = false;
        DisarmSwitchTimeout();
        // RunAction logs a std::exception from the action, so the next panel is still opened. The
        // flag and the timer are cleared first, which lets the action see the switch as over.
        if (switchingAction) RunAction(switchingAction);
        if (UiPanelAbstract* next = target.Get()) next->Open(true);
    };
    if (openAction) openActions[TypeOf(panelToOpen)] = std::move(openAction);
    // Armed before the close: a close without animation completes inside Close().
    ArmSwitchTimeout(panelToClose, kSwitchTimeoutSeconds);
    panelToClose->Close(true);
    return true;
}

bool UiManager::SwitchPanel(std::type_index type, UiAction switchingAction, UiAction openAction) {
    return SwitchPanel(GetPanel(type), std::move(switchingAction), std::move(openAction));
}

bool UiManager::BackPanel(UiAction switchingAction, UiAction openAction) {
    if (!enableBackBt || IsBusy() || AdsShowing()) return false;
    return SwitchPanel(GetBackActivityPanel(), std::move(switchingAction), std::move(openAction));
}

// --- completions

void UiManager::OnOpenPanelCompleted(UiPanelAbstract* uiPanelAbstract) {
    if (!uiPanelAbstract) return;
    RunPending(openActions, TypeOf(uiPanelAbstract));
}

void UiManager::OnClosePanelCompleted(UiPanelAbstract* uiPanelAbstract) {
    if (!uiPanelAbstract) return;
    RunPending(closeActions, TypeOf(uiPanelAbstract));
}

void UiManager::RunPending(std::unordered_map<std::type_index, UiAction>& table, std::type_index type) {
    auto it = table.find(type);
    if (it == table.end()) return;
    // Taken out first, so the action may leave a new one for the same class.
    UiAction action = std::move(it->second);
    table.erase(it);
    RunAction(action);
}

void UiManager::RunAction(UiAction action) {
    if (!action) return;
    try {
        action();
    } catch (const std::exception& e) {
        engine::Log::Exception(e, kActionFailed);
    }
}

void UiManager::ReportScreen(const std::string& screenName) {
    if (screenReporter) screenReporter(screenName);
}

bool UiManager::AdsShowing() const {
    return adsShowing && adsShowing();
}

// --- a switch must always end

void UiManager::OnPanelDestroyed(UiPanelAbstract* uiPanelAbstract) {
    auto drop = [uiPanelAbstract](PanelList& list) {
        // Compared by pointer as well as by dead reference, since the panel being destroyed may
        // still resolve here.
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [&](const auto& r) { return !r || r.Get() == uiPanelAbstract; }),
                   list.end());
    };
    drop(activityMenus);
    drop(activityPopups);
    // Finished from the next tween update, never from inside a destroy.
    if (isSwitching && switchClosing_.Get() == uiPanelAbstract) ArmSwitchTimeout(nullptr, 0);
}

void UiManager::ArmSwitchTimeout(UiPanelAbstract* closing, float seconds) {
    if (switchTimeout_) switchTimeout_->Kill();
    switchTimeout_ = engine::Tweens::DelayedCall(
        seconds, [this] { OnSwitchTimeout(); }, true);
    switchTimeout_->SetTarget(this);
    // With null, as from OnPanelDestroyed, the timer is replaced but the recorded panel and class
    // stay: OnSwitchTimeout needs the class to find the continuation once the panel itself is
    // gone.
    if (!closing) return;
    switchClosing_ = closing;
    switchClosingType_ = TypeOf(closing);
}

void UiManager::DisarmSwitchTimeout() {
    if (switchTimeout_) switchTimeout_->Kill();
    switchTimeout_.reset();
    switchClosing_.Reset();
}

void UiManager::OnSwitchTimeout() {
    // Cleared before anything else runs, so a timer found at the end must belong to a new switch.
    switchTimeout_.reset();
    if (!isSwitching) return;
    if (UiPanelAbstract* closing = switchClosing_.Get()) {
        engine::Log::Warning(std::string(kSwitchTimeout) + closing->gameObject().name());
        closing->SetAnimatorEnabled(false);
        closing->OnCloseCompleted();
    } else {
        engine::Log::Warning(kSwitchPanelGone);
        RunPending(closeActions, switchClosingType_);
    }
    // The continuation may have started the next switch (it arms its own timeout).
    if (isSwitching && !switchTimeout_) isSwitching = false;
}

bool UiManager::BackKeyDown() const {
    return engine::Input::GetButtonDown("Cancel");
}

// --- panels from the content catalogue

engine::Task<UiPanelAbstract*> UiManager::TLoadUi(std::string assetReference) {
    if (assetReference.empty()) co_return nullptr;
    // A second request while the first is loading waits for that one: two loads of one entry
    // would build two panels and leave one catalogue load unreleased.
    if (auto it = loadsInFlight_.find(assetReference); it != loadsInFlight_.end()) {
        // Copied out of the map, because the first request erases the entry when it finishes,
        // while this one still waits.
        engine::TaskSource<UiPanelAbstract*> shared = it->second;
        co_return co_await shared.Wait();
    }
    engine::TaskSource<UiPanelAbstract*> source;
    loadsInFlight_.emplace(assetReference, source);
    // The manager may be destroyed during the wait, so its map is touched only if this reference
    // still resolves; source is a local and can be completed either way.
    engine::Ref<UiManager> self(this);
    UiPanelAbstract* panel = nullptr;
    try {
        panel = co_await LoadUiOnce(assetReference);
    } catch (...) {
        // Waiters get null and the first caller gets the exception; without a result the waiters
        // would be left waiting.
        if (self) loadsInFlight_.erase(assetReference);
        source.SetResult(nullptr);
        throw;
    }
    if (self) loadsInFlight_.erase(assetReference);
    source.SetResult(panel);
    co_return panel;
}

engine::Task<UiPanelAbstract*> UiManager::LoadUiOnce(std::string assetReference) {
    if (auto it = referenceHandles_.find(assetReference); it != referenceHandles_.end()) {
        std::shared_ptr<engine::ContentHandle> loaded = it->second;
        // A finished load is answered from the records: reference to class, then class to panel. A
        // load that gave no result falls through and is tried again, while an entry that loaded
        // but held no panel has no class recorded and gives null at once.
        if (loaded->IsDone() && loaded->Result()) {
            std::lock_guard<std::recursive_mutex> lock(uiLoadablePanelInfosLock);
            auto type = referenceTypes_.find(assetReference);
            if (type == referenceTypes_.end()) co_return nullptr;
            auto record = uiLoadablePanelInfos.find(type->second);
            co_return record != uiLoadablePanelInfos.end() ? record->second.GetUiPanelAbstract() : nullptr;
        }
    }
    engine::Ref<UiManager> self(this);
    std::shared_ptr<engine::ContentHandle> handle = engine::Content::LoadAssetAsync(assetReference);
    referenceHandles_[assetReference] = handle;
    co_await handle->Wait();
    if (!self) co_return nullptr;
    if (handle->Status() != engine::ContentStatus::Succeeded || !handle->Result()) {
        engine::Log::Exception(std::string(kLoadFailed) + assetReference + ": " +
                               handle->OperationException());
        co_return nullptr;
    }
    // A template is only known by what it builds: build it, then look at its root.
    engine::GameObject* parent = menusParent.Get();
    engine::GameObject* node =
        engine::Content::Instantiate(*handle->Result(), parent ? &parent->transform() : nullptr);
    UiPanelAbstract* panel = node ? node->GetComponent<UiPanelAbstract>() : nullptr;
    if (!panel) {
        engine::Log::Warning(std::string(kLoadNoPanel) + assetReference);
        if (node) gameObject().world().DestroyImmediate(node);
        co_return nullptr;
    }
    // Taken after the last co_await, so the lock isn't held across a suspension, after which
    // another thread might resume. The mutex is recursive, so code run from Initialized may enter
    // UnloadUi on the same thread.
    std::lock_guard<std::recursive_mutex> lock(uiLoadablePanelInfosLock);
    const std::type_index type = TypeOf(panel);
    referenceTypes_.insert_or_assign(assetReference, type);
    // A panel of this class is already recorded, so the new copy is destroyed and the recorded one
    // returned. The class was stored for this reference just above, so later requests for it take
    // the short way.
    if (auto record = uiLoadablePanelInfos.find(type); record != uiLoadablePanelInfos.end()) {
        gameObject().world().DestroyImmediate(node);
        co_return record->second.GetUiPanelAbstract();
    }
    const bool popup = panel->uiPanelType == UiPanelType::Popup;
    // The node was built under the menus parent because its type wasn't known yet; a pop-up moves
    // across now.
    if (popup && popupsParent) node->transform().SetParent(&popupsParent->transform(), false);
    // Registered before Initialized, so the panel can already be found through GetPanel from
    // there. LateStart runs over the panels listed at that moment, so one loaded later has to be
    // initialised here.
    Register(panel, popup);
    panel->Initialized();
    uiLoadablePanelInfos.insert_or_assign(type, UiLoadablePanelInfo{panel, assetReference, nullptr});
    co_return panel;
}

void UiManager::UnloadUi(const std::string& assetReference) {
    auto it = referenceHandles_.find(assetReference);
    // A reference that was never requested, or whose load has no result, is left alone.
    if (it == referenceHandles_.end() || !it->second->Result()) return;
    std::shared_ptr<engine::ContentHandle> handle = it->second;
    {
        std::lock_guard<std::recursive_mutex> lock(uiLoadablePanelInfosLock);
        if (auto type = referenceTypes_.find(assetReference); type != referenceTypes_.end()) {
            if (auto record = uiLoadablePanelInfos.find(type->second); record != uiLoadablePanelInfos.end()) {
                if (UiPanelAbstract* panel = record->second.GetUiPanelAbstract()) {
                    PanelList& list = panel->uiPanelType == UiPanelType::Popup ? popups : menus;
                    list.erase(std::remove_if(list.begin(), list.end(),
                                              [panel](const auto& r) { return r.Get() == panel; }),
                               list.end());
                    gameObject().world().Destroy(&panel->gameObject());
                }
                uiLoadablePanelInfos.erase(record);
                panels.erase(type->second);
            }
        }
    }
    // With the handle forgotten too, the next request loads again instead of answering from the
    // records. The class stored for the reference stays, and is overwritten when that load builds
    // a panel.
    if (handle->IsDone()) {
        engine::Content::Release(handle);
        referenceHandles_.erase(it);
    }
}

}  // namespace MyManager::GameUI
