#pragma once

#include <string>

#include "platform/store/StoreTypes.h"

namespace MyManager::Plugin::IAP {

// Checks a store answer before anything is granted: the receipt must carry the store's valid
// signature for this very transaction and product. The key is a setting ("data/iap_settings.json",
// the data folder's file of the same name taking precedence), never part of the code.
class IapReceiptValidator {
  public:
    explicit IapReceiptValidator(std::string key) : key_(std::move(key)) {}
    static IapReceiptValidator FromSettings();

    bool Validate(const platform::store::Product& product, std::string* why = nullptr) const;

    static constexpr const char* kSettingsFile = "data/iap_settings.json";
    static constexpr const char* kDataFile = "iap_settings.json";
    static constexpr const char* kNoKey =
        "IAP receipt key missing from the settings; no receipt will validate";

  private:
    std::string key_;
};

}  // namespace MyManager::Plugin::IAP
