/*
 * Decides whether a store receipt really belongs to the product and transaction it came with.
 * FromSettings collects the key from the shipped settings and then the data folder, and Validate
 * uses it to check the signature before comparing the receipt's contents.
 */
#include "monetisation/iap/IapReceiptValidator.h"

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "platform/store/ReceiptSignature.h"

namespace MyManager::Plugin::IAP {
namespace {
// Leaves key untouched when the text is not a JSON object or has no string "receiptKey", so a file
// without a key does not erase one found earlier.
void TakeKey(const std::string& text, std::string& key) {
    auto object = nlohmann::json::parse(text, nullptr, false);
    if (!object.is_object()) return;
    auto it = object.find("receiptKey");
    if (it != object.end() && it->is_string()) key = it->get<std::string>();
}
}  // namespace

IapReceiptValidator IapReceiptValidator::FromSettings() {
    std::string key;
    if (auto text = engine::Resources::LoadText(kSettingsFile)) TakeKey(*text, key);
    const std::string own = engine::Files::DataDir() + "/" + kDataFile;
    // Read second so that its key overwrites the shipped one.
    if (!engine::Files::DataDir().empty() && engine::Files::Exists(own))
        if (auto text = engine::Files::ReadAll(own)) TakeKey(*text, key);
    if (key.empty()) engine::Log::Warning(kNoKey);
    return IapReceiptValidator(std::move(key));
}

// Stops at the first failed check and writes its reason to why, if given; on success why is not
// touched.
bool IapReceiptValidator::Validate(const platform::store::Product& product, std::string* why) const {
    auto fail = [why](const char* reason) {
        if (why) *why = reason;
        return false;
    };
    if (!product.hasReceipt()) return fail("no receipt");
    auto receipt = platform::store::Receipt::Parse(product.receipt);
    if (!receipt) return fail("unreadable receipt");
    if (!receipt->Verify(key_)) return fail("bad signature");
    // A correctly signed receipt is not enough: one issued for "coin.pack1" is refused when the
    // product is "super.bundle".
    if (receipt->productID != product.id() || receipt->transactionID != product.transactionID)
        return fail("receipt of another transaction");
    return true;
}

}  // namespace MyManager::Plugin::IAP
