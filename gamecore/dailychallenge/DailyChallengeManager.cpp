/*
 * Keeps one month record in memory, loads it from its own file or creates it, and writes it back
 * after each day result, counter or trophy change. LateStart has to run first: it parses the start
 * date, which decides featureOn and the earliest month, then selects the present month and starts
 * the asset load. Month assets arrive through OnLoadAssets and are kept by month key, so a level
 * lookup finds nothing until its asset has come. GetMonthData switches months, and day changes
 * apply only to the month it left current.
 */
#include "gamecore/dailychallenge/DailyChallengeManager.h"

#include <algorithm>
#include <cstdio>
#include <exception>

#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "framework/data/DataUtilities.h"
#include "framework/networking/CheckRealTime.h"
#include "gamecore/GameCoreData.h"
#include "gamecore/GameCoreDataManager.h"

using MyManager::DateTime;
using MyManager::DataSystem::DataUtilities;

namespace {
// A function-local static is built on first use, so a check can be installed before any manager
// exists.
DailyChallengeManager::LevelCheck& LevelCheckHook() {
    static DailyChallengeManager::LevelCheck check;
    return check;
}

const char* StatusName(engine::ContentStatus status) {
    switch (status) {
        case engine::ContentStatus::Succeeded:
            return "Succeeded";
        case engine::ContentStatus::Failed:
            return "Failed";
        default:
            return "None";
    }
}

// Reads `count` digits or fewer (at least one) from text at `at`.
bool Number(std::string_view text, size_t& at, size_t most, int& out) {
    size_t start = at;
    out = 0;
    // The digit cap keeps the sum far from overflow, as callers ask for at most 4 digits. Surplus
    // digits stay unread: "2024" with a cap of 2 gives 20, and the Expect that follows then fails
    // on the next '2'.
    while (at < text.size() && at - start < most && text[at] >= '0' && text[at] <= '9')
        out = out * 10 + (text[at++] - '0');
    return at > start;
}

bool Expect(std::string_view text, size_t& at, char c) {
    if (at >= text.size() || text[at] != c) return false;
    ++at;
    return true;
}

// "HH:mm[:ss]" after `separator`, or nothing at all.
bool Time(std::string_view text, size_t& at, char separator, int& h, int& m, int& s) {
    // Zeroed first, so a date without a time means midnight.
    h = m = s = 0;
    if (at == text.size()) return true;
    if (!Expect(text, at, separator) || !Number(text, at, 2, h) || !Expect(text, at, ':') ||
        !Number(text, at, 2, m))
        return false;
    if (at < text.size() && (!Expect(text, at, ':') || !Number(text, at, 2, s))) return false;
    // Leftover text fails the parse, so "10:30:15Z" is refused.
    return at == text.size() && h < 24 && m < 60 && s < 60;
}
}  // namespace

MonthData* MonthData::Instance() {
    DailyChallengeManager* manager = DailyChallengeManager::Instance();
    return manager ? manager->CurrentMonthData() : nullptr;
}

// --- dates

DateTime DailyChallengeManager::Now() {
    return MyManager::Networking::CheckRealTime::GetDateTime_Local();
}

std::optional<DateTime> DailyChallengeManager::ParseDate(std::string_view text) {
    int year = 0, month = 0, day = 0, h = 0, m = 0, s = 0;
    size_t at = 0;
    bool ok = false;
    // A slash anywhere selects day-first order: "05/03/2024" is 5 March, and so is "2024-03-05".
    // Each && chain stops at the first part that does not fit, leaving later parts at 0.
    if (text.find('/') != std::string_view::npos) {
        ok = Number(text, at, 2, day) && Expect(text, at, '/') && Number(text, at, 2, month) &&
             Expect(text, at, '/') && Number(text, at, 4, year) && Time(text, at, ' ', h, m, s);
    } else {
        ok = Number(text, at, 4, year) && Expect(text, at, '-') && Number(text, at, 2, month) &&
             Expect(text, at, '-') && Number(text, at, 2, day) && Time(text, at, 'T', h, m, s);
    }
    // The parts have only been read as digits so far; this turns away dates such as 30/02/2024
    // before FromParts sees them.
    if (!ok || year < 1 || !DateTime::IsValidDate(year, month, day)) return std::nullopt;
    return DateTime::FromParts(year, month, day, h, m, s);
}

DateTime DailyChallengeManager::FirstOfMonth(DateTime dateTime) {
    return DateTime::FromParts(dateTime.Year(), dateTime.Month(), 1);
}

DateTime DailyChallengeManager::AddMonths(DateTime dateTime, int months) {
    // Counts months from a zero-based month number. November 2024 plus 3 is 24298 + 3 = 24301,
    // which divides back into year 2025 and remainder 1, so February.
    int index = dateTime.Year() * 12 + (dateTime.Month() - 1) + months;
    const int year = index / 12;
    const int month = index % 12 + 1;
    // Results outside years 1 to 9999 are clamped before DaysInMonth is asked, since a negative
    // index would also give a month below 1.
    if (year < 1) return DateTime();
    if (year > 9999) return DateTime(DateTime::MaxTicks).Date();
    // The day shrinks to fit the target month, so 31 January plus one month is 28 or 29 February.
    // The time of day is carried over as the remainder of the ticks.
    const int day = std::min(dateTime.Day(), DateTime::DaysInMonth(year, month));
    return DateTime::FromParts(year, month, day).AddTicks(dateTime.Ticks() % DateTime::TicksPerDay);
}

std::string DailyChallengeManager::MonthKey(DateTime dateTime) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d", dateTime.Year(), dateTime.Month());
    return buffer;
}

// This name is how a saved month is found again; with another format, records already on disk
// would no longer be loaded.
std::string DailyChallengeManager::GetFileName(DateTime dateTime) {
    char month[4];
    std::snprintf(month, sizeof month, "%02d", dateTime.Month());
    return std::string(kFilePrefix) + std::to_string(dateTime.Year()) + "-" + month;
}

DateTime DailyChallengeManager::ToDateTime(Date date) {
    if (!date.ok()) return DateTime();
    return DateTime::FromParts(static_cast<int>(date.year()),
                               static_cast<int>(static_cast<unsigned>(date.month())),
                               static_cast<int>(static_cast<unsigned>(date.day())));
}

DailyChallengeManager::Date DailyChallengeManager::ToDate(DateTime dateTime) {
    return Date{std::chrono::year{dateTime.Year()},
                std::chrono::month{static_cast<unsigned>(dateTime.Month())},
                std::chrono::day{static_cast<unsigned>(dateTime.Day())}};
}

void DailyChallengeManager::SetLevelCheck(LevelCheck check) {
    LevelCheckHook() = std::move(check);
}

// --- start-up

void DailyChallengeManager::LateAwake() {
    monthChallengeAssets.clear();
}

void DailyChallengeManager::ParseStartDate() {
    // The first month always starts on its first day; a text that does not parse switches the
    // feature off rather than opening every month back to year 1.
    std::optional<DateTime> start = ParseDate(startDateTimeStr);
    featureOn = start.has_value();
    if (start) {
        startMonthDateTime = FirstOfMonth(*start);
    } else {
        engine::Log::Warning(std::string(kLogBadStartDate) + "\"" + startDateTimeStr + "\"");
        // Comparisons against this value are skipped while featureOn is false, so the default date
        // does not act as a lower bound.
        startMonthDateTime = DateTime();
    }
}

void DailyChallengeManager::LateStart() {
    dailyChallengeData = GameCoreData::TakeSubRecord(&GameCoreData::dailyChallengeData);
    // Parsed here, not at creation: the scene builder sets the editor value after that.
    ParseStartDate();
    // Dropping the record makes GetMonthData read the file again even if the month is unchanged.
    // The start month must be known by then, as it limits which month is loaded.
    currentMonthData.reset();
    GetMonthData(Now());
    LoadAssets();
    isInitialized = true;
}

// --- months

DateTime DailyChallengeManager::GetMonthDateTime(DateTime dateTime) const {
    DateTime m = FirstOfMonth(dateTime);
    const DateTime now = Now();
    if (m > now) m = FirstOfMonth(now);
    // Applied last, so the start month wins even when it lies in the future: with a June start and
    // now in April, a request for May becomes April and then June.
    if (featureOn && m < startMonthDateTime) return startMonthDateTime;
    return m;
}

MonthData* DailyChallengeManager::GetMonthData(DateTime dateTime) {
    const DateTime m = GetMonthDateTime(dateTime);
    if (currentMonthData && currentMonthData->dateTimeTicks != m.Ticks()) {
        // Written before the switch, because LoadMonth replaces the record in memory.
        SaveMonthData();
        LoadMonth(m);
    } else if (!currentMonthData) {
        LoadMonth(m);
    }
    CountWins();
    // The selection is reset on each call, even when the month stays the same, so a day picked
    // through SetSelectedDateTime has to be set after this.
    selectedDateTime = SelectedDay();
    return currentMonthData.get();
}

void DailyChallengeManager::LoadMonth(DateTime month) {
    currentMonthDateTime = month;
    const std::string name = GetFileName(month);
    auto result = DataUtilities::LoadData<MonthData>(name);
    if (result.IsCompleted() && result.Data()) {
        currentMonthData = result.TakeData();
        Repair(*currentMonthData, month, name);
        return;
    }
    // No usable record was loaded, so a new one is built and written at once; later calls for this
    // month can then load it.
    currentMonthData = MakeMonth(month);
    SaveMonthData();
}

std::unique_ptr<MonthData> DailyChallengeManager::MakeMonth(DateTime monthDate) {
    auto month = std::make_unique<MonthData>();
    // The stamp is the record's identity: GetMonthData compares it to detect a month change, and
    // SaveMonthData builds the file name from it.
    month->dateTimeTicks = monthDate.Ticks();
    month->dayDatas.resize(static_cast<size_t>(DateTime::DaysInMonth(monthDate.Year(), monthDate.Month())));
    month->cupDatas.resize(MonthData::kTrophyCount);
    return month;
}

void DailyChallengeManager::Repair(MonthData& month, DateTime monthDate, const std::string& fileName) {
    const size_t days = static_cast<size_t>(DateTime::DaysInMonth(monthDate.Year(), monthDate.Month()));
    if (month.dayDatas.size() != days) {
        engine::Log::Warning(std::string(kLogRepaired) + fileName + " had " +
                             std::to_string(month.dayDatas.size()) + " days");
        // Entries at the front keep their results: a 28-entry list in a 31-day month gains three
        // days, and a 31-entry list in a 30-day month loses the last.
        month.dayDatas.resize(days);
    }
    for (DayData& day : month.dayDatas) {
        // The status was read from a file and may match no enumerator, so it is compared as a
        // number. The test relies on Success being the highest status; a new one placed after it
        // would be reset to Open here.
        const int status = static_cast<int>(day.dayStatus);
        if (status < 0 || status > static_cast<int>(DayStatus::Success)) {
            engine::Log::Warning(std::string(kLogRepaired) + fileName + " day status " +
                                 std::to_string(status));
            day.dayStatus = DayStatus::Open;
        }
    }
    // Collected flags survive, so a trophy can never be collected twice.
    if (month.cupDatas.size() < static_cast<size_t>(MonthData::kTrophyCount))
        month.cupDatas.resize(MonthData::kTrophyCount);
    if (month.dateTimeTicks != monthDate.Ticks()) {
        engine::Log::Warning(std::string(kLogRepaired) + fileName + " dated " +
                             DateTime(month.dateTimeTicks).ToString());
        // With a foreign stamp left in place, the next save would go to another month's file and
        // GetMonthData would reload on each call.
        month.dateTimeTicks = monthDate.Ticks();
    }
}

void DailyChallengeManager::CountWins() {
    currentMonthWinsCount = 0;
    if (!currentMonthData) return;
    for (const DayData& day : currentMonthData->dayDatas)
        currentMonthWinsCount += day.dayStatus == DayStatus::Success;
}

DateTime DailyChallengeManager::SelectedDay() const {
    const DateTime month = currentMonthDateTime;
    // Starts at the month's last day and pulls it back to today if needed. On 10 June, May gives
    // 31 May and June gives 10 June.
    DateTime day =
        DateTime::FromParts(month.Year(), month.Month(), DateTime::DaysInMonth(month.Year(), month.Month()));
    const DateTime now = Now();
    if (day > now) day = now.Date();
    // Reached when the start month is still ahead: today would precede it, so its first day is
    // selected instead.
    if (featureOn && day < startMonthDateTime) day = startMonthDateTime;
    return day;
}

// Unlike LoadMonth, this leaves the current month alone and saves nothing: a new or repaired
// record exists only in the copy handed to the caller. The date is not limited to the span between
// the start month and now.
std::unique_ptr<MonthData> DailyChallengeManager::GetMonthDataTmp(DateTime dateTime) const {
    const DateTime month = FirstOfMonth(dateTime);
    const std::string name = GetFileName(month);
    auto result = DataUtilities::LoadData<MonthData>(name);
    if (result.IsCompleted() && result.Data()) {
        std::unique_ptr<MonthData> record = result.TakeData();
        Repair(*record, month, name);
        return record;
    }
    return MakeMonth(month);
}

bool DailyChallengeManager::SaveMonthData() const {
    if (!currentMonthData) return false;
    // Named after the record's own stamp rather than currentMonthDateTime, so the data and the
    // file name cannot disagree.
    return DataUtilities::SaveData(GetFileName(DateTime(currentMonthData->dateTimeTicks)), *currentMonthData);
}

// --- days

bool DailyChallengeManager::IsChallengeAvailable(DateTime dateTime) const {
    if (!featureOn) return false;
    const DateTime now = Now();
    // Both ends are included. Now carries a time of day, so today's midnight passes and tomorrow's
    // does not.
    return now >= startMonthDateTime && dateTime >= startMonthDateTime && dateTime <= now;
}

// The pointer leads into the current record, so it must not be kept across a GetMonthData call
// that changes the month.
DayData* DailyChallengeManager::GetDayData(DateTime dateTime) const {
    if (!currentMonthData || FirstOfMonth(dateTime) != currentMonthDateTime) return nullptr;
    const size_t index = static_cast<size_t>(dateTime.Day() - 1);
    return index < currentMonthData->dayDatas.size() ? &currentMonthData->dayDatas[index] : nullptr;
}

void DailyChallengeManager::WinGame(DateTime dateTime) {
    DayData* day = GetDayData(dateTime);
    if (!day) {
        engine::Log::Warning(std::string(kLogOutsideMonth) + dateTime.ToString());
        return;
    }
    // A repeated win stops here, so winCount and the month's total are not raised again for a day
    // already won.
    if (day->dayStatus == DayStatus::Success) return;
    day->dayStatus = DayStatus::Success;
    ++day->winCount;
    // Keeps the cached total equal to what CountWins would find, without a recount.
    ++currentMonthWinsCount;
    SaveMonthData();
}

void DailyChallengeManager::LoseGame(DateTime dateTime) {
    DayData* day = GetDayData(dateTime);
    if (!day) {
        engine::Log::Warning(std::string(kLogOutsideMonth) + dateTime.ToString());
        return;
    }
    // Only an open day can turn into a failed one, so a loss after a win does not take the win
    // away. WinGame can still turn a failed day into a won one.
    if (day->dayStatus != DayStatus::Open) return;
    day->dayStatus = DayStatus::Fail;
    SaveMonthData();
}

void DailyChallengeManager::IncreasePlayCount(DateTime dateTime) {
    if (DayData* day = GetDayData(dateTime)) {
        ++day->playCount;
        SaveMonthData();
    }
}

void DailyChallengeManager::IncreaseAdsCount(DateTime dateTime) {
    if (DayData* day = GetDayData(dateTime)) {
        ++day->adsCount;
        SaveMonthData();
    }
}

void DailyChallengeManager::RewardTrophie(int index) {
    if (!currentMonthData || index < 0 || index >= MonthData::kTrophyCount ||
        static_cast<size_t>(index) >= currentMonthData->cupDatas.size()) {
        engine::Log::Warning(std::string(kLogBadTrophy) + std::to_string(index));
        return;
    }
    currentMonthData->cupDatas[static_cast<size_t>(index)].isRewarded = true;
    SaveMonthData();
    // The prize is already in the player record: it is written with the trophy, so a collected
    // trophy never stands without its prize.
    if (GameCoreDataManager* core = GameCoreDataManager::Instance()) core->SaveData();
}

// --- content

const MonthChallengeAsset* DailyChallengeManager::GetMonthChallengeAsset(DateTime dateTime) const {
    // The returned pointer stays valid while further months are added, because std::map does not
    // move its elements; the clear in LateAwake ends it.
    auto it = monthChallengeAssets.find(MonthKey(dateTime));
    return it == monthChallengeAssets.end() ? nullptr : &it->second;
}

std::optional<std::string> DailyChallengeManager::GetDailyChallengeLevelAsset(DateTime dateTime) const {
    if (!IsChallengeAvailable(dateTime)) return std::nullopt;
    const MonthChallengeAsset* asset = GetMonthChallengeAsset(dateTime);
    if (!asset) return std::nullopt;
    const size_t index = static_cast<size_t>(dateTime.Day() - 1);
    // An asset may hold fewer texts than the month has days, or an empty one; such a day has no
    // level.
    if (index >= asset->textAssets.size() || asset->textAssets[index].empty()) return std::nullopt;
    const std::string& text = asset->textAssets[index];
    // With no check installed, the text is returned as it is.
    if (const LevelCheck& check = LevelCheckHook()) {
        std::optional<std::string> refusal;
        try {
            refusal = check(text);
        } catch (const std::exception& e) {
            // A check that throws counts as a refusal, so one bad text costs its own day and the
            // exception does not reach the caller.
            refusal = e.what();
        }
        if (refusal) {
            engine::Log::Warning(std::string(kLogDayRefused) + dateTime.Date().ToString() + ": " + *refusal);
            return std::nullopt;
        }
    }
    return text;
}

void DailyChallengeManager::LoadAssets() {
    try {
        engine::Ref<DailyChallengeManager> self(this);
        handle = engine::Content::LoadAssetsAsync(kLabel, [self](const engine::ContentAsset& asset) {
            // The Ref is tested before the call, so an asset that arrives after the manager is
            // gone is dropped.
            if (self) self->OnLoadAssets(asset);
        });
        // A second LoadAssets stops the earlier watcher, so only one logs progress at a time. The
        // exchange clears the stored id, so a stopped coroutine is not stopped again if starting
        // the next one throws.
        if (watcher) StopCoroutine(std::exchange(watcher, 0));
        watcher = StartCoroutine(IEWatchLoad(handle));
    } catch (const std::exception& e) {
        engine::Log::Exception(e, kLogLoadFailed);
    }
}

// Takes the handle by value: the coroutine then shares ownership across frames and keeps watching
// its own load even if the member is given another handle.
engine::Task<void> DailyChallengeManager::IEWatchLoad(std::shared_ptr<engine::ContentHandle> watched) {
    while (watched && !watched->IsDone()) {
        engine::Log::Warning(std::string(kLog) +
                             std::to_string(static_cast<int>(watched->PercentComplete() * 100)) + "%");
        co_await engine::NextFrame();
    }
    // A null handle skips the loop as well and ends here, before the status is read.
    if (!watched) co_return;
    engine::Log::Warning(std::string(kLog) + StatusName(watched->Status()) + " " + watched->ResultText() +
                         " " + std::to_string(watched->Assets().size()));
}

void DailyChallengeManager::OnLoadAssets(const engine::ContentAsset& asset) {
    std::string why;
    std::optional<MonthChallengeAsset> month = MonthChallengeAsset::FromJson(asset.text, &why);
    // The date is parsed only when the JSON was read, so the warning below can tell a bad date
    // from the reader's own reason.
    std::optional<DateTime> date = month ? ParseDate(month->dateTimeStr) : std::nullopt;
    if (!month || !date) {
        engine::Log::Warning(std::string(kLogBadAsset) + asset.address + ": " +
                             (month ? "date \"" + month->dateTimeStr + "\" does not parse" : why));
        return;
    }
    // Only year and month count: assets dated "01/03/2024" and "2024-03-15" share the key
    // "2024-03".
    const std::string key = MonthKey(*date);
    // The first asset of a month wins.
    if (monthChallengeAssets.emplace(key, std::move(*month)).second)
        engine::Log::Warning(std::string(kLog) + key);
}
