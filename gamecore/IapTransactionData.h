#pragma once

#include <string>

#include "framework/data/JsonFieldReader.h"
#include "framework/data/JsonFieldWriter.h"

// One store transaction already granted, kept in the player record beside what it granted, so a
// transaction the store delivers again is never granted twice.
class IapTransactionData {
  public:
    std::string transactionId;
    std::string productId;

    void WriteJson(MyManager::DataSystem::JsonFieldWriter& w) const {
        w.Write("transactionId", transactionId);
        w.Write("productId", productId);
    }
    void ReadJson(const MyManager::DataSystem::JsonFieldReader& r) {
        r.Read("transactionId", transactionId);
        r.Read("productId", productId);
    }
};
