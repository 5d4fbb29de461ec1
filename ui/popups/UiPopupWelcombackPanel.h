#pragma once

#include "ui/popups/UiRewardedItem.h"
#include "uiframework/UiPanelAbstract.h"

namespace GameFlows::Main::UI {

// Welcome back after a week away: the gift the home screen has just granted, on tiles laid out
// and filled by the builder.
class UiPopupWelcombackPanel : public MyManager::GameUI::UiPanelAbstract {
  public:
    using AudioSoundIdentify = UiRewardedItem::AudioSoundIdentify;

    UiRewardedItem::Tiles uiRewardedItems;
    AudioSoundIdentify openAudioSoundIdentify;

    UiPopupWelcombackPanel();
    void Initialized() override;

    static UiPopupWelcombackPanel* Build(engine::GameObject* parent);

  protected:
    void OnOpenCompleted() override;

  private:
    engine::Task<void> IEOpenEffect();
    int ieOpenEffect = -1;
};

}  // namespace GameFlows::Main::UI
