#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/store/StoreTypes.h"

namespace platform::store {

// What a purchase nobody can see answers (no window, or a script from a test run).
struct ScriptedOutcome {
    enum class Kind { Success, Failure, Duplicate };
    Kind kind = Kind::Failure;
    PurchaseFailureReason reason = PurchaseFailureReason::UserCancelled;

    // "success", "cancel", "duplicate" or a failure reason's name.
    static bool Parse(const std::string& name, ScriptedOutcome& out);
};

// How the desktop store behaves: "data/store_local.json" in the assets, with the keys of the same
// file in the data folder taking precedence.
struct LocalStoreConfig {
    double initializeSeconds = 0.5;
    double answerSeconds = 0.3;
    // Signs the receipts; the game checks them with its own copy (a setting on both sides).
    std::string signingKey;
    // Answers of headless purchases, in order; then headlessDefault.
    std::deque<ScriptedOutcome> headlessOutcomes;
    ScriptedOutcome headlessDefault;
    // The dialog's Buy button fails with this reason instead of paying (none when empty).
    std::string dialogFailure;

    bool Apply(const std::string& jsonText);
    static LocalStoreConfig Load();

    static constexpr const char* kAssetFile = "data/store_local.json";
    static constexpr const char* kDataFile = "store_local.json";
    static constexpr const char* kUnreadable = "Local store config ignored (not a JSON object): ";
    static constexpr const char* kBadOutcome = "Local store config: unknown outcome ignored: ";
};

// The store's side of the product catalogue ("data/iap_catalog.json"): ids, kinds and texts.
struct LocalStoreCatalog {
    std::vector<ProductDefinition> products;

    // Entries without an id or with an unknown type are logged and left out.
    static LocalStoreCatalog Parse(const std::string& jsonText);
    static LocalStoreCatalog Load();

    static constexpr const char* kFile = "data/iap_catalog.json";
    static constexpr const char* kBadFile = "Product catalogue unreadable: ";
    static constexpr const char* kBadEntry = "Product catalogue entry left out: ";
};

}  // namespace platform::store
