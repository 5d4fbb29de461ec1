/*
 * Asks for a star rating and leads the player through it to the next screen. Setup resets the
 * dialog and stores the opener's action; a star tap goes through OnClick_StarBt to OnClick_RateBt,
 * which saves the rating and either starts TRate or shows the thanks. TRate waits for the store's
 * review and, when that cannot be shown, opens the store page instead. The ways out meet in
 * OnClick_BackBt, which runs the action and logs the saved rating.
 */
#include "ui/popups/UiPopupRatePanel.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "framework/app/GameManager.h"
#include "framework/settings/GameSettingData.h"
#include "monetisation/googleplay/GooglePlayReview.h"
#include "services/analytics/AnalyticsText.h"
#include "services/analytics/Feature_RATE_STATUS.h"
#include "services/analytics/Tracker.h"
#include "ui/screens/UiWinGamePanel.h"
#include "uiframework/UiKit.h"
#include "uiframework/UiManager.h"
#include "uiframework/UiPanelAnimations.h"

namespace GameFlows::Main::UI {

using ::GameManager;
using MyManager::GameSetting::GameSettingData;
using MyManager::GameUI::UiKit;
using MyManager::GameUI::UiPanelAnimations;
using MyManager::Platforms::GooglePlays::GooglePlayReview;

namespace {
void Show(const engine::Ref<engine::GameObject>& obj, bool shown) {
    if (auto* o = obj.Get()) o->SetActive(shown);
}
}  // namespace

UiPopupRatePanel::UiPopupRatePanel() {
    uiPanelType = MyManager::GameUI::UiPanelType::Popup;
}

void UiPopupRatePanel::Initialized() {
    UiPanelAbstract::Initialized();
    // Has to run once, after Build has filled starBts: empty slots are skipped, and a second run
    // would add another handler to each star. The index is captured by value because i changes
    // with the loop.
    for (int i = 0; i < kStars; ++i)
        if (auto* star = starBts[static_cast<size_t>(i)].Get())
            star->onClick.AddListener([this, i] { OnClick_StarBt(i); });
}

void UiPopupRatePanel::Setup(std::function<void()> action) {
    currentRateIndex = -1;
    showThanksPanel = false;
    showFeedbackPanel = false;
    for (auto& star : starBts)
        if (auto* s = star.Get()) s->transform().SetLocalScale({1, 1, 1});
    Show(highlight, true);
    Show(ratePanel, true);
    Show(thankPanel, false);
    Show(feedbackPanel, false);
    RateAction = std::move(action);
    // Requested while the dialog is prepared and not waited for, so the review can be ready by the
    // time TRate launches it.
    if (auto* review = GooglePlayReview::Instance()) review->TRequestReviewFlow().Detach();
}

void UiPopupRatePanel::OnClick_StarBt(int btIndex) {
    Show(highlight, false);
    currentRateIndex = btIndex;
    OnClick_RateBt();
}

void UiPopupRatePanel::OnClick_RateBt() {
    // The zero-based index is saved, not the number of stars: a tap on the third star stores 2.
    if (GameSettingData::Instance()) GameSettingData::SetRate_Value(static_cast<float>(currentRateIndex));
    // Of the five indexes only 4, the fifth star, passes; the fourth star has index 3 and goes to
    // the thanks.
    if (currentRateIndex > 3) {
        TRate().Detach();
        return;
    }
    ShowThanks();
}

void UiPopupRatePanel::ShowThanks() {
    Show(ratePanel, false);
    Show(thankPanel, true);
}

engine::Task<void> UiPopupRatePanel::TRate() {
    // The panel may be destroyed while the review is awaited, so this reference is tested after
    // the wait, before members are touched.
    engine::Ref<UiPopupRatePanel> self(this);
    bool shown = false;
    if (auto* review = GooglePlayReview::Instance()) {
        engine::Task<bool> launch = review->TLaunchReviewFlow();
        shown = co_await launch;
    }
    if (!self) co_return;
    if (shown) {
        GameManager::DisableFocus();
        OnClick_BackBt();
        co_return;
    }
    // Reached with no review service or when the launch reports false. The thanks go up at once,
    // and the flag has them shown again at the next focus change.
    GameManager::OpenURL(GameManager::GgGameLink());
    ShowThanks();
    showThanksPanel = true;
}

void UiPopupRatePanel::OnApplicationFocus(bool) {
    // A focus change in either direction counts, as the argument is not read. Clearing the flags
    // below makes later changes do nothing until one is set again.
    if (showThanksPanel)
        Show(thankPanel, true);
    else if (showFeedbackPanel)
        Show(feedbackPanel, true);
    else
        return;
    showThanksPanel = false;
    showFeedbackPanel = false;
}

void UiPopupRatePanel::OpenWinScreen() {
    auto* ui = GetUiManager();
    auto* win = ui ? ui->GetPanel<UiWinGamePanel>() : nullptr;
    // The failed action may have opened the win screen before it threw, so an open one is left
    // alone.
    if (win && !win->IsOpen()) ui->SwitchPanel(win);
}

void UiPopupRatePanel::OnClick_BackBt() {
    if (RateAction) {
        // Moved out and cleared before the call, so an action that leads back into this method, or
        // a second press, finds nothing to run. The explicit nullptr is needed because a
        // moved-from std::function has an unspecified value.
        std::function<void()> action = std::move(RateAction);
        RateAction = nullptr;
        try {
            action();
        } catch (const std::exception& e) {
            engine::Log::Error(std::string(kLogActionFailed) + e.what());
            OpenWinScreen();
        } catch (...) {
            engine::Log::Error(std::string(kLogActionFailed) + "unknown error");
            OpenWinScreen();
        }
    }
    Analytics::Feature_RATE_STATUS e;
    // The saved rating is reported, so leaving without a tap sends what was stored earlier;
    // without settings the value is -1.
    e.status_ratestar =
        Analytics::AnalyticsText::Of(GameSettingData::Instance() ? GameSettingData::Rate_Value() : -1.0f);
    Analytics::Tracker::LogEvent(e);
}

UiPopupRatePanel* UiPopupRatePanel::Build(engine::GameObject* parent) {
    auto* node = UiKit::Node(parent, "UiPopupRatePanel");
    auto* panel = node->AddComponent<UiPopupRatePanel>();
    UiPanelAnimations::Attach(*node, UiPanelAnimations::Popup());
    auto* window = UiKit::PopupWindow(node, {660, 620}, "Rate Us");

    auto* rate = UiKit::Node(window, "RatePanel");
    auto* ask = UiKit::Label(rate, "Question", "Do you enjoy Zorvik?\nTap a star to rate it.", 34);
    UiKit::Place(&ask->gameObject(), {0.5f, 1}, {600, 120}, {0, -150});
    auto* stars = UiKit::Node(rate, "Stars");
    UiKit::Place(stars, {0.5f, 0.5f}, {600, 120}, {0, -20});
    for (int i = 0; i < kStars; ++i) {
        auto* star = UiKit::IconButton(stars, "StarBt" + std::to_string(i + 1), "button_round_orange",
                                       "icon_star", 0.7f);
        // Positions run from -232 for i = 0 through 0 to 232 for i = 4; a step of 116 leaves 12
        // between stars 104 wide.
        UiKit::Place(&star->gameObject(), {0.5f, 0.5f}, {104, 104}, {(i - 2) * 116.0f, 0});
        panel->starBts[static_cast<size_t>(i)] = star;
    }
    auto* hint = UiKit::Label(rate, "Highlight", "5 stars make our day!", 28, UiKit::kInkSoft);
    UiKit::Place(&hint->gameObject(), {0.5f, 0}, {600, 60}, {0, 150});
    auto* later = UiKit::TextButton(rate, "LaterBt", "button_grey", "Later", 36);
    UiKit::Place(&later->gameObject(), {0.5f, 0}, {220, 84}, {0, 70});
    later->onClick.AddListener([panel] { panel->OnClick_BackBt(); });

    auto* thanks = UiKit::Node(window, "ThankPanel");
    auto* thanksText = UiKit::Label(thanks, "Message", "Thank you for your rating!", 38);
    UiKit::Place(&thanksText->gameObject(), {0.5f, 0.5f}, {600, 160}, {0, 60});
    UiKit::Icon(thanks, "Heart", "icon_heart", {110, 110}, {0.5f, 0.5f}, {0, -70});
    auto* ok = UiKit::TextButton(thanks, "OkBt", "button_green", "OK", 44);
    UiKit::Place(&ok->gameObject(), {0.5f, 0}, {260, 104}, {0, 70});
    ok->onClick.AddListener([panel] { panel->OnClick_BackBt(); });
    thanks->SetActive(false);

    auto* feedback = UiKit::Node(window, "FeedbackPanel");
    auto* feedbackText = UiKit::Label(feedback, "Message", "Tell us how we can make the game better.", 34);
    UiKit::Place(&feedbackText->gameObject(), {0.5f, 0.5f}, {600, 160}, {0, 40});
    feedback->SetActive(false);

    panel->ratePanel = rate;
    panel->thankPanel = thanks;
    panel->feedbackPanel = feedback;
    panel->highlight = &hint->gameObject();
    return panel;
}

}  // namespace GameFlows::Main::UI
