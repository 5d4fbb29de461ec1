#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "uiframework/UiManager.h"
#include "uiframework/UiPanelAbstract.h"

namespace uitest {

using MyManager::GameUI::UiManager;
using MyManager::GameUI::UiPanelAbstract;
using MyManager::GameUI::UiPanelType;

// A panel whose open and close can be held back, as an animation would, until the test
// finishes them by hand.
class FakePanel : public UiPanelAbstract {
  public:
    bool holdOpen = false;
    bool holdClose = false;
    bool openHeld = false;
    bool closeHeld = false;
    int updates = 0;
    int backClicks = 0;
    std::vector<std::string>* journal = nullptr;

    void UiUpdate() override {
        ++updates;
        Note("update");
    }
    void OnClick_BackBt() override {
        ++backClicks;
        UiPanelAbstract::OnClick_BackBt();
    }
    void FinishOpen() {
        openHeld = false;
        OnOpenCompleted();
    }
    void FinishClose() {
        closeHeld = false;
        OnCloseCompleted();
    }

  protected:
    void AnimOpen(bool isSwitch, bool lastActivityStage) override {
        Note(isSwitch ? "open-switch" : "open");
        if (holdOpen && !lastActivityStage) {
            openHeld = true;
            return;
        }
        UiPanelAbstract::AnimOpen(isSwitch, lastActivityStage);
    }
    void AnimClose(bool isSwitch) override {
        Note(isSwitch ? "close-switch" : "close");
        if (holdClose) {
            closeHeld = true;
            return;
        }
        UiPanelAbstract::AnimClose(isSwitch);
    }
    void OnOpenCompleted() override {
        Note("opened");
        UiPanelAbstract::OnOpenCompleted();
    }
    void OnCloseCompleted() override {
        Note("closed");
        UiPanelAbstract::OnCloseCompleted();
    }

  private:
    void Note(const std::string& what) {
        if (journal) journal->push_back(gameObject().name() + ":" + what);
    }
};

// Distinct concrete classes: the manager keys everything by class.
template <int N>
class MenuPanel : public FakePanel {};
template <int N>
class PopupPanel : public FakePanel {
  public:
    PopupPanel() { uiPanelType = UiPanelType::Popup; }
};

// Builds a manager with its two parents, the way the scene builder does: the tree is made
// inactive, the panels and fields are set, then it is activated (Awake registers the panels).
struct UiRig {
    engine::GameObject* root = nullptr;
    engine::GameObject* menus = nullptr;
    engine::GameObject* popups = nullptr;
    UiManager* manager = nullptr;

    explicit UiRig(engine::World& world) {
        root = world.CreateGameObject("UiManager");
        root->SetActive(false);
        menus = world.CreateGameObject("Menus", &root->transform());
        popups = world.CreateGameObject("Popups", &root->transform());
    }
    template <class T>
    T* Add(const std::string& name) {
        auto* node = root->world().CreateGameObject(name, &menus->transform());
        T* panel = node->AddComponent<T>();
        if (panel->uiPanelType == UiPanelType::Popup) node->transform().SetParent(&popups->transform());
        return panel;
    }
    UiManager* Start(bool lateStart = true) {
        manager = root->AddComponent<UiManager>();
        manager->menusParent = menus;
        manager->popupsParent = popups;
        root->SetActive(true);
        if (lateStart) manager->LateStart();
        return manager;
    }
};

}  // namespace uitest
