/*
 * Displays a row of rewards and reveals them once the pop-up has finished opening. Setup fills the
 * info line and the tiles, and OnOpenCompleted then starts the reveal coroutine and the opening
 * sound. The tile work itself is handed to UiRewardedItem, which operates on the uiRewardedItems
 * list kept here. Claim is a plain back press.
 */
#include "ui/popups/UiPopupRewardedPanel.h"

#include "audio/lightweight/AudioLightweightManager.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "uiframework/UiKit.h"
#include "uiframework/UiLocal.h"
#include "uiframework/UiPanelAnimations.h"

namespace GameFlows::Main::UI {

using MyManager::GameElements::AudioSystem::LightweightSystem::AudioLightweightManager;
using MyManager::GameUI::UiKit;
using MyManager::GameUI::UiLocal;
using MyManager::GameUI::UiPanelAnimations;

UiPopupRewardedPanel::UiPopupRewardedPanel() {
    uiPanelType = MyManager::GameUI::UiPanelType::Popup;
}

void UiPopupRewardedPanel::Initialized() {
    UiPanelAbstract::Initialized();
    UiRewardedItem::InitializeTiles(uiRewardedItems);
}

void UiPopupRewardedPanel::Setup(const std::string& infoText,
                                 const std::vector<RewardedInfo>* rewardedInfos) {
    if (auto* info = info_TMP.Get()) {
        if (infoText.empty()) {
            info->text.clear();
            info->gameObject().SetActive(false);
        } else {
            info->gameObject().SetActive(true);
            UiLocal::Set(info_TMP, infoText);
        }
    }
    UiRewardedItem::FillTiles(uiRewardedItems, uiRewardedItem_Prf, uiRewardedItems_Parent.Get(),
                              rewardedInfos);
}

void UiPopupRewardedPanel::OnOpenCompleted() {
    UiPanelAbstract::OnOpenCompleted();
    // A negative handle means no reveal is running. One still running from an earlier opening is
    // stopped first, so that two do not animate the same tiles.
    if (ieOpenEffect >= 0) StopCoroutine(ieOpenEffect);
    ieOpenEffect = StartCoroutine(IEOpenEffect());
    if (auto* audio = AudioLightweightManager::Instance()) audio->Play(openAudioSoundIdentify);
}

engine::Task<void> UiPopupRewardedPanel::IEOpenEffect() {
    engine::Task<void> reveal = UiRewardedItem::TRevealTiles(uiRewardedItems);
    co_await reveal;
    // Marks the reveal as over, which IsRevealing reports and which keeps the next opening from
    // stopping a finished coroutine.
    ieOpenEffect = -1;
}

UiPopupRewardedPanel* UiPopupRewardedPanel::Build(engine::GameObject* parent) {
    auto* node = UiKit::Node(parent, "UiPopupRewardedPanel");
    auto* panel = node->AddComponent<UiPopupRewardedPanel>();
    UiPanelAnimations::Attach(*node, UiPanelAnimations::Popup());
    auto* window = UiKit::PopupWindow(node, {680, 520}, "Rewards");
    auto* info = UiKit::Label(window, "Info", "", 30);
    UiKit::Place(&info->gameObject(), {0.5f, 1}, {600, 70}, {0, -120});
    // Matches what Setup does with an empty text, so the line stays hidden until there is
    // something to show.
    info->gameObject().SetActive(false);
    auto* row = UiKit::Node(window, "Rewards");
    UiKit::Place(row, {0.5f, 0.5f}, {640, 180}, {0, 20});
    // Setup passes this row as the tiles' parent, so the layout spaces them 12 apart around the
    // middle whatever their number.
    auto* layout = row->AddComponent<engine::ui::HorizontalLayoutGroup>();
    layout->spacing = 12;
    layout->childAlignment = engine::ui::TextAnchor::MiddleCenter;
    auto* claim = UiKit::TextButton(window, "ClaimBt", "button_green", "Claim", 42);
    UiKit::Place(&claim->gameObject(), {0.5f, 0}, {280, 104}, {0, 80});
    claim->onClick.AddListener([panel] { panel->OnClick_BackBt(); });
    panel->info_TMP = info;
    panel->uiRewardedItems_Parent = row;
    panel->openAudioSoundIdentify = AudioSoundIdentify::FromNames("UiSounds", "popup_open");
    return panel;
}

}  // namespace GameFlows::Main::UI
