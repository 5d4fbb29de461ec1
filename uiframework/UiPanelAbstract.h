#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/IAnimationEventReceiver.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "uiframework/UiPanelType.h"

namespace MyManager::GameUI {

class UiManager;

// Base of every screen and pop-up. Shows and hides its node with an optional open/close
// animation and tells the panel manager when each has finished, so the manager can run the
// action the caller attached. Only the manager opens and closes panels.
class UiPanelAbstract : public engine::Component, public engine::IAnimationEventReceiver {
  public:
    static const int animOpenHash;
    static const int animCloseHash;

    // Set by the panel's builder (an editor would set them) before the manager starts.
    UiPanelType uiPanelType = UiPanelType::Menu;
    bool isBackable = true;
    bool enableBackBt = true;
    bool enableAnimOpen = true;
    bool enableAnimIdle = true;
    bool enableAnimClose = true;
    bool enableAnimSwitchOpen = true;
    bool enableAnimSwitchClose = true;

    UiPanelAbstract() = default;
    ~UiPanelAbstract() override = default;

    UiManager* GetUiManager() const;
    bool Active() const;
    void SetActive(bool value);
    UiPanelType GetUiPanelType() const { return uiPanelType; }
    bool Backable() const { return isBackable; }
    bool EnableBackBt() const { return enableBackBt; }
    bool EnableAnimOpen() const { return enableAnimOpen; }
    bool EnableAnimClose() const { return enableAnimClose; }
    bool EnableAnimSwitchOpen() const { return enableAnimSwitchOpen; }
    bool EnableAnimSwitchClose() const { return enableAnimSwitchClose; }
    bool IsFree() const { return !isSwitching && !isLock; }
    bool IsBusy() const { return !IsFree(); }
    bool IsLock() const { return isLock; }
    void SetLock(bool value) { isLock = value; }
    bool IsOpen() const { return isOpen; }
    bool IsInitialized() const { return isInitialized; }
    // A close animation is under way (the node is still shown).
    bool IsClosing() const { return isClosing_; }
    engine::Animator* Anim() const { return anim.Get(); }

    virtual void Initialized();
    virtual engine::Task<void> LoadPanel();
    virtual engine::Task<void> UnLoadPanel();
    virtual void Open(bool isSwitch);
    virtual void Close(bool isSwitch);
    // Redraws the panel's contents; every open calls it.
    virtual void UiUpdate() {}
    virtual void OnClick_BackBt();

    void OnDestroy() override;
    // The last frames of the open and close animations call back here.
    void OnAnimationEvent(const std::string& function) override;

  protected:
    virtual void AnimOpen(bool isSwitch, bool lastActivityStage);
    virtual void AnimIdle();
    virtual void AnimClose(bool isSwitch);
    virtual void OnOpenCompleted();
    virtual void OnCloseCompleted();

    bool isInitialized = false;
    bool isSwitching = false;
    bool isLock = false;
    bool isOpen = false;

  private:
    friend class UiManager;
    bool HasAnim() const { return static_cast<bool>(anim); }
    void BindAnimator();
    void SetAnimatorEnabled(bool enabled);
    void PlayTrigger(int trigger, int other);

    engine::Ref<engine::Animator> anim;
    bool isClosing_ = false;
};

}  // namespace MyManager::GameUI
