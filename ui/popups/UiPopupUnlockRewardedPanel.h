/*
 * Declares the unlock pop-up, whose visible state is chosen by a setup method and whose opening
 * runs one coroutine at a time. The references are filled by Build, while the tile list can grow
 * with each setup and is reused by the next.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/popups/UiRewardedItem.h"
#include "uiframework/UiPanelAbstract.h"

namespace GameFlows::Main::UI {

// A feature has just opened (the daily challenge, the themes, or a trophy): a title, a picture,
// the rewards that came with it and a close button that shows only after the reveal.
class UiPopupUnlockRewardedPanel : public MyManager::GameUI::UiPanelAbstract {
  public:
    using AudioSoundIdentify = UiRewardedItem::AudioSoundIdentify;
    // The titles double as the keys passed to UiLocal, so rewording one also changes the key that
    // is looked up.
    static constexpr const char* kTitleDailyChallenge = "Daily Challenge\nUnlocked";
    static constexpr const char* kTitleTheme = "Theme Unlocked";
    static constexpr const char* kTitleUnlocked = "Unlocked";
    // Counted from the end of the tile reveal, not from the moment the pop-up opens.
    static constexpr float kCloseDelaySeconds = 1.5f;
    static constexpr float kCloseFadeSeconds = 0.5f;

    // Makes extra tiles when a setup brings more rewards than the list holds. If it is empty, the
    // surplus rewards get no tile.
    UiRewardedItem::Template uiRewardedItem_Prf = &UiRewardedItem::Build;
    // Parent for the tiles made by the template.
    engine::Ref<engine::GameObject> uiRewardedItems_Parent;
    engine::Ref<engine::ui::Text> titleTMP;
    engine::Ref<engine::ui::Image> iconImg;
    UiRewardedItem::Tiles uiRewardedItems;
    engine::Ref<engine::GameObject> closeBtObj;
    engine::Ref<engine::ui::Text> closeBtTMP;
    AudioSoundIdentify openAudioSoundIdentify;
    engine::Ref<engine::GameObject> dailyChallangeObj;
    engine::Ref<engine::GameObject> dailyChallangeBtObj;
    engine::Ref<engine::GameObject> themeObj;
    engine::Ref<engine::GameObject> themeBtObj;

    UiPopupUnlockRewardedPanel();

    void Setup_DailyChallenge(const std::vector<RewardedInfo>& rewardedInfos);
    void Setup_Theme(const std::vector<RewardedInfo>& rewardedInfos);
    void Setup(const engine::SpritePtr& trophieSpr, const std::vector<RewardedInfo>& rewardedInfos);
    // Covers the tile reveal and the delay after it, but not the caption's fade.
    bool IsRevealing() const { return ieOpenEffect >= 0; }

    void Initialized() override;
    void Open(bool isSwitch) override;
    void OnClick_DailyChallengeBt();
    void OnClick_ThemeBt();

    static UiPopupUnlockRewardedPanel* Build(engine::GameObject* parent);

  protected:
    void OnOpenCompleted() override;

  private:
    void UpdateLocal_TileTMP(const std::string& key);
    void ShowFeature(bool dailyChallenge, bool dailyChallengeBt, bool theme, bool themeBt);
    engine::Task<void> IEOpenEffect();
    // Handle of the running reveal coroutine, or -1 when there is none.
    int ieOpenEffect = -1;
};

}  // namespace GameFlows::Main::UI
