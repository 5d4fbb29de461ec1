#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/scene2d/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/time/DateTime.h"
#include "gamecore/dailychallenge/MonthChallengeAsset.h"
#include "gamecore/dailychallenge/MonthData.h"
#include "ui/features/dailychallenge/UiDayInMonthScr.h"
#include "ui/features/dailychallenge/UiMonthlyPrizeScr.h"
#include "ui/features/dailychallenge/UiTrophyMonthScr.h"
#include "uiframework/UiPanelAbstract.h"

namespace GameFlows::Main::UI::DailyChallenge {

enum class DailyChallengePanelType { Puzzles = 0, Tropies = 1 };

// The daily-challenge screen. The calendar tab shows one month of day levels with the wins slider
// and its prize markers and a play button for the selected day (a past day may need a rewarded ad);
// until the month's content has arrived it shows the download instead. The trophies tab lists the
// trophies of each month back from the current one. The data belongs to the manager.
class UiDailyChallengePanel : public MyManager::GameUI::UiPanelAbstract {
  public:
    using DateTime = MyManager::DateTime;

    static constexpr const char* kMonthUnavailableToast = "This Month is unavailable!";
    static constexpr const char* kLevelUnavailableToast = "This Level is unavailable!";
    static constexpr const char* kAllowAdsPrevDaysKey = "DailyChallenge_Allow_AdsPrevDays";
    // The width of the wins slider the prize markers stand on.
    static constexpr float kSliderWidth = 778;

    DailyChallengePanelType dailyChallengePanelType = DailyChallengePanelType::Puzzles;
    engine::Ref<engine::ui::Button> puzzlesBt;
    engine::Ref<engine::ui::Button> trophiesBt;
    engine::Ref<engine::GameObject> puzzlesPanel;
    engine::Ref<engine::GameObject> trophiesPanel;
    engine::Ref<engine::ui::Text> titleTMP;
    engine::Ref<engine::GameObject> dataErrorObj;
    engine::Ref<engine::GameObject> challengeObj;
    engine::Ref<engine::GameObject> monthlyPrizesObj;
    engine::Ref<engine::ui::Slider> monthlyPrizesSlider;
    engine::Ref<engine::GameObject> monthlyPrizesParent;
    std::vector<engine::Ref<UiMonthlyPrizeScr>> uiMonthlyPrizeScrs;
    engine::Ref<engine::GameObject> dayInMonthParent;
    std::vector<engine::Ref<UiDayInMonthScr>> uiDayInMonthScrs;
    engine::Color uiDay_EnableColor;
    engine::Color uiDay_DisableColor;
    engine::Color uiDay_SelectedColor;
    engine::Color uiDay_CompletedColor;
    engine::SpritePtr uiDay_SelectedSpr;
    engine::SpritePtr uiDay_CompletedSpr;
    engine::Ref<engine::GameObject> playObj;
    engine::Ref<engine::ui::Text> playTMP;
    engine::Ref<engine::GameObject> playAdObj;
    engine::Ref<engine::GameObject> dlcObj;
    engine::Ref<engine::ui::Text> dlcContentTMP;
    engine::Ref<engine::ui::Slider> dlcProgressSlider;
    engine::Ref<engine::ui::Text> dlcProgressTMP;
    engine::Ref<engine::GameObject> dlcReconnectBtObj;
    std::string dlcContent_Make_SE =
        "This is Social Feature\nMake sure your Internet connection stable for more updates!";
    std::string dlcContent_Please_SE =
        "This is Social Feature\nPlease stay connected while we update for you!";
    std::string dlcProgress_Success_SE = "Success";
    std::string dlcProgress_Failed_SE = "Failed";
    std::string play_SE = "Play ";
    UiTrophyMonthScr::Template uiTrophyMonthScrPrf = &UiTrophyMonthScr::Build;
    engine::Ref<engine::GameObject> uiTrophyMonthScrsParent;
    std::vector<engine::Ref<UiTrophyMonthScr>> uiTrophyMonthScrs;

    UiDailyChallengePanel();

    const engine::Color& UiDay_EnableColor() const { return uiDay_EnableColor; }
    const engine::Color& UiDay_DisableColor() const { return uiDay_DisableColor; }
    const engine::Color& UiDay_SelectedColor() const { return uiDay_SelectedColor; }
    const engine::Color& UiDay_CompletedColor() const { return uiDay_CompletedColor; }

    void Initialized() override;
    void Open(bool isSwitch) override;
    void OnClick_BackBt() override;

    void OnClick_PuzzlesBt();
    void OnClick_TropiesBt();
    void OnClick_PuzzleDayBt(DateTime dateTime);
    void OnClick_PuzzlePrevMonthBt();
    void OnClick_PuzzleNextMonthBt();
    void OnClick_PlayBt();
    void OnClick_ReconnectBt();
    void OnClick_MonthlyPrizeBt(int index);
    void OnClick_TrophieBt(int index);
    // The replay an ad paid for: the day's level, and one more ad on the day's record.
    void OnAdsRewarded_Replay(DateTime dateTime);
    bool RequireAds() const;

    void UiUpdatePuzzles();
    void UiUpdateTrophies();

    void OnStringUpdate_dlcContent_Make_LSE(const std::string& value);
    void OnStringUpdate_dlcContent_Please_LSE(const std::string& value);
    void OnStringUpdate_dlcProgress_Success_LSE(const std::string& value);
    void OnStringUpdate_dlcProgress_Failed_LSE(const std::string& value);
    void OnStringUpdate_play_LSE(const std::string& value);

    // Which day a cell of a grid of `cells` shows, for a month beginning on `firstWeekday`
    // (Sunday 0) with `days` days: the day number, or nothing for a hidden cell. Days that do not
    // fit after the last cell fill the first cells.
    static std::optional<int> DayOfCell(int cell, int cells, int firstWeekday, int days);
    // "Mar 2026" and "Mar 05".
    static std::string MonthYearText(DateTime dateTime);
    static std::string MonthDayText(DateTime dateTime);

    static UiDailyChallengePanel* Build(engine::GameObject* parent);

  private:
    void InitPuzzles();
    void InitTrophies();
    void ShowTab(DailyChallengePanelType type);
    void UpdateDownload();
    void ShowDownloadProgress(float fraction);
    void UpdatePlayLabel();
    // One month on (or back) when that month is playable; a toast otherwise.
    void StepMonth(int months);
    void ShowToast(const std::string& key);
    void Replay(DateTime dateTime);
    // Neither switching nor locked; handlers that move the selection or the month wait for it.
    bool Free() const { return IsFree(); }
    bool DownloadRunning() const;
    bool DownloadFailed() const;
    engine::Task<void> IEDLCUpdating();
    static engine::Task<void> TShowToast(std::string key);

    int ieDLCUpdating = 0;
    bool playAdShown = false;
};

}  // namespace GameFlows::Main::UI::DailyChallenge
