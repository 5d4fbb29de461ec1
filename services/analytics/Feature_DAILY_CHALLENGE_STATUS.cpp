/*
 * Describes the daily_challenge_status record as an ordered table of wire names and functions that
 * read the matching field as text. LevelEvents fills such a record for one moment of a level, and
 * fields it leaves alone keep their defaults. The table itself holds no record data.
 */
#include "services/analytics/Feature_DAILY_CHALLENGE_STATUS.h"

namespace Analytics {
namespace {
using R = Feature_DAILY_CHALLENGE_STATUS;
constexpr const char* kEventName[] = {"daily_challenge_status"};
// Slot 0 is taken by "NONE" so that the real names start at 1: value 2 reads "_action".
constexpr const char* kActionType[] = {"NONE", "_start", "_action", "_end"};
constexpr const char* kActionName[] = {"NONE", "_revive", "_break"};
constexpr const char* kResult[] = {"NONE", "_win", "_lose"};
// Holds the same texts as kLoseReason but belongs to a separate field: LevelEvents::Revive sets
// revive_reason, and a lost End sets lose_reason.
constexpr const char* kReviveReason[] = {"NONE", "_time", "_full"};
constexpr const char* kReviveType[] = {"NONE", "_coin", "_ads"};
constexpr const char* kLoseReason[] = {"NONE", "_time", "_full"};
}  // namespace

const PropertyList<R>& R::Properties() {
    // The order of these rows is the order of the event's properties, so moving one changes the
    // event.
    static const PropertyList<R> list = {
        {"eventName", [](const R& r) { return EnumText(r.eventName, kEventName); }},
        {"action_type", [](const R& r) { return EnumText(r.action_type, kActionType); }},
        {"action_name", [](const R& r) { return EnumText(r.action_name, kActionName); }},
        {"level", [](const R& r) { return r.level; }},
        {"level_mode", [](const R& r) { return r.level_mode; }},
        {"number_time_play", [](const R& r) { return r.number_time_play; }},
        {"duration_time_play", [](const R& r) { return r.duration_time_play; }},
        {"result", [](const R& r) { return EnumText(r.result, kResult); }},
        {"revive_reason", [](const R& r) { return EnumText(r.revive_reason, kReviveReason); }},
        {"revive_type", [](const R& r) { return EnumText(r.revive_type, kReviveType); }},
        {"lose_reason", [](const R& r) { return EnumText(r.lose_reason, kLoseReason); }},
        {"item_undo", [](const R& r) { return r.item_undo; }},
        {"item_hint", [](const R& r) { return r.item_hint; }},
        {"item_shuffle", [](const R& r) { return r.item_shuffle; }},
    };
    return list;
}

}  // namespace Analytics
