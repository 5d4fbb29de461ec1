/*
 * Maps a hard_currency record to its wire names and texts. Direction and currency are enumerations
 * named by the arrays below; the two counts are already text in the record and pass through
 * unchanged.
 */
#include "services/analytics/Feature_HARD_CURRENCY.h"

namespace Analytics {
namespace {
using R = Feature_HARD_CURRENCY;
constexpr const char* kEventName[] = {"hard_currency"};
constexpr const char* kActionName[] = {"NONE", "_in", "_out"};
// Indexed by STATUS_CURRENCY_NAME: _star is 2 and reads "_star". A new currency needs its name
// here at the same position, or it is sent as a number.
constexpr const char* kStatusCurrencyName[] = {"NONE", "_coin", "_star"};
}  // namespace

const PropertyList<R>& R::Properties() {
    static const PropertyList<R> list = {
        {"eventName", [](const R& r) { return EnumText(r.eventName, kEventName); }},
        {"action_name", [](const R& r) { return EnumText(r.action_name, kActionName); }},
        {"status_currency_position", [](const R& r) { return r.status_currency_position; }},
        {"status_currency_descriptsion", [](const R& r) { return r.status_currency_descriptsion; }},
        {"status_currency_name",
         [](const R& r) { return EnumText(r.status_currency_name, kStatusCurrencyName); }},
        {"status_previous_count", [](const R& r) { return r.status_previous_count; }},
        {"status_current_count", [](const R& r) { return r.status_current_count; }},
    };
    return list;
}

}  // namespace Analytics
