/*
 * Maps an item_status record to its wire names and texts, with the item and the direction read
 * from name arrays and the counts passed through as text.
 */
#include "services/analytics/Feature_ITEM_STATUS.h"

namespace Analytics {
namespace {
using R = Feature_ITEM_STATUS;
constexpr const char* kEventName[] = {"item_status"};
constexpr const char* kActionName[] = {"NONE", "_in", "_out"};
// Must match STATUS_ITEM_NAME value for value: _hint is 1 and _undo is 2, so swapping the two
// strings would report each booster as the other.
constexpr const char* kStatusItemName[] = {"NONE", "_hint", "_undo", "_shuffle", "_addSlot"};
}  // namespace

const PropertyList<R>& R::Properties() {
    static const PropertyList<R> list = {
        {"eventName", [](const R& r) { return EnumText(r.eventName, kEventName); }},
        {"action_name", [](const R& r) { return EnumText(r.action_name, kActionName); }},
        {"status_item_position", [](const R& r) { return r.status_item_position; }},
        {"status_item_name", [](const R& r) { return EnumText(r.status_item_name, kStatusItemName); }},
        {"status_previous_count", [](const R& r) { return r.status_previous_count; }},
        {"status_current_count", [](const R& r) { return r.status_current_count; }},
    };
    return list;
}

}  // namespace Analytics
