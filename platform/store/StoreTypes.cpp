/*
 * Translates failure reasons to and from their names. Purchase reasons use one table for both
 * directions, so a name that ReasonName writes for a listed reason is read back by ReasonNamed as
 * the same reason.
 */
#include "platform/store/StoreTypes.h"

#include <array>
#include <utility>

namespace platform::store {
namespace {
using R = PurchaseFailureReason;
// Keep the size equal to the number of rows: more rows don't compile, and fewer leave null names
// for ReasonNamed to compare against.
constexpr std::array<std::pair<R, const char*>, 8> kNames = {{
    {R::PurchasingUnavailable, "PurchasingUnavailable"},
    {R::ExistingPurchasePending, "ExistingPurchasePending"},
    {R::ProductUnavailable, "ProductUnavailable"},
    {R::SignatureInvalid, "SignatureInvalid"},
    {R::UserCancelled, "UserCancelled"},
    {R::PaymentDeclined, "PaymentDeclined"},
    {R::DuplicateTransaction, "DuplicateTransaction"},
    {R::Unknown, "Unknown"},
}};
}  // namespace

const char* ReasonName(PurchaseFailureReason reason) {
    for (const auto& [r, name] : kNames)
        if (r == reason) return name;
    return "Unknown";
}

// The match is exact and case-sensitive. "Unknown" is a valid name and gives a value; unlisted
// text gives nothing.
std::optional<PurchaseFailureReason> ReasonNamed(const std::string& name) {
    for (const auto& [r, n] : kNames)
        if (name == n) return r;
    return std::nullopt;
}

const char* ReasonName(InitializationFailureReason reason) {
    switch (reason) {
        case InitializationFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case InitializationFailureReason::NoProductsAvailable:
            return "NoProductsAvailable";
        case InitializationFailureReason::AppNotKnown:
            break;
    }
    // Also reached by a value outside the enumeration.
    return "AppNotKnown";
}

}  // namespace platform::store
