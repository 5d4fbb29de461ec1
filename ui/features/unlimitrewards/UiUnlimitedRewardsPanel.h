#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/scene2d/Sprite.h"
#include "engine/ui/Slider.h"
#include "gamecore/inventory/RewardedInfo.h"
#include "uiframework/UiPanelAbstract.h"

namespace GameFlows::Main::UI::UnlimitRewards {

class UiSortUnlimitedRewardsBtScr;
class UiLongUnlimitedRewardsBtScr;

// The unlimited-rewards screen: the short track claimed one reward after another (most behind a
// rewarded ad) and the long track's milestones along a bar of the claims made. The ladder itself
// belongs to the unlimited-rewards manager; this screen mirrors it at each refresh.
class UiUnlimitedRewardsPanel : public MyManager::GameUI::UiPanelAbstract {
  public:
    static constexpr float kSliderGrowSeconds = 0.5f;
    static constexpr float kSliderShrinkSeconds = 0.2f;
    static constexpr float kTickSeconds = 0.25f;
    // The bar's first block is short; the long rewards stand at these values.
    static constexpr float kFirstBlock = 4.5f;
    static constexpr float kBlock = 11.375f;

    std::vector<engine::Ref<UiSortUnlimitedRewardsBtScr>> uiSortUnlimitedRewardsBtScrs;
    engine::SpritePtr sortAdsIconSpr, sortAdsIconDisableSpr;
    // our texts have no materials: the title colours of open and claimed rewards stand in
    engine::Color enableMat = engine::Color::White(), disableMat = engine::Color::White();
    engine::Color enableColor = engine::Color::White(), disableColor = engine::Color::White();
    engine::Ref<engine::ui::Slider> longRewards_Slider;
    std::vector<engine::Ref<UiLongUnlimitedRewardsBtScr>> uiLongUnlimitedRewardsBtScrs;
    std::vector<engine::Ref<engine::GameObject>> longTickObjs;
    bool canOpenFx = true;
    std::string reward_LS = "Reward";

    UiUnlimitedRewardsPanel();

    void Initialized() override;
    void UiUpdate() override;
    static float CalculatorSlider(int longAdsCount);
    float CalculatorSlider() const;

    void OnClick_UnlimitRewardsBt(int index);
    void OnClick_UnlimitRewardsBt();
    void OnAdsRewarded_UnlimitRewards();
    void OnClick_LongRewardBt(int index);
    void OnUpdateString_Reward_LSE(const std::string& value);

    static UiUnlimitedRewardsPanel* Build(engine::GameObject* parent);

  protected:
    void OnOpenCompleted() override;
    void OnCloseCompleted() override;

  private:
    enum class Refresh { After, None };
    void ClaimCurrent(Refresh refresh);
    void GrantCurrent();
    void ShowRewards(const std::vector<RewardedInfo>& rewards);
    static void LogClaim(const std::string& actionType, const std::string& shortIndex,
                         const std::string& longIndex);

  public:
    static void UpdateTick(engine::GameObject* tickObj, bool shown, float growSeconds);
};

}  // namespace GameFlows::Main::UI::UnlimitRewards
