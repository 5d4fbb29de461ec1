#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "gameplay/main/ScreenInterfaces.h"
#include "ui/popups/UINotificationInfo.h"
#include "uiframework/UiPanelAbstract.h"

namespace GameFlows::Main::UI {

// A dialog with a title and a message (both localisation keys). Messages queue up: the oldest
// shows first and each back press dismisses one; the last one closes the dialog.
class UiPopupNotificationPanel : public MyManager::GameUI::UiPanelAbstract, public IUiPopupNotificationPanel {
  public:
    static constexpr const char* kDefaultTitle = "Notification";
    static constexpr const char* kEmptyMessage = "Unknown";
    static constexpr const char* kDefaultMessage = "This is infomation.";
    static constexpr size_t kCapacity = 10;

    std::string titleDefault;
    std::string messageDefault;
    engine::Ref<engine::ui::Text> title_TMP;
    engine::Ref<engine::ui::Text> message_TMP;

    UiPopupNotificationPanel();

    void Setup(const std::string& title, const std::string& message, UINotificationType type);
    void Setup(const std::string& title, const std::string& message) override;
    void Setup(const std::string& message);
    void Clear() { uINotificationInfos.clear(); }
    const std::vector<UINotificationInfo>& Infos() const { return uINotificationInfos; }

    void Initialized() override;
    void Open(bool isSwitch) override;
    void UiUpdate() override;
    void OnClick_BackBt() override;

    static UiPopupNotificationPanel* Build(engine::GameObject* parent);

  private:
    std::vector<UINotificationInfo> uINotificationInfos;
};

}  // namespace GameFlows::Main::UI
