/*
 * Draws a month calendar of day levels, the month's win prizes and a trophy list, and turns taps
 * into calls on the shared daily challenge manager. Build makes the node tree and fills the
 * panel's references; InitPuzzles gathers the day cells and prize markers from that tree, so it
 * needs those references set. UiUpdatePuzzles and UiUpdateTrophies then redraw a whole tab from
 * the manager's state, and handlers change the manager before they redraw. While month content
 * loads, a coroutine repaints the progress once a frame and ends by calling UiUpdatePuzzles, which
 * chooses between the prizes with the play button and the download view.
 */
#include "ui/features/dailychallenge/UiDailyChallengePanel.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

#include "engine/core/PlayerPrefs.h"
#include "engine/core/Tween.h"
#include "engine/core/World.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "framework/networking/CheckRealTime.h"
#include "gamecore/dailychallenge/DailyChallengeManager.h"
#include "gamecore/inventory/RewardedManager.h"
#include "gameplay/main/MainManager.h"
#include "gameplay/main/ScreenInterfaces.h"
#include "monetisation/ads/AdsID.h"
#include "monetisation/ads/AdsManager.h"
#include "ui/popups/UiPopupDailyChallangeRewardedPanel.h"
#include "ui/screens/UiScreenKit.h"
#include "uiframework/UiKit.h"
#include "uiframework/UiLocal.h"
#include "uiframework/UiManager.h"
#include "uiframework/UiPanelAnimations.h"

namespace GameFlows::Main::UI::DailyChallenge {

using MyManager::DateTime;
using MyManager::GameUI::UiKit;
using MyManager::GameUI::UiLocal;
using MyManager::GameUI::UiManager;
using MyManager::GameUI::UiPanelAnimations;
using MyManager::Networking::CheckRealTime;
using Orvane::MonetSystem::AdsManager;

namespace {
constexpr std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr float kSliderSeconds = 0.25f;
// Vertical distance between trophy rows; it also sizes the scroll content, so row placement and
// scroll height have to use the same value.
constexpr float kRowHeight = 204;

// Fetched anew at each use instead of being stored, and callers test it for null before they touch
// the data.
DailyChallengeManager* Daily() {
    return DailyChallengeManager::Instance();
}

void Show(const engine::Ref<engine::GameObject>& obj, bool value) {
    if (auto* o = obj.Get()) o->SetActive(value);
}

// Gives the object a short scale bump. The object itself is the tween target, so the Kill here
// finds a bump still in progress, and the scale goes back to 1 before the new one starts;
// otherwise a quick repeat would begin from a half-scaled state.
void Punch(engine::GameObject* obj, float amount, float seconds) {
    engine::Transform* t = &obj->transform();
    obj->world().tweens().Kill(obj);
    t->SetLocalScale({1, 1, 1});
    engine::Tweens::Punch([t] { return t->localScale(); }, [t](engine::Vec3 s) { t->SetLocalScale(s); },
                          {amount, amount, 0}, seconds, 1, 1)
        ->SetUpdate(true)
        .SetTarget(obj);
}
}  // namespace

UiDailyChallengePanel::UiDailyChallengePanel() {
    isBackable = true;
    enableBackBt = true;
}

// --- texts

std::string UiDailyChallengePanel::MonthYearText(DateTime dateTime) {
    // Month() counts from 1 and the table from 0, so March (3) reads index 2.
    return std::string(kMonths[static_cast<size_t>(dateTime.Month() - 1)]) + " " +
           std::to_string(dateTime.Year());
}

std::string UiDailyChallengePanel::MonthDayText(DateTime dateTime) {
    // Two digits and the terminator need three bytes, so a day from 1 to 31 fits.
    char day[4];
    std::snprintf(day, sizeof day, "%02d", dateTime.Day());
    return std::string(kMonths[static_cast<size_t>(dateTime.Month() - 1)]) + " " + day;
}

// With 35 cells, a month of 31 days that begins on weekday 6 covers cells 6 to 34 with days 1 to
// 29. Since 6 + 31 = 37 passes 35 by two, cells 0 and 1 take the rest: 0 + 35 - 6 + 1 = 30, then
// 31. With 30 days from weekday 0 nothing wraps, and cells 30 to 34 stay empty.
std::optional<int> UiDailyChallengePanel::DayOfCell(int cell, int cells, int firstWeekday, int days) {
    if (cell >= firstWeekday && cell < firstWeekday + days) return cell - firstWeekday + 1;
    if (firstWeekday + days > cells && cell <= firstWeekday + days - cells - 1)
        return cell + cells - firstWeekday + 1;
    return std::nullopt;
}

// --- panel

void UiDailyChallengePanel::Initialized() {
    UiPanelAbstract::Initialized();
    InitPuzzles();
    InitTrophies();
}

// Clears both lists before filling them, so a second call does not double the entries. An unset
// parent leaves its list empty, and the redraw then has nothing to loop over.
void UiDailyChallengePanel::InitPuzzles() {
    uiMonthlyPrizeScrs.clear();
    if (auto* parent = monthlyPrizesParent.Get()) {
        int i = 0;
        for (engine::Transform* child : parent->transform().children()) {
            if (auto* prize = child->gameObject().GetComponent<UiMonthlyPrizeScr>()) {
                prize->Init(i);
                uiMonthlyPrizeScrs.emplace_back(prize);
            }
            // Counts children, not markers, so the index given to Init is the position under the
            // parent. It equals the position in the list as long as all children carry a marker,
            // as BuildPrizeMarkers makes them.
            ++i;
        }
    }
    uiDayInMonthScrs.clear();
    if (auto* parent = dayInMonthParent.Get()) {
        // Sized by child count so that a cell's slot equals its grid position, which DayOfCell
        // works from. A child without the component leaves an empty reference, and UiUpdatePuzzles
        // skips it.
        uiDayInMonthScrs.resize(parent->transform().children().size());
        int i = 0;
        for (engine::Transform* child : parent->transform().children()) {
            if (auto* cell = child->gameObject().GetComponent<UiDayInMonthScr>()) {
                cell->Init(i);
                uiDayInMonthScrs[static_cast<size_t>(i)] = cell;
            }
            ++i;
        }
    }
}

void UiDailyChallengePanel::InitTrophies() {
    // The row list lives from construction; rows are made on demand.
}

// Each opening lands on the calendar tab with fresh data, whichever tab was shown last.
void UiDailyChallengePanel::Open(bool isSwitch) {
    UiPanelAbstract::Open(isSwitch);
    UiUpdatePuzzles();
}

// The game is cleared before the panel switch, and also when there is no UI manager to switch
// with.
void UiDailyChallengePanel::OnClick_BackBt() {
    if (auto* main = MainManager::Instance()) main->ClearGame();
    UiManager* ui = GetUiManager();
    if (!ui) return;
    ui->SwitchPanel(UiManager::AsPanel(ui->GetPanelAs<IUiMainPanel>()));
}

// Only flips visibility and button states; the callers draw the content. The button of the open
// tab is made non-interactable, so just the other tab can be chosen.
void UiDailyChallengePanel::ShowTab(DailyChallengePanelType type) {
    dailyChallengePanelType = type;
    const bool puzzles = type == DailyChallengePanelType::Puzzles;
    if (auto* b = puzzlesBt.Get()) b->interactable = !puzzles;
    if (auto* b = trophiesBt.Get()) b->interactable = puzzles;
    Show(puzzlesPanel, puzzles);
    Show(trophiesPanel, !puzzles);
}

void UiDailyChallengePanel::OnClick_PuzzlesBt() {
    if (dailyChallengePanelType != DailyChallengePanelType::Puzzles) UiUpdatePuzzles();
}

void UiDailyChallengePanel::OnClick_TropiesBt() {
    if (dailyChallengePanelType != DailyChallengePanelType::Tropies) UiUpdateTrophies();
}

// --- calendar

void UiDailyChallengePanel::UiUpdatePuzzles() {
    ShowTab(DailyChallengePanelType::Puzzles);
    DailyChallengeManager* daily = Daily();
    const DateTime month = daily ? daily->CurrentMonthDateTime() : DateTime();
    if (!daily || !daily->IsChallengeAvailable(month) || !daily->CurrentMonthData()) {
        // Asks for the month of the current local time, but this pass still ends on the error
        // view; whatever the call brings is read at the next redraw.
        if (daily) daily->GetMonthData(CheckRealTime::GetDateTime_Local());
        Show(dataErrorObj, true);
        Show(challengeObj, false);
        return;
    }
    Show(dataErrorObj, false);
    Show(challengeObj, true);
    if (auto* t = titleTMP.Get()) t->text = MonthYearText(month);

    // The weekday offset and the AddDays call below both rely on month being the first day of its
    // month.
    const int firstWeekday = month.DayOfWeek();
    const int days = static_cast<int>(daily->CurrentMonthData()->dayDatas.size());
    const int cells = static_cast<int>(uiDayInMonthScrs.size());
    for (int i = 0; i < cells; ++i) {
        UiDayInMonthScr* cell = uiDayInMonthScrs[static_cast<size_t>(i)].Get();
        if (!cell) continue;
        std::optional<int> day = DayOfCell(i, cells, firstWeekday, days);
        // Day numbers start at 1, so day 1 adds zero days. Cells outside the month get an empty
        // value rather than being skipped, which lets them drop what an earlier month left in
        // them.
        cell->UiUpdate(day ? std::optional<DateTime>(month.AddDays(*day - 1)) : std::nullopt);
    }

    // The day grid is already filled at this point, so the calendar can be browsed while the
    // prizes and the play button wait for the month's asset.
    const MonthChallengeAsset* asset = daily->GetMonthChallengeAsset(month);
    if (!asset) {
        Show(monthlyPrizesObj, false);
        Show(playObj, false);
        Show(dlcObj, true);
        UpdateDownload();
        return;
    }
    Show(monthlyPrizesObj, true);
    Show(playObj, true);
    Show(dlcObj, false);
    Show(dlcReconnectBtObj, false);
    // The asset is here, so a progress loop that is still running has no more use. The exchange
    // zeroes the id in the same step, which keeps a later redraw from stopping the same coroutine
    // twice.
    if (ieDLCUpdating) StopCoroutine(std::exchange(ieDLCUpdating, 0));

    if (engine::ui::Slider* slider = monthlyPrizesSlider.Get()) {
        // An earlier fill animation would go on writing its old target into the slider, so it is
        // ended before the range and value change.
        gameObject().world().tweens().Kill(slider);
        slider->SetRange(0, static_cast<float>(days));
        const float target = static_cast<float>(daily->CurrentMonthWinsCount());
        // The bar animates only upwards. Going from a month with 12 wins to one with 5 sets 5 at
        // once, while going from 5 to 12 fills over a quarter of a second.
        if (slider->value() > target) {
            slider->SetValueWithoutNotify(target);
        } else {
            engine::Tweens::To([slider] { return slider->value(); },
                               [slider](float v) { slider->SetValueWithoutNotify(v); }, target,
                               kSliderSeconds)
                ->SetUpdate(true)
                .SetTarget(slider);
        }
    }
    // A prize needs both its entry in the list and one of the five trophies.
    const size_t prizes = std::min<size_t>(asset->monthlyPrizeInfos.size(), MonthData::kTrophyCount);
    // Markers past the usable prizes get null, so none keeps a prize from another month. With
    // three entries in the asset, markers 0 to 2 receive one and markers 3 and 4 receive null.
    for (size_t i = 0; i < uiMonthlyPrizeScrs.size(); ++i)
        if (UiMonthlyPrizeScr* marker = uiMonthlyPrizeScrs[i].Get())
            marker->UiUpdate(i < prizes ? &asset->monthlyPrizeInfos[i] : nullptr);

    UpdatePlayLabel();
    // RequireAds does not look at availability, so that is tested here as well; the tag shows for
    // a day that cannot be played yet, too.
    const bool needsAd = !daily->IsChallengeAvailable(daily->SelectedDateTime()) || RequireAds();
    if (engine::GameObject* tag = playAdObj.Get()) {
        // The old state is read before SetActive overwrites it. The tag bumps only when it goes
        // from hidden to shown, not on each redraw.
        const bool wasShown = tag->activeSelf();
        tag->SetActive(needsAd);
        if (needsAd && !wasShown) Punch(tag, 0.1f, 0.2f);
    }
}

void UiDailyChallengePanel::UpdatePlayLabel() {
    DailyChallengeManager* daily = Daily();
    if (auto* t = playTMP.Get(); t && daily) t->text = play_SE + MonthDayText(daily->SelectedDateTime());
}

// True only with a manager, a handle and an unfinished operation. Callers lean on this: after a
// true result they dereference Daily() and the handle without further tests.
bool UiDailyChallengePanel::DownloadRunning() const {
    DailyChallengeManager* daily = Daily();
    // The conditional yields a temporary, and binding it to a const reference keeps it alive until
    // the end of the method.
    const auto& handle = daily ? daily->AsyncOperationHandle() : nullptr;
    return handle && !handle->IsDone();
}

// Not simply the opposite of running: a missing handle, a finished operation without success, and
// a success that brought no asset for the current month all count as failed. A missing manager
// gives false here and in DownloadRunning.
bool UiDailyChallengePanel::DownloadFailed() const {
    DailyChallengeManager* daily = Daily();
    if (!daily || DownloadRunning()) return false;
    const auto& handle = daily->AsyncOperationHandle();
    return !handle || handle->Status() != engine::ContentStatus::Succeeded ||
           !daily->GetMonthChallengeAsset(daily->CurrentMonthDateTime());
}

// Takes a fraction from 0 to 1, not a percentage: 0.425 moves the bar to 0.425 and prints "42.5%".
void UiDailyChallengePanel::ShowDownloadProgress(float fraction) {
    if (auto* s = dlcProgressSlider.Get()) s->SetValueWithoutNotify(fraction);
    char text[16];
    std::snprintf(text, sizeof text, "%.1f%%", static_cast<double>(fraction) * 100.0);
    if (auto* t = dlcProgressTMP.Get()) t->text = text;
}

// Called by UiUpdatePuzzles when the month's asset is missing. It either shows progress and starts
// the loop that follows it, or shows the failed state with the reconnect button.
void UiDailyChallengePanel::UpdateDownload() {
    DailyChallengeManager* daily = Daily();
    if (DownloadRunning()) {
        if (auto* t = dlcContentTMP.Get()) t->text = dlcContent_Please_SE;
        ShowDownloadProgress(daily->AsyncOperationHandle()->PercentComplete());
        Show(dlcReconnectBtObj, false);
        // Redraws during a download come through here again, for example when another day is
        // picked. The old loop is stopped before a new one starts, so a single loop drives the
        // bar.
        if (ieDLCUpdating) StopCoroutine(std::exchange(ieDLCUpdating, 0));
        ieDLCUpdating = StartCoroutine(IEDLCUpdating());
        return;
    }
    if (auto* t = dlcContentTMP.Get()) t->text = dlcContent_Make_SE;
    if (auto* s = dlcProgressSlider.Get()) s->SetValueWithoutNotify(0);
    if (auto* t = dlcProgressTMP.Get()) t->text = dlcProgress_Failed_SE;
    Show(dlcReconnectBtObj, true);
}

// Polls once a frame instead of waiting for a callback. The running test comes first on each turn
// because it is what makes the handle access below it valid.
engine::Task<void> UiDailyChallengePanel::IEDLCUpdating() {
    while (true) {
        if (!DownloadRunning()) {
            // The id is cleared before the redraw because UiUpdatePuzzles stops any coroutine
            // whose id is still set, and that would be this one, in the middle of its own call.
            ieDLCUpdating = 0;
            UiUpdatePuzzles();
            co_return;
        }
        ShowDownloadProgress(Daily()->AsyncOperationHandle()->PercentComplete());
        co_await engine::NextFrame();
    }
}

// Does nothing while a download runs or after one has delivered the month, so repeated taps do not
// start further loads. The redraw comes after LoadAssets so that it sees the new handle and can
// start the progress loop.
void UiDailyChallengePanel::OnClick_ReconnectBt() {
    DailyChallengeManager* daily = Daily();
    if (!daily || !DownloadFailed()) return;
    daily->LoadAssets();
    UiUpdatePuzzles();
}

// The whole tab is redrawn, since the selection affects the play label and the ad tag as well as
// the cells.
void UiDailyChallengePanel::OnClick_PuzzleDayBt(DateTime dateTime) {
    if (!Free()) return;
    if (DailyChallengeManager* daily = Daily()) daily->SetSelectedDateTime(dateTime);
    UiUpdatePuzzles();
}

void UiDailyChallengePanel::OnClick_PuzzlePrevMonthBt() {
    StepMonth(-1);
}

void UiDailyChallengePanel::OnClick_PuzzleNextMonthBt() {
    StepMonth(1);
}

void UiDailyChallengePanel::StepMonth(int months) {
    if (!Free()) return;
    DailyChallengeManager* daily = Daily();
    if (!daily) return;
    const DateTime month = DailyChallengeManager::AddMonths(daily->CurrentMonthDateTime(), months);
    // Tested before GetMonthData, so a refused step leaves the shown month as it was.
    if (!daily->IsChallengeAvailable(month)) {
        ShowToast(kMonthUnavailableToast);
        return;
    }
    daily->GetMonthData(month);
    UiUpdatePuzzles();
}

// Decides whether the selected day costs an ad; the first matching rule wins. Today and days
// already won are free. Otherwise the stored setting picks the test: at 1, a day with at least one
// ad on its record is free; at 0, the default, a day with status Open is free. A past day with no
// record needs an ad under either setting, as does a missing manager.
bool UiDailyChallengePanel::RequireAds() const {
    DailyChallengeManager* daily = Daily();
    if (!daily) return true;
    const DateTime selected = daily->SelectedDateTime();
    // Date() drops the time of day, so the two values are compared as calendar days in local time.
    if (selected.Date() == CheckRealTime::GetDateTime_Local().Date()) return false;
    const DayData* day = daily->GetDayData(selected);
    if (day && day->dayStatus == DayStatus::Success) return false;
    const int allow = engine::PlayerPrefs::GetInt(kAllowAdsPrevDaysKey, 0);
    if (allow == 1 && day && day->adsCount > 0) return false;
    if (allow == 0 && day && day->dayStatus == DayStatus::Open) return false;
    return true;
}

// Both checks come before the ad, so nobody watches one for a day that has no level to start.
void UiDailyChallengePanel::OnClick_PlayBt() {
    DailyChallengeManager* daily = Daily();
    const DateTime selected = daily ? daily->SelectedDateTime() : DateTime();
    if (!daily || !daily->IsChallengeAvailable(selected) || !daily->GetDailyChallengeLevelAsset(selected)) {
        ShowToast(kLevelUnavailableToast);
        return;
    }
    if (!RequireAds()) {
        Replay(selected);
        return;
    }
    // The reward callback may run after the panel has been destroyed, so it holds a checked
    // reference rather than a bare this. The day is captured by value, and the level that starts
    // is the one chosen when play was pressed.
    engine::Ref<UiDailyChallengePanel> self(this);
    AdsManager::Instance()->ShowRewardedAd(
        [self, selected] {
            if (self) self->OnAdsRewarded_Replay(selected);
        },
        AdsID::DailyChallenge_Replay);
}

void UiDailyChallengePanel::OnAdsRewarded_Replay(DateTime dateTime) {
    Replay(dateTime);
    if (DailyChallengeManager* daily = Daily()) daily->IncreaseAdsCount(dateTime);
}

// Looks the level up again instead of taking it from the caller, because an ad may have run
// between the check in OnClick_PlayBt and this call.
void UiDailyChallengePanel::Replay(DateTime dateTime) {
    DailyChallengeManager* daily = Daily();
    MainManager* main = MainManager::Instance();
    if (!daily || !main) return;
    std::optional<std::string> level = daily->GetDailyChallengeLevelAsset(dateTime);
    if (!level) {
        ShowToast(kLevelUnavailableToast);
        return;
    }
    main->CreateDailyChallengeLevelAtPlay(*level, DailyChallengeManager::ToDate(dateTime));
}

// Grants a prize at most once. The index must fit the trophy limit, the asset's prize list and the
// month's record, whose lengths are independent; then the wins must reach winRequest and the
// trophy must still be unclaimed. A tap that misses any of these is ignored without a message.
void UiDailyChallengePanel::OnClick_MonthlyPrizeBt(int index) {
    DailyChallengeManager* daily = Daily();
    MonthData* month = daily ? daily->CurrentMonthData() : nullptr;
    const MonthChallengeAsset* asset =
        daily ? daily->GetMonthChallengeAsset(daily->CurrentMonthDateTime()) : nullptr;
    if (!month || !asset || index < 0 || index >= MonthData::kTrophyCount ||
        static_cast<size_t>(index) >= asset->monthlyPrizeInfos.size() ||
        static_cast<size_t>(index) >= month->cupDatas.size())
        return;
    const MonthlyPrizeInfo& prize = asset->monthlyPrizeInfos[static_cast<size_t>(index)];
    if (daily->CurrentMonthWinsCount() < prize.winRequest ||
        month->cupDatas[static_cast<size_t>(index)].isRewarded)
        return;
    // The prize goes into the player record first; marking the trophy then saves both.
    const std::vector<RewardedInfo>& rewards = prize.rewardPackageInfo.rewardedInfos;
    if (!rewards.empty()) RewardedManager::Rewarded(rewards);
    // Runs for a prize with no rewards as well, so its trophy is still marked; only the grant and
    // the popup are skipped.
    daily->RewardTrophie(index);
    if (!rewards.empty()) {
        UiManager* ui = GetUiManager();
        auto* popup = ui ? ui->GetPanel<UiPopupDailyChallangeRewardedPanel>() : nullptr;
        if (popup) {
            popup->Setup(prize.iconEnableSpr, rewards);
            ui->OpenPanel(popup);
        }
    }
    UiUpdatePuzzles();
}

void UiDailyChallengePanel::OnClick_TrophieBt(int) {}

// --- trophies

void UiDailyChallengePanel::UiUpdateTrophies() {
    ShowTab(DailyChallengePanelType::Tropies);
    for (auto& row : uiTrophyMonthScrs)
        if (auto* r = row.Get()) r->Active(false);
    DailyChallengeManager* daily = Daily();
    engine::GameObject* parent = uiTrophyMonthScrsParent.Get();
    if (!daily || !parent) return;
    size_t shown = 0;
    DateTime month = daily->GetMonthDateTime(CheckRealTime::GetDateTime_Local());
    // Back to the first month, and never further than the fixed limit.
    for (int steps = 0; steps < DailyChallengeManager::kMaxMonths && daily->IsChallengeAvailable(month);
         ++steps, month = DailyChallengeManager::AddMonths(month, -1)) {
        // The pool grows by one at a time, exactly when the next free slot lies past its end, so
        // the index below stays in range.
        if (shown == uiTrophyMonthScrs.size()) {
            UiTrophyMonthScr* made = uiTrophyMonthScrPrf ? uiTrophyMonthScrPrf(parent) : nullptr;
            if (!made) return;
            made->Init();
            uiTrophyMonthScrs.emplace_back(made);
        }
        UiTrophyMonthScr* row = uiTrophyMonthScrs[shown].Get();
        const MonthChallengeAsset* asset = daily->GetMonthChallengeAsset(month);
        // This record belongs to the loop step and is destroyed when the step ends, so a row has
        // to take what it needs from it during Setup.
        std::unique_ptr<MonthData> record = asset ? daily->GetMonthDataTmp(month) : nullptr;
        // A month without content is passed over without raising shown, so the next month uses the
        // same row and the list has no gap. The step count still rises, so skipped months count
        // towards the limit.
        if (!row || !asset || !record) continue;
        row->Setup(*asset, *record, month);
        // Rows hang down from the top of the content: the first three sit at 0, -204 and -408, and
        // the content height set after the loop is then 612.
        if (auto* rect = engine::ui::RectTransform::Of(row->gameObject()))
            rect->SetAnchoredPosition({0, -kRowHeight * static_cast<float>(shown)});
        ++shown;
    }
    if (auto* rect = engine::ui::RectTransform::Of(*parent))
        rect->sizeDelta = {rect->sizeDelta.x, kRowHeight * static_cast<float>(shown)};
}

// --- toasts and localised texts

void UiDailyChallengePanel::ShowToast(const std::string& key) {
    TShowToast(key).Detach();
}

// The key is taken by value because the task is detached and may resume after the caller's string
// is gone. The method is static and asks for MainManager only after the wait, so it does not
// depend on the panel still existing.
engine::Task<void> UiDailyChallengePanel::TShowToast(std::string key) {
    engine::Task<std::string> lookup = UiLocal::TGet(key);
    std::string text = co_await lookup;
    MainManager* main = MainManager::Instance();
    if (auto* toast = main ? main->UiOtherQuickNotification() : nullptr) toast->Setup(text);
}

// Like the other text handlers, it stores the string first, so later redraws use the new language,
// and touches the label only if the state that shows this text is the current one.
void UiDailyChallengePanel::OnStringUpdate_dlcContent_Make_LSE(const std::string& value) {
    dlcContent_Make_SE = value;
    if (!DownloadRunning())
        if (auto* t = dlcContentTMP.Get()) t->text = value;
}

void UiDailyChallengePanel::OnStringUpdate_dlcContent_Please_LSE(const std::string& value) {
    dlcContent_Please_SE = value;
    if (DownloadRunning())
        if (auto* t = dlcContentTMP.Get()) t->text = value;
}

void UiDailyChallengePanel::OnStringUpdate_dlcProgress_Success_LSE(const std::string& value) {
    dlcProgress_Success_SE = value;
    if (!DownloadRunning() && !DownloadFailed())
        if (auto* t = dlcProgressTMP.Get()) t->text = value;
}

void UiDailyChallengePanel::OnStringUpdate_dlcProgress_Failed_LSE(const std::string& value) {
    dlcProgress_Failed_SE = value;
    if (DownloadFailed())
        if (auto* t = dlcProgressTMP.Get()) t->text = value;
}

void UiDailyChallengePanel::OnStringUpdate_play_LSE(const std::string& value) {
    // The space belongs to the stored value because UpdatePlayLabel joins it straight to the date,
    // giving "Play Mar 05".
    play_SE = value + " ";
    UpdatePlayLabel();
}

// --- layout

namespace {
constexpr int kColumns = 7;
// Five rows of seven. A month that would need a sixth row wraps into the first cells through
// DayOfCell.
constexpr int kCells = 35;
constexpr float kCellPitch = 90;
constexpr const char* kWeekdays[kColumns] = {"S", "M", "T", "W", "T", "F", "S"};

void BuildDayCells(engine::GameObject* grid, UiDailyChallengePanel* panel) {
    for (int i = 0; i < kCells; ++i) {
        auto* button = UiKit::Button(grid, "Day " + std::to_string(i), "panel_inner");
        // Column 3 is the centre, so x runs from -270 to 270. Cell 9 is column 2 of row 1, which
        // gives x -90 and y -135.
        const float x = (static_cast<float>(i % kColumns) - 3) * kCellPitch;
        const float y = -45 - static_cast<float>(i / kColumns) * kCellPitch;
        UiKit::Place(&button->gameObject(), {0.5f, 1}, {84, 84}, {x, y});
        auto* cell = button->gameObject().AddComponent<UiDayInMonthScr>();
        auto* marker = UiKit::Image(&button->gameObject(), "Icon", "button_round_orange");
        UiKit::Stretch(&marker->gameObject(), 6, 6, 6, 6);
        // The marker and the tick lie over the button, so they are kept out of hit testing and the
        // tap reaches the button.
        marker->raycastTarget = false;
        marker->gameObject().SetActive(false);
        auto* day = UiKit::Label(&button->gameObject(), "Day", "", 34, UiKit::kInk, true);
        UiKit::Stretch(&day->gameObject(), 2, 2, 2, 6);
        auto* tick = UiKit::Icon(&button->gameObject(), "Tick", "icon_check", {40, 40}, {1, 0}, {-12, 12});
        tick->raycastTarget = false;
        tick->gameObject().SetActive(false);
        cell->dayTMP = day;
        cell->iconImg = marker;
        cell->tickIconObj = &tick->gameObject();
        cell->panel = panel;
        button->onClick.AddListener([cell] { cell->OnClick_Bt(); });
    }
}

void BuildPrizeMarkers(engine::GameObject* parent, UiDailyChallengePanel* panel) {
    for (int i = 0; i < MonthData::kTrophyCount; ++i) {
        auto* button = UiKit::Button(parent, "Prize " + std::to_string(i + 1), "");
        UiKit::Place(&button->gameObject(), {0, 0.5f}, {130, 230}, {0, 0});
        // The button's own image stays but turns fully transparent, so only the icon, the note and
        // the text are seen.
        if (auto* look = button->gameObject().GetComponent<engine::ui::Image>()) look->color.a = 0;
        auto* marker = button->gameObject().AddComponent<UiMonthlyPrizeScr>();
        auto* icon =
            UiKit::Icon(&button->gameObject(), "Icon", "icon_lock", {128, 128}, {0.5f, 0.5f}, {0, 62});
        icon->transform().SetLocalScale({0.7f, 0.7f, 1});
        icon->raycastTarget = false;
        auto* note = UiKit::Image(&icon->gameObject(), "RedNote", "button_round_red");
        UiKit::Place(&note->gameObject(), {1, 1}, {40, 40}, {-14, -14});
        note->raycastTarget = false;
        auto* request = UiKit::Label(&button->gameObject(), "Request", "", 26, UiKit::kInk, true);
        UiKit::Place(&request->gameObject(), {0.5f, 0.5f}, {130, 70}, {0, -70});
        marker->iconImg = icon;
        marker->requestTMP = request;
        marker->redNoteObj = &note->gameObject();
        marker->panel = panel;
        button->onClick.AddListener([marker] { marker->OnClick_Bt(); });
    }
}
}  // namespace

// Creates the tree, then copies the finished widgets into the panel's references, and binds the
// localised texts last, so that a text callback finds its label already set. The panel is a
// component of the returned tree, and the click handlers on the child buttons hold it as a plain
// pointer.
UiDailyChallengePanel* UiDailyChallengePanel::Build(engine::GameObject* parent) {
    auto* node = UiKit::Node(parent, "UiDailyChallengePanel");
    auto* panel = node->AddComponent<UiDailyChallengePanel>();
    UiPanelAnimations::Attach(*node, UiPanelAnimations::Menu());
    panel->uiDay_EnableColor = UiKit::kInk;
    panel->uiDay_DisableColor = UiKit::kInkSoft.WithAlpha(0.45f);
    panel->uiDay_SelectedColor = UiKit::kWhite;
    panel->uiDay_CompletedColor = engine::Color::FromRGBA8(20, 110, 40);
    panel->uiDay_SelectedSpr = UiKit::Sprite("button_round_orange");
    panel->uiDay_CompletedSpr = UiKit::Sprite("button_round_green");

    auto* window = UiKit::Image(node, "Window", "panel");
    UiKit::Stretch(&window->gameObject(), 18, 18, 236, 28);
    auto* back = UiKit::IconButton(node, "BackBt", "button_round_blue", "glyph_arrow_left");
    UiKit::Place(&back->gameObject(), {0, 1}, {96, 96}, {66, -70});
    back->onClick.AddListener([panel] { panel->OnClick_BackBt(); });
    auto* heading = UiKit::Title(node, "Heading", "Daily Challenge", 46);
    UiKit::Place(&heading->gameObject(), {0.5f, 1}, {520, 90}, {30, -70});

    auto* puzzlesBt = UiKit::TextButton(node, "PuzzlesBt", "button_orange", "Calendar", 36);
    UiKit::Place(&puzzlesBt->gameObject(), {0.5f, 1}, {300, 96}, {-160, -176});
    puzzlesBt->onClick.AddListener([panel] { panel->OnClick_PuzzlesBt(); });
    auto* trophiesBt = UiKit::TextButton(node, "TrophiesBt", "button_purple", "Trophies", 36);
    UiKit::Place(&trophiesBt->gameObject(), {0.5f, 1}, {300, 96}, {160, -176});
    trophiesBt->onClick.AddListener([panel] { panel->OnClick_TropiesBt(); });

    // calendar tab
    auto* puzzles = UiKit::Node(&window->gameObject(), "PuzzlesPanel");
    auto* error =
        UiKit::Label(puzzles, "DataError", "The daily challenge is not open yet.\nPlease come back later!",
                     34, UiKit::kInk, true);
    UiKit::Place(&error->gameObject(), {0.5f, 0.5f}, {600, 200}, {0, 0});
    auto* challenge = UiKit::Node(puzzles, "Challenge");

    auto* prev = UiKit::IconButton(challenge, "PrevMonthBt", "button_round_blue", "glyph_arrow_left");
    UiKit::Place(&prev->gameObject(), {0.5f, 1}, {84, 84}, {-270, -64});
    prev->onClick.AddListener([panel] { panel->OnClick_PuzzlePrevMonthBt(); });
    auto* next = UiKit::IconButton(challenge, "NextMonthBt", "button_round_blue", "glyph_arrow_right");
    UiKit::Place(&next->gameObject(), {0.5f, 1}, {84, 84}, {270, -64});
    next->onClick.AddListener([panel] { panel->OnClick_PuzzleNextMonthBt(); });
    auto* title = UiKit::Label(challenge, "Title", "", 44, UiKit::kInk, true);
    UiKit::Place(&title->gameObject(), {0.5f, 1}, {400, 70}, {0, -64});
    for (int c = 0; c < kColumns; ++c) {
        auto* weekday = UiKit::Label(challenge, std::string("Weekday ") + std::to_string(c), kWeekdays[c], 26,
                                     UiKit::kInkSoft, true);
        // Uses the same column formula as the day cells, so the letters stand above their columns;
        // a change to one has to be made to both.
        UiKit::Place(&weekday->gameObject(), {0.5f, 1}, {80, 40},
                     {(static_cast<float>(c) - 3) * kCellPitch, -136});
    }
    auto* grid = UiKit::Node(challenge, "Days");
    UiKit::Place(grid, {0.5f, 1}, {640, 460}, {0, -160}, {0.5f, 1});
    BuildDayCells(grid, panel);

    auto* prizes = UiKit::Node(challenge, "MonthlyPrizes");
    UiKit::Place(prizes, {0.5f, 0}, {kSliderWidth, 230}, {0, 318});
    prizes->transform().SetLocalScale({0.76f, 0.76f, 1});
    // The range given here is provisional: UiUpdatePuzzles sets it to the number of days in the
    // shown month.
    auto* slider = UiScreenKit::ProgressBar(prizes, "WinsSlider", 31, 0);
    UiKit::Place(&slider->gameObject(), {0.5f, 0.5f}, {kSliderWidth, 44}, {0, 0});
    auto* markers = UiKit::Node(prizes, "Markers");
    BuildPrizeMarkers(markers, panel);

    auto* play = UiKit::TextButton(challenge, "PlayBt", "button_green", "Play", 50);
    // Clear of the banner strip along the bottom of the screen.
    UiKit::Place(&play->gameObject(), {0.5f, 0}, {440, 120}, {0, 170});
    play->onClick.AddListener([panel] { panel->OnClick_PlayBt(); });
    auto* adTag = UiKit::Icon(&play->gameObject(), "Ad", "icon_ad_badge", {64, 64}, {1, 1}, {-10, -10});
    adTag->raycastTarget = false;

    auto* dlc = UiKit::Node(challenge, "Download");
    auto* dlcText = UiKit::Label(dlc, "Content", "", 30, UiKit::kInk, false);
    UiKit::Place(&dlcText->gameObject(), {0.5f, 0}, {600, 120}, {0, 390});
    auto* dlcBar = UiScreenKit::ProgressBar(dlc, "Progress", 1, 0);
    UiKit::Place(&dlcBar->gameObject(), {0.5f, 0}, {520, 48}, {0, 300});
    auto* dlcPercent = UiKit::Title(&dlcBar->gameObject(), "Percent", "", 28);
    UiKit::Stretch(&dlcPercent->gameObject(), 0, 0, 0, 4);
    auto* reconnect = UiKit::TextButton(dlc, "ReconnectBt", "button_blue", "Reconnect", 40);
    UiKit::Place(&reconnect->gameObject(), {0.5f, 0}, {360, 110}, {0, 170});
    reconnect->onClick.AddListener([panel] { panel->OnClick_ReconnectBt(); });

    // trophies tab
    auto* trophies = UiKit::Node(&window->gameObject(), "TrophiesPanel");
    auto* viewport = UiKit::Node(trophies, "Viewport");
    UiKit::Stretch(viewport, 20, 20, 30, 30);
    viewport->AddComponent<engine::ui::RectMask2D>();
    auto* rows = UiKit::Node(viewport, "Rows");
    // Starts with no height and is pinned by its top edge, so the height set by UiUpdateTrophies
    // extends the list downwards.
    UiKit::Place(rows, {0.5f, 1}, {640, 0}, {0, 0}, {0.5f, 1});
    auto* scroll = viewport->AddComponent<engine::ui::ScrollRect>();
    scroll->content = UiKit::Rect(rows);
    scroll->horizontal = false;
    scroll->movementType = engine::ui::ScrollRect::MovementType::Clamped;
    // Matches the panel's initial type, Puzzles, until ShowTab first sets both tabs.
    trophies->SetActive(false);

    panel->puzzlesBt = puzzlesBt;
    panel->trophiesBt = trophiesBt;
    panel->puzzlesPanel = puzzles;
    panel->trophiesPanel = trophies;
    panel->titleTMP = title;
    panel->dataErrorObj = &error->gameObject();
    panel->challengeObj = challenge;
    panel->monthlyPrizesObj = prizes;
    panel->monthlyPrizesSlider = slider;
    panel->monthlyPrizesParent = markers;
    panel->dayInMonthParent = grid;
    panel->playObj = &play->gameObject();
    panel->playTMP = play->gameObject().GetComponentInChildren<engine::ui::Text>(true);
    panel->playAdObj = &adTag->gameObject();
    panel->dlcObj = dlc;
    panel->dlcContentTMP = dlcText;
    panel->dlcProgressSlider = dlcBar;
    panel->dlcProgressTMP = dlcPercent;
    panel->dlcReconnectBtObj = &reconnect->gameObject();
    panel->uiTrophyMonthScrsParent = rows;

    UiLocal::Bind(node, panel->dlcContent_Make_SE,
                  [panel](const std::string& v) { panel->OnStringUpdate_dlcContent_Make_LSE(v); });
    UiLocal::Bind(node, panel->dlcContent_Please_SE,
                  [panel](const std::string& v) { panel->OnStringUpdate_dlcContent_Please_LSE(v); });
    UiLocal::Bind(node, panel->dlcProgress_Success_SE,
                  [panel](const std::string& v) { panel->OnStringUpdate_dlcProgress_Success_LSE(v); });
    UiLocal::Bind(node, panel->dlcProgress_Failed_SE,
                  [panel](const std::string& v) { panel->OnStringUpdate_dlcProgress_Failed_LSE(v); });
    // The bare word is passed because play_SE already ends in a space; the handler adds that space
    // again to each new value.
    UiLocal::Bind(node, "Play", [panel](const std::string& v) { panel->OnStringUpdate_play_LSE(v); });
    return panel;
}

}  // namespace GameFlows::Main::UI::DailyChallenge
