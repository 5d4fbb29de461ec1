#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/features/jigsaw/UiJigsawPictureScr.h"
#include "uiframework/UiPanelAbstract.h"

namespace GameFlows::Main::UI::Jigsaw {

// The picture collection: one picture at a time with its opened fragments. An opened fragment
// picks its level to replay; play starts the picked level or the current one; free coins for a
// rewarded ad.
class UiJigsawPanel : public MyManager::GameUI::UiPanelAbstract {
  public:
    static constexpr int kFreeCoinAmount = 30;

    engine::Ref<engine::ui::Text> level_TMP;
    engine::Ref<engine::ui::Text> pictureNameTMP;
    engine::Ref<UiJigsawPictureScr> uiJigsawPictureScr;
    UiJigsawPictureScr::Template uiJigsawFragmentScr_Prf = &UiJigsawFragmentScr::Build;
    engine::Ref<engine::ui::Button> prevBt;
    engine::Ref<engine::ui::Button> nextBt;
    engine::Ref<engine::ui::Button> playBt;
    // A faint copy of the whole picture behind the grid.
    engine::Ref<engine::ui::Image> pictureBackdrop_Img;

    const UiJigsawPictureScr::Template& UiJigsawFragmentScr_Prf() const { return uiJigsawFragmentScr_Prf; }
    const std::string& LevelSE() const { return levelSE; }

    void Initialized() override;
    void Open(bool isSwitch) override;
    void UiUpdate() override;

    void OnClick_PrevPictureBt();
    void OnClick_NextPictureBt();
    void OnClick_FragmentBt(int pictureIndex, int fragmentIndex);
    void OnClick_PlayBt();
    void OnClick_MoreCoinBt();
    void OnAdsRewarded_MoreCoin();
    void OnStringUpdate_Level_LSE(const std::string& value);

    static UiJigsawPanel* Build(engine::GameObject* parent);

  private:
    // The level play would start: the picked fragment's, else the current one; -1 without any.
    int PlayLevel() const;
    void ShowLevelText();
    void TurnPicture(int step);
    engine::Task<void> TShowPictureName(int pictureIndex, std::string key);

    std::string stringBuilder;
    std::string levelSE;
};

}  // namespace GameFlows::Main::UI::Jigsaw
