/*
 * Shows a fixed welcome-back gift and reveals its tiles once the pop-up has opened. The tiles are
 * made and filled in Build, numbered in Initialized and popped one by one by the coroutine that
 * OnOpenCompleted starts. Nothing is granted here: the amounts are display text, and the claim
 * button uses the same back handler as a close button.
 */
#include "ui/popups/UiPopupWelcombackPanel.h"

#include <utility>

#include "audio/lightweight/AudioLightweightManager.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "uiframework/UiKit.h"
#include "uiframework/UiPanelAnimations.h"

namespace GameFlows::Main::UI {

using MyManager::GameElements::AudioSystem::LightweightSystem::AudioLightweightManager;
using MyManager::GameUI::UiKit;
using MyManager::GameUI::UiPanelAnimations;

UiPopupWelcombackPanel::UiPopupWelcombackPanel() {
    uiPanelType = MyManager::GameUI::UiPanelType::Popup;
}

// Initializing a tile clears only its override sprite. The gift pictures sit in the plain sprite
// field, so they survive this step and stay visible.
void UiPopupWelcombackPanel::Initialized() {
    UiPanelAbstract::Initialized();
    UiRewardedItem::InitializeTiles(uiRewardedItems);
}

void UiPopupWelcombackPanel::OnOpenCompleted() {
    UiPanelAbstract::OnOpenCompleted();
    // Ends a reveal left from an earlier opening, so that two never run over the same tiles.
    if (ieOpenEffect >= 0) StopCoroutine(ieOpenEffect);
    ieOpenEffect = StartCoroutine(IEOpenEffect());
    if (auto* audio = AudioLightweightManager::Instance()) audio->Play(openAudioSoundIdentify);
}

// The four gift tiles start at 0, 0.25, 0.5 and 0.75 s, and the handle is cleared after the last
// step, at about 1 s.
engine::Task<void> UiPopupWelcombackPanel::IEOpenEffect() {
    engine::Task<void> reveal = UiRewardedItem::TRevealTiles(uiRewardedItems);
    co_await reveal;
    ieOpenEffect = -1;
}

UiPopupWelcombackPanel* UiPopupWelcombackPanel::Build(engine::GameObject* parent) {
    auto* node = UiKit::Node(parent, "UiPopupWelcombackPanel");
    auto* panel = node->AddComponent<UiPopupWelcombackPanel>();
    UiPanelAnimations::Attach(*node, UiPanelAnimations::Popup());
    auto* window = UiKit::PopupWindow(node, {680, 640}, "Welcome back!");
    auto* note = UiKit::Label(window, "Note", "We missed you! Here is a gift.", 30);
    UiKit::Place(&note->gameObject(), {0.5f, 1}, {600, 60}, {0, -130});
    auto* row = UiKit::Node(window, "Rewards");
    UiKit::Place(row, {0.5f, 0.5f}, {640, 180}, {0, 0});
    // Four tiles of 150 and three gaps of 10 take 630 of the 640 available, so a fifth gift would
    // not fit at this size.
    auto* layout = row->AddComponent<engine::ui::HorizontalLayoutGroup>();
    layout->spacing = 10;
    layout->childAlignment = engine::ui::TextAnchor::MiddleCenter;
    // the gift of a week away, as the home screen grants it
    const std::pair<const char*, const char*> gift[] = {{"icon_coin", "x2000"},
                                                        {"icon_booster_undo", "x10"},
                                                        {"icon_booster_hint", "x10"},
                                                        {"icon_booster_shuffle", "x10"}};
    // Writes the tile fields directly instead of calling Setup, so no inventory lookup is
    // involved. The list order sets the reveal order and, through the tile index, the pitch of
    // each sound.
    for (const auto& [icon, amount] : gift) {
        UiRewardedItem* tile = UiRewardedItem::Build(row);
        tile->icon_Img->sprite = UiKit::Sprite(icon);
        tile->amount_TMP->text = amount;
        tile->adObj->SetActive(false);
        // The sparkles stay off until Effect switches them on.
        tile->fxObj->SetActive(false);
        panel->uiRewardedItems.emplace_back(tile);
    }
    auto* claim = UiKit::TextButton(window, "ClaimBt", "button_green", "Claim", 42);
    UiKit::Place(&claim->gameObject(), {0.5f, 0}, {280, 104}, {0, 86});
    claim->onClick.AddListener([panel] { panel->OnClick_BackBt(); });
    panel->openAudioSoundIdentify = AudioSoundIdentify::FromNames("UiSounds", "popup_open");
    return panel;
}

}  // namespace GameFlows::Main::UI
