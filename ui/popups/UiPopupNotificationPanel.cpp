/*
 * Keeps a list of pending notices and shows them one at a time in a single pop-up. The Setup
 * overloads feed one another, from message alone to title and message to the full form, which puts
 * the record in the list without touching the labels. UiUpdate copies a record to the labels.
 * OnClick_BackBt removes the shown record, then either calls UiUpdate for the next one or lets the
 * base class handle the press.
 */
#include "ui/popups/UiPopupNotificationPanel.h"

#include "uiframework/UiKit.h"
#include "uiframework/UiLocal.h"
#include "uiframework/UiPanelAnimations.h"

namespace GameFlows::Main::UI {

using MyManager::GameUI::UiKit;
using MyManager::GameUI::UiLocal;
using MyManager::GameUI::UiPanelAnimations;
using MyManager::GameUI::UiPanelType;

UiPopupNotificationPanel::UiPopupNotificationPanel() {
    uiPanelType = UiPanelType::Popup;
    // Room reserved in advance, not a limit: an eleventh notice makes the vector grow.
    uINotificationInfos.reserve(kCapacity);
}

void UiPopupNotificationPanel::Initialized() {
    UiPanelAbstract::Initialized();
    // Notices queued before this call are dropped, so Setup has to come after it.
    uINotificationInfos.clear();
    uINotificationInfos.reserve(kCapacity);
}

void UiPopupNotificationPanel::Setup(const std::string& title, const std::string& message,
                                     UINotificationType type) {
    // Queuing A, B and C in turn stores C, B, A, so back() is A and pop_back() later removes it
    // without moving the others.
    UINotificationInfo info{title, message, type};
    // Newest first: the record at the end is the oldest and the one shown.
    if (uINotificationInfos.empty())
        uINotificationInfos.push_back(std::move(info));
    else
        uINotificationInfos.insert(uINotificationInfos.begin(), std::move(info));
}

void UiPopupNotificationPanel::Setup(const std::string& title, const std::string& message) {
    Setup(title, message, UINotificationType::Infomation);
}

void UiPopupNotificationPanel::Setup(const std::string& message) {
    Setup(kDefaultTitle, message.empty() ? std::string(kDefaultMessage) : message);
}

void UiPopupNotificationPanel::Open(bool isSwitch) {
    UiPanelAbstract::Open(isSwitch);
}

void UiPopupNotificationPanel::UiUpdate() {
    if (uINotificationInfos.empty()) {
        if (auto* t = title_TMP.Get()) t->text = kDefaultTitle;
        if (auto* m = message_TMP.Get()) m->text = kEmptyMessage;
        return;
    }
    const UINotificationInfo& shown = uINotificationInfos.back();
    UiLocal::Set(title_TMP, shown.title);
    UiLocal::Set(message_TMP, shown.message);
}

void UiPopupNotificationPanel::OnClick_BackBt() {
    // With two notices queued, the first press drops the older and redraws with the other; the
    // second empties the list and falls through to the base class. An already empty list goes
    // there at once.
    if (!uINotificationInfos.empty()) {
        uINotificationInfos.pop_back();
        if (!uINotificationInfos.empty()) {
            UiUpdate();
            return;
        }
    }
    UiPanelAbstract::OnClick_BackBt();
}

UiPopupNotificationPanel* UiPopupNotificationPanel::Build(engine::GameObject* parent) {
    auto* node = UiKit::Node(parent, "UiPopupNotificationPanel");
    auto* panel = node->AddComponent<UiPopupNotificationPanel>();
    UiPanelAnimations::Attach(*node, UiPanelAnimations::Popup());
    engine::ui::Text* title = nullptr;
    auto* window = UiKit::PopupWindow(node, {600, 520}, kDefaultTitle, &title);
    panel->title_TMP = title;
    auto* message = UiKit::Label(window, "Message", kEmptyMessage, 34);
    UiKit::Stretch(&message->gameObject(), 48, 48, 110, 150);
    // Messages may carry outside text (a store's product id): never read as markup.
    message->richText = false;
    panel->message_TMP = message;
    auto* ok = UiKit::TextButton(window, "OkBt", "button_green", "OK", 40);
    UiKit::Place(&ok->gameObject(), {0.5f, 0}, {240, 100}, {0, 80});
    ok->onClick.AddListener([panel] { panel->OnClick_BackBt(); });
    return panel;
}

}  // namespace GameFlows::Main::UI
