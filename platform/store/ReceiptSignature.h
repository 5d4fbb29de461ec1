#pragma once

#include <optional>
#include <string>

namespace platform::store {

// The receipt of one transaction: which store, which transaction, which product, signed with an
// HMAC-SHA256 over exactly those three fields.
struct Receipt {
    std::string store;
    std::string transactionID;
    std::string productID;
    std::string signature;

    // A receipt as the store hands it out (JSON text).
    static std::string Signed(const std::string& store, const std::string& transactionId,
                              const std::string& productId, const std::string& key);
    // Nothing when the text is not a receipt.
    static std::optional<Receipt> Parse(const std::string& text);
    // Whether the signature matches the fields under the key (an empty key matches nothing).
    bool Verify(const std::string& key) const;

    static std::string Sign(const std::string& payload, const std::string& key);
};

}  // namespace platform::store
