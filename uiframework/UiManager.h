#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/content/ContentHandle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/Tween.h"
#include "framework/core/SingletonAbstract.h"
#include "uiframework/UiLoadablePanelInfo.h"
#include "uiframework/UiPanelAbstract.h"

namespace MyManager::GameUI {

using UiAction = std::function<void()>;

// The scene's panel manager: knows every panel by its concrete class, keeps the activity stack
// of menus and pop-ups, opens, closes and switches panels, runs the action attached to an open
// or a close once the panel has finished animating, and answers the back key.
class UiManager : public SingletonAbstract<UiManager> {
  public:
    static constexpr const char* kNullPanel = "uiPanelAbstract != null";
    static constexpr const char* kNullSwitch = "panelToClose != null && panelToOpen != null";
    static constexpr const char* kSwitchTimeout =
        "UiManager: switch close did not complete in time, completing: ";
    static constexpr const char* kSwitchPanelGone =
        "UiManager: switch close panel destroyed, completing the switch";
    static constexpr const char* kBackHandlerFailed = "UiManager: back handler failed";
    static constexpr const char* kActionFailed = "UiManager: panel action failed";
    static constexpr const char* kLoadFailed = "UiManager: panel load failed: ";
    static constexpr const char* kLoadNoPanel = "UiManager: loaded asset has no panel: ";
    static constexpr const char* kLoadNoReference = "UiManager: panel load without a reference";
    // A close that never reports back (a broken animation, a panel gone mid-switch) must not
    // leave the manager busy for good; real time, so it also runs while the game is paused.
    static constexpr float kSwitchTimeoutSeconds = 3.0f;

    // Set by the scene builder before the manager's object is activated.
    bool enableBackBt = true;
    engine::Ref<engine::GameObject> menusParent;
    engine::Ref<engine::GameObject> popupsParent;
    // Hooks of the layers above: the analytics screen view of every open, and whether a
    // full-screen ad is on screen (the back key does nothing then).
    std::function<void(const std::string&)> screenReporter;
    std::function<bool()> adsShowing;

    const std::unordered_map<std::type_index, engine::Ref<UiPanelAbstract>>& Panels() const { return panels; }
    const std::unordered_map<std::type_index, UiLoadablePanelInfo>& UiLoadablePanelInfos() const {
        return uiLoadablePanelInfos;
    }
    bool IsFree() const { return !isSwitching && !isLock; }
    bool IsBusy() const { return !IsFree(); }
    bool IsLock() const { return isLock; }
    void SetLock(bool value) { isLock = value; }

    void LateStart() override;
    void Update() override;
    void OnDestroy() override;

    // --- lookup
    UiPanelAbstract* GetPanel(std::type_index type) const;
    template <class T>
    T* GetPanel() const {
        return dynamic_cast<T*>(GetPanel(std::type_index(typeid(T))));
    }
    // The first registered panel (menus, then pop-ups) that is an I: how lower layers find a
    // screen by the interface they know it through.
    template <class I>
    I* GetPanelAs() const {
        for (UiPanelAbstract* p : AllPanels())
            if (auto* i = dynamic_cast<I*>(p)) return i;
        return nullptr;
    }
    template <class I>
    static UiPanelAbstract* AsPanel(I* panel) {
        return dynamic_cast<UiPanelAbstract*>(panel);
    }
    // Menus then pop-ups, live ones only.
    std::vector<UiPanelAbstract*> AllPanels() const;
    std::vector<UiPanelAbstract*> Menus() const { return Live(menus); }
    std::vector<UiPanelAbstract*> Popups() const { return Live(popups); }
    std::vector<UiPanelAbstract*> ActivityMenus() const;
    std::vector<UiPanelAbstract*> ActivityPopups() const;

    UiPanelAbstract* GetCurrentActivityPanel() const;
    UiPanelAbstract* GetBackActivityPanel() const;
    void AddActivityPanel(UiPanelAbstract* uiPanelAbstract);
    void RemoveActivityPanel(UiPanelAbstract* uiPanelAbstract);
    void DeactiveAllActivityPopups();

    // --- requests; true when accepted
    bool OpenPanel(UiPanelAbstract* uiPanelAbstract, UiAction openAction = {});
    bool OpenPanel(std::type_index type, UiAction openAction = {});
    template <class T>
    bool OpenPanel(UiAction openAction = {}) {
        return OpenPanel(std::type_index(typeid(T)), std::move(openAction));
    }
    bool ClosePanel(UiPanelAbstract* uiPanelAbstract, UiAction closeAction = {});
    bool ClosePanel(std::type_index type, UiAction closeAction = {});
    template <class T>
    bool ClosePanel(UiAction closeAction = {}) {
        return ClosePanel(std::type_index(typeid(T)), std::move(closeAction));
    }
    bool SwitchPanel(UiPanelAbstract* panelToOpen, UiAction switchingAction = {}, UiAction openAction = {});
    bool SwitchPanel(std::type_index type, UiAction switchingAction = {}, UiAction openAction = {});
    template <class T>
    bool SwitchPanel(UiAction switchingAction = {}, UiAction openAction = {}) {
        return SwitchPanel(std::type_index(typeid(T)), std::move(switchingAction), std::move(openAction));
    }
    bool BackPanel(UiAction switchingAction = {}, UiAction openAction = {});

    // --- called by the panels
    void OnOpenPanelCompleted(UiPanelAbstract* uiPanelAbstract);
    void OnClosePanelCompleted(UiPanelAbstract* uiPanelAbstract);
    void ReportScreen(const std::string& screenName);
    void OnPanelDestroyed(UiPanelAbstract* uiPanelAbstract);

    // --- panels kept in the content catalogue (a template address is the reference)
    engine::Task<UiPanelAbstract*> TLoadUi(std::string assetReference);
    void UnloadUi(const std::string& assetReference);

    // The back key handler (the poll calls it when the "Cancel" button went down).
    void RxOnClick_BackBt();

    bool HasPendingOpenAction(std::type_index type) const { return openActions.count(type) > 0; }
    bool HasPendingCloseAction(std::type_index type) const { return closeActions.count(type) > 0; }

  protected:
    void LateAwake() override;

  private:
    using PanelList = std::vector<engine::Ref<UiPanelAbstract>>;
    static std::vector<UiPanelAbstract*> Live(const PanelList& list);
    static void Prune(PanelList& list);
    static std::type_index TypeOf(const UiPanelAbstract* panel) { return std::type_index(typeid(*panel)); }
    void Register(UiPanelAbstract* panel, bool underPopups);
    void PruneActivity() const;
    PanelList& SideOf(const UiPanelAbstract* panel);
    static bool Contains(const PanelList& list, const UiPanelAbstract* panel);
    bool AdsShowing() const;
    bool BackKeyDown() const;
    void RunAction(UiAction action);
    void RunPending(std::unordered_map<std::type_index, UiAction>& table, std::type_index type);
    void ArmSwitchTimeout(UiPanelAbstract* closing, float seconds);
    void DisarmSwitchTimeout();
    void OnSwitchTimeout();
    engine::Task<UiPanelAbstract*> LoadUiOnce(std::string assetReference);

    bool isSwitching = false;
    bool isLock = false;
    bool backKeyPolling_ = false;
    PanelList menus;
    mutable PanelList activityMenus;
    PanelList popups;
    mutable PanelList activityPopups;
    std::unordered_map<std::type_index, engine::Ref<UiPanelAbstract>> panels;
    std::unordered_map<std::type_index, UiLoadablePanelInfo> uiLoadablePanelInfos;
    std::recursive_mutex uiLoadablePanelInfosLock;
    // The catalogue load of each reference, and the panel class each one turned out to hold.
    std::unordered_map<std::string, std::shared_ptr<engine::ContentHandle>> referenceHandles_;
    std::unordered_map<std::string, std::type_index> referenceTypes_;
    std::unordered_map<std::string, engine::TaskSource<UiPanelAbstract*>> loadsInFlight_;
    std::unordered_map<std::type_index, UiAction> openActions;
    std::unordered_map<std::type_index, UiAction> closeActions;

    // The panel whose close completes the running switch.
    engine::Ref<UiPanelAbstract> switchClosing_;
    std::type_index switchClosingType_ = std::type_index(typeid(void));
    engine::TweenHandle switchTimeout_;
};

}  // namespace MyManager::GameUI
