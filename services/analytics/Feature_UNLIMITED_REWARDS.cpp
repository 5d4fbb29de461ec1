/*
 * Maps an unlimited_rewards record to its wire names and texts. Only the event name comes from an
 * array; the claim type, indexes and totals are strings that the caller has already formatted, and
 * they are returned without any check.
 */
#include "services/analytics/Feature_UNLIMITED_REWARDS.h"

namespace Analytics {
namespace {
using R = Feature_UNLIMITED_REWARDS;
constexpr const char* kEventName[] = {"unlimited_rewards"};
}  // namespace

const PropertyList<R>& R::Properties() {
    static const PropertyList<R> list = {
        {"eventName", [](const R& r) { return EnumText(r.eventName, kEventName); }},
        {"action_type", [](const R& r) { return r.action_type; }},
        {"shortRewardIndex", [](const R& r) { return r.shortRewardIndex; }},
        {"totalShortRewardsCount", [](const R& r) { return r.totalShortRewardsCount; }},
        {"longRewardIndex", [](const R& r) { return r.longRewardIndex; }},
        {"totalLongRewardsCount", [](const R& r) { return r.totalLongRewardsCount; }},
    };
    return list;
}

}  // namespace Analytics
