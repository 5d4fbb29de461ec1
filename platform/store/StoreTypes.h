#pragma once

#include <optional>
#include <string>

namespace platform::store {

enum class ProductType { Consumable, NonConsumable };

// Why the store turned a purchase down; the names are what reports carry.
enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown
};

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

const char* ReasonName(PurchaseFailureReason reason);
std::optional<PurchaseFailureReason> ReasonNamed(const std::string& name);
const char* ReasonName(InitializationFailureReason reason);

// A catalogue entry as the store sells it; the texts are the store's, never markup.
struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
    std::string title;
    std::string description;
    std::string price;
};

// A product as a store answer carries it: a completed transaction has its id and a signed receipt.
struct Product {
    ProductDefinition definition;
    bool availableToPurchase = true;
    std::string transactionID;
    std::string receipt;

    const std::string& id() const { return definition.id; }
    bool hasReceipt() const { return !receipt.empty(); }
};

// The game's side of the store. Calls may come from any thread; every completed transaction stays
// pending in the store until the game confirms it.
class StoreListener {
  public:
    virtual ~StoreListener() = default;
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual void ProcessPurchase(const Product& product) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
};

}  // namespace platform::store
