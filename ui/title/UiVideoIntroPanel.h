/*
 * Declares the intro screen, which follows the controller through two event subscriptions taken in
 * Initialized and given back in OnDestroy.
 */
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "ui/title/VideoIntroController.h"
#include "uiframework/UiPanelAbstract.h"

namespace GameFlows::Title::Intro {

// The intro's screen: the video's picture and, once the controller allows it, a skip button.
class UiVideoIntroPanel : public MyManager::GameUI::UiPanelAbstract {
  public:
    static constexpr const char* kPictureName = "VideoIntro_RawImage";
    static constexpr const char* kSkipName = "SkipBt";

    engine::Ref<engine::ui::RawImage> videoIntro_RawImage;
    engine::Ref<engine::ui::Button> skipBt;

    UiVideoIntroPanel();
    // Looked up anew on each call, so callers have to check for null.
    VideoIntroController* GetVideoIntroController() const { return VideoIntroController::Instance(); }
    bool SkipShown() const;

    void Initialized() override;
    void OnClick_BackBt() override;
    void OnClick_SkipVideoBt();
    void OnDestroy() override;

    static UiVideoIntroPanel* Build(engine::Transform* parent);

  private:
    void Subscribe();
    void Unsubscribe();
    void ShowSkip(bool shown);

    // Tokens handed out by the controller's events; -1 means not subscribed.
    int enableSkipToken_ = -1;
    int stopToken_ = -1;
    // Picture fade started by a skip; empty until the first one, hence the checks before Kill.
    engine::TweenHandle fade_;
};

}  // namespace GameFlows::Title::Intro
