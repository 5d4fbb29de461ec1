#pragma once

#include <string>

#include "framework/data/RecordFields.h"

// One store transaction already granted, kept in the player record beside what it granted, so a
// transaction the store delivers again is never granted twice.
class IapTransactionData {
  public:
    std::string transactionId;
    std::string productId;

    template <class Self, class F>
    static void Fields(Self& self, F&& field) {
        field("transactionId", self.transactionId);
        field("productId", self.productId);
    }
};
