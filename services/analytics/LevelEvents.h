/*
 * Builds the analytics record for a level's start, revive, break or end from a LevelReport. Each
 * builder begins with Base, which fills the fields common to all four, then sets the action and
 * what else that moment reports. Fields left untouched stay empty or NONE. Nothing is sent or
 * stored here; the record is returned by value.
 */
#pragma once

#include "services/analytics/AnalyticsText.h"
#include "services/analytics/Feature_DAILY_CHALLENGE_STATUS.h"
#include "services/analytics/Feature_LEVEL_STATUS.h"
#include "services/analytics/LevelReport.h"

namespace Analytics {

// The "level_status" and "daily_challenge_status" records of the four moments of a level, each
// with just the fields that moment reports. R is Feature_LEVEL_STATUS or
// Feature_DAILY_CHALLENGE_STATUS (the daily record also carries the level mode).
class LevelEvents {
  public:
    template <class R>
    static R Start(const LevelReport& report) {
        R r = Base<R>(report);
        r.action_type = R::ACTION_TYPE::_start;
        return r;
    }
    template <class R>
    static R Revive(const LevelReport& report) {
        R r = Base<R>(report);
        r.action_type = R::ACTION_TYPE::_action;
        r.action_name = R::ACTION_NAME::_revive;
        r.duration_time_play = AnalyticsText::Of(report.durationSeconds);
        // Anything other than running out of time counts as _full, so lostOnTime must be set
        // before this call.
        r.revive_reason = report.lostOnTime ? R::REVIVE_REASON::_time : R::REVIVE_REASON::_full;
        r.revive_type = report.revivedWithCoins ? R::REVIVE_TYPE::_coin : R::REVIVE_TYPE::_ads;
        return r;
    }
    template <class R>
    static R Break(const LevelReport& report) {
        // Unlike Revive and End, this leaves duration_time_play empty even if the report has a
        // duration.
        R r = Base<R>(report);
        r.action_type = R::ACTION_TYPE::_action;
        r.action_name = R::ACTION_NAME::_break;
        return r;
    }
    template <class R>
    static R End(const LevelReport& report) {
        R r = Base<R>(report);
        r.action_type = R::ACTION_TYPE::_end;
        r.duration_time_play = AnalyticsText::Of(report.durationSeconds);
        r.result = report.win ? R::RESULT::_win : R::RESULT::_lose;
        // A win keeps lose_reason at NONE. A loss on time after 12.5 seconds gives "12.5", _lose
        // and _time.
        if (!report.win) r.lose_reason = report.lostOnTime ? R::LOSE_REASON::_time : R::LOSE_REASON::_full;
        // An unused booster is reported as "0", which is not an empty text.
        r.item_undo = AnalyticsText::Of(report.undoUsed);
        r.item_hint = AnalyticsText::Of(report.hintUsed);
        r.item_shuffle = AnalyticsText::Of(report.shuffleUsed);
        return r;
    }

  private:
    template <class R>
    static R Base(const LevelReport& report) {
        R r;
        r.level = report.level;
        // The test depends on R, so a record without level_mode skips the assignment instead of
        // failing to compile.
        if constexpr (requires { r.level_mode; }) r.level_mode = report.levelMode;
        r.number_time_play = AnalyticsText::Of(report.playCount);
        return r;
    }
};

}  // namespace Analytics
