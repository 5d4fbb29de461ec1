#pragma once

#include <array>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/ui/Button.h"
#include "gameplay/main/ScreenInterfaces.h"
#include "uiframework/UiPanelAbstract.h"

namespace GameFlows::Main::UI {

// The five-star rating asked after a won level. Five stars go to the store's review (or its page
// when the review cannot be shown); fewer stars thank the player. Leaving runs the opener's
// continuation once (it moves on to the win screen) and reports "rate_status".
class UiPopupRatePanel : public MyManager::GameUI::UiPanelAbstract, public IUiPopupRatePanel {
  public:
    static constexpr int kStars = 5;
    static constexpr const char* kLogActionFailed = "UiPopupRatePanel: RateAction failed: ";

    engine::Ref<engine::GameObject> ratePanel;
    engine::Ref<engine::GameObject> thankPanel;
    engine::Ref<engine::GameObject> feedbackPanel;
    std::array<engine::Ref<engine::ui::Button>, kStars> starBts;
    engine::Ref<engine::GameObject> highlight;
    engine::Ref<engine::GameObject> highlight1;

    UiPopupRatePanel();
    void Initialized() override;
    void Setup(std::function<void()> action) override;
    void OnClick_StarBt(int btIndex);
    void OnClick_RateBt();
    void OnClick_BackBt() override;
    void OnApplicationFocus(bool focus) override;

    int CurrentRateIndex() const { return currentRateIndex; }
    bool HasRateAction() const { return static_cast<bool>(RateAction); }

    static UiPopupRatePanel* Build(engine::GameObject* parent);

  private:
    engine::Task<void> TRate();
    void ShowThanks();
    // The continuation failed: the player must still reach the win screen.
    void OpenWinScreen();

    int currentRateIndex = -1;
    bool showThanksPanel = false;
    bool showFeedbackPanel = false;
    std::function<void()> RateAction;
};

}  // namespace GameFlows::Main::UI
