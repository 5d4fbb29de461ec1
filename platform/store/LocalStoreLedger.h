#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform::store {

// What the desktop store remembers across runs, as a phone's store account would: owned
// non-consumables and transactions the game has not confirmed yet. Kept in "store_ledger.json"
// in the data folder; every change is written at once.
class LocalStoreLedger {
  public:
    struct Entry {
        std::string productId;
        std::string transactionId;
    };

    // A damaged file is logged and set aside ("<file>.damaged"); the ledger starts empty.
    void Load();
    bool Save() const;

    // A new transaction id, unique across runs.
    std::string NextTransactionId();
    void AddPending(Entry entry);
    // False when no pending transaction has that id.
    bool Confirm(const std::string& transactionId);
    void AddOwned(Entry entry);

    const std::vector<Entry>& Pending() const { return pending_; }
    const std::vector<Entry>& Owned() const { return owned_; }
    std::optional<Entry> OwnedEntry(const std::string& productId) const;
    bool HasPending(const std::string& productId) const;

    static std::string Path();

    static constexpr const char* kFile = "store_ledger.json";
    static constexpr const char* kDamaged = "Store ledger damaged, set aside and started empty: ";
    static constexpr const char* kNotSaved = "Store ledger not saved: ";

  private:
    int64_t nextTransaction_ = 1;
    std::vector<Entry> owned_;
    std::vector<Entry> pending_;
};

}  // namespace platform::store
