#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/scene2d/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace GameFlows::Main::UI::UnlimitRewards {

class UiUnlimitedRewardsPanel;

// One reward of the short track: open (claimable now or later) or claimed, with the ad badge
// when it needs a rewarded ad and a highlight on the one claimable now.
class UiSortUnlimitedRewardsBtScr : public engine::Component {
  public:
    static constexpr float kTickSeconds = 0.5f;
    static constexpr float kHighlightSeconds = 0.5f;

    engine::Ref<engine::ui::Text> titleTMP;
    engine::Ref<engine::ui::Text> amountTMP;
    engine::SpritePtr bgSpr, bgDisableSpr;
    engine::Ref<engine::ui::Image> bgImg;
    engine::SpritePtr iconSpr, iconDisableSpr;
    engine::Ref<engine::ui::Image> iconImg;
    engine::Ref<engine::ui::Image> adsIconImg;
    engine::Ref<engine::GameObject> vfxObj;
    engine::Ref<engine::GameObject> highlightObj;
    engine::Ref<engine::ui::Image> highlightImg;
    engine::Ref<engine::GameObject> tickObj;
    engine::Transform* tickTrans = nullptr;
    int index = 0;

    void Initialized(UiUnlimitedRewardsPanel* panel, int buttonIndex);
    void UiUpdate();
    void OnClick_Bt();
    void Open() {}

    static UiSortUnlimitedRewardsBtScr* Build(engine::GameObject* parent, UiUnlimitedRewardsPanel* panel);

  private:
    UiUnlimitedRewardsPanel* panel_ = nullptr;
};

}  // namespace GameFlows::Main::UI::UnlimitRewards
