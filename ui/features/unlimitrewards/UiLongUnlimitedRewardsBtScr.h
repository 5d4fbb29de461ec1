#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace GameFlows::Main::UI::UnlimitRewards {

class UiUnlimitedRewardsPanel;

// A milestone of the long track: it glows and sparkles while it can be collected.
class UiLongUnlimitedRewardsBtScr : public engine::Component {
  public:
    static constexpr float kStaggerSeconds = 0.125f;

    int index = 0;
    engine::Ref<engine::ui::RectTransform> gfxTrans;
    engine::Ref<engine::ui::Image> glowImg;
    engine::Ref<engine::GameObject> vfxRewardableObj;
    engine::Ref<engine::GameObject> vfxCurrentRewardableObj;
    engine::TweenHandle sequence;

    void Initialized(int buttonIndex);
    // The entry effect: a jump and a punch, staggered by position.
    void Open();
    void UiUpdate();
    void OnClick_Bt();

    static UiLongUnlimitedRewardsBtScr* Build(engine::GameObject* parent, UiUnlimitedRewardsPanel* panel);

  private:
    void Jump(float delay);
    UiUnlimitedRewardsPanel* panel_ = nullptr;
    bool shownRewardable = false;
    bool updatedOnce = false;
};

}  // namespace GameFlows::Main::UI::UnlimitRewards
