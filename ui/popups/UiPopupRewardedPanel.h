#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "ui/popups/UiRewardedItem.h"
#include "uiframework/UiPanelAbstract.h"

namespace GameFlows::Main::UI {

// The general reward pop-up: what was just granted (the caller grants first), one tile per
// reward, with an optional info line. Closing it grants nothing.
class UiPopupRewardedPanel : public MyManager::GameUI::UiPanelAbstract {
  public:
    using AudioSoundIdentify = UiRewardedItem::AudioSoundIdentify;

    engine::Ref<engine::ui::Text> info_TMP;
    UiRewardedItem::Template uiRewardedItem_Prf = &UiRewardedItem::Build;
    engine::Ref<engine::GameObject> uiRewardedItems_Parent;
    UiRewardedItem::Tiles uiRewardedItems;
    AudioSoundIdentify openAudioSoundIdentify;

    UiPopupRewardedPanel();

    // An empty info text hides the info line; no list leaves the tiles as they were.
    void Setup(const std::string& infoText, const std::vector<RewardedInfo>* rewardedInfos);
    void Setup(const std::string& infoText, const std::vector<RewardedInfo>& rewardedInfos) {
        Setup(infoText, &rewardedInfos);
    }
    bool IsRevealing() const { return ieOpenEffect >= 0; }

    void Initialized() override;
    void OnClick_BackBt() override { UiPanelAbstract::OnClick_BackBt(); }

    static UiPopupRewardedPanel* Build(engine::GameObject* parent);

  protected:
    void OnOpenCompleted() override;

  private:
    engine::Task<void> IEOpenEffect();
    int ieOpenEffect = -1;
};

}  // namespace GameFlows::Main::UI
