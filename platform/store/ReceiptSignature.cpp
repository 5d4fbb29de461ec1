/*
 * Builds, reads and checks receipts as JSON text with a keyed signature. Signed and Verify both go
 * through Payload and Sign, so the two sides agree only while they share the same field order and
 * length format. Parse checks the shape alone; a parsed receipt proves nothing until Verify has
 * accepted it.
 */
#include "platform/store/ReceiptSignature.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <nlohmann/json.hpp>

namespace platform::store {
namespace {
// Store "LocalStore", transaction "t1" and product "gems" give "10:LocalStore|2:t1|4:gems". Any
// change to this layout invalidates the receipts signed before it.
std::string Payload(const std::string& store, const std::string& transactionId,
                    const std::string& productId) {
    // Lengths first, so no two field sets give the same bytes.
    return std::to_string(store.size()) + ":" + store + "|" + std::to_string(transactionId.size()) + ":" +
           transactionId + "|" + std::to_string(productId.size()) + ":" + productId;
}
}  // namespace

// Returns lowercase hex, two characters a byte, so the 32 bytes of SHA-256 become 64 characters.
// Empty when the HMAC call fails.
std::string Receipt::Sign(const std::string& payload, const std::string& key) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
              reinterpret_cast<const unsigned char*>(payload.data()), payload.size(), digest, &length))
        return {};
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        // High half first: the byte 0xA7 becomes "a7".
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 15];
    }
    return hex;
}

std::string Receipt::Signed(const std::string& store, const std::string& transactionId,
                            const std::string& productId, const std::string& key) {
    nlohmann::json object = {{"Store", store},
                             {"TransactionID", transactionId},
                             {"ProductID", productId},
                             {"Signature", Sign(Payload(store, transactionId, productId), key)}};
    // The signature covers the payload and not this text, so key order and spacing in the JSON
    // don't matter.
    return object.dump();
}

std::optional<Receipt> Receipt::Parse(const std::string& text) {
    // With exceptions off, malformed text gives a discarded value, which the object check below
    // turns away.
    nlohmann::json object = nlohmann::json::parse(text, nullptr, false);
    if (!object.is_object()) return std::nullopt;
    Receipt r;
    for (auto [key, field] : {std::pair{"Store", &r.store}, std::pair{"TransactionID", &r.transactionID},
                              std::pair{"ProductID", &r.productID}, std::pair{"Signature", &r.signature}}) {
        // All four fields must be present as strings; other keys are ignored.
        auto it = object.find(key);
        if (it == object.end() || !it->is_string()) return std::nullopt;
        *field = it->get<std::string>();
    }
    return r;
}

bool Receipt::Verify(const std::string& key) const {
    if (key.empty() || signature.empty()) return false;
    // If signing fails, expected is empty and can't match the size of the non-empty signature, so
    // the answer is false.
    const std::string expected = Sign(Payload(store, transactionID, productID), key);
    // The sizes must match before CRYPTO_memcmp reads both buffers; its running time does not
    // depend on where they differ.
    return expected.size() == signature.size() &&
           CRYPTO_memcmp(expected.data(), signature.data(), expected.size()) == 0;
}

}  // namespace platform::store
