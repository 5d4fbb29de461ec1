/*
 * Declares a pop-up that is made once with Build and given its trophy and rewards through Setup
 * before an opening, after which the reveal starts by itself.
 */
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "ui/popups/UiRewardedItem.h"
#include "uiframework/UiPanelAbstract.h"

namespace GameFlows::Main::UI {

// The monthly prize of the daily challenge: the trophy and what it brought.
class UiPopupDailyChallangeRewardedPanel : public MyManager::GameUI::UiPanelAbstract {
  public:
    using AudioSoundIdentify = UiRewardedItem::AudioSoundIdentify;

    // Passed to FillTiles together with the parent below, so a different template has to be set
    // before Setup runs.
    UiRewardedItem::Template uiRewardedItem_Prf = &UiRewardedItem::Build;
    engine::Ref<engine::GameObject> uiRewardedItems_Parent;
    engine::Ref<engine::ui::Image> trophieImg;
    UiRewardedItem::Tiles uiRewardedItems;
    AudioSoundIdentify openAudioSoundIdentify;

    UiPopupDailyChallangeRewardedPanel();

    void Setup(const engine::SpritePtr& trophieSpr, const std::vector<RewardedInfo>& rewardedInfos);
    void Initialized() override;

    static UiPopupDailyChallangeRewardedPanel* Build(engine::GameObject* parent);

  protected:
    void OnOpenCompleted() override;

  private:
    engine::Task<void> IEOpenEffect();
    // Id of the running reveal, or -1 when there is none; OnOpenCompleted takes any value from 0
    // up as one to stop.
    int ieOpenEffect = -1;
};

}  // namespace GameFlows::Main::UI
