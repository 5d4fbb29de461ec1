#pragma once

#include <cstdint>
#include <string>

#include "framework/data/RecordFields.h"
#include "framework/security/safevalue/SafeValueFields.h"

namespace MyManager::Security::SafeValue {

// A whole number kept only in masked form (encoded value plus a per-value key). The plain mirror
// is for display and is never used to decode.
class SafeInt {
  public:
    static constexpr int32_t value_ProtectLevel = 7;

    SafeInt() = default;
    SafeInt(int32_t plain);  // NOLINT: converts like the plain number

    // Decodes a copy: an uninitialised value reads 0 and stays uninitialised.
    operator int32_t() const;  // NOLINT
    int32_t Value();
    void SetValue(int32_t plain);
    // Same value, new key.
    SafeInt& ReEncode();
    std::string ToString();

    bool IsInitialized() const { return isInitialized; }
    void SetIsInitialized(bool v) { isInitialized = v; }
    int32_t value_EncodeRaw() const { return value_Encode; }
    int32_t value_KeyRaw() const { return value_Key; }
    int32_t mirror() const { return value; }

    template <class Self, class F>
    static void Fields(Self& self, F&& field) {
        SafeValueFields(self, field);
    }

  private:
    template <class Self, class F>
    friend void SafeValueFields(Self& self, F&& field);

    void Setup();
    static int32_t Encode(int32_t plain, int32_t key);
    static int32_t Decode(int32_t encoded, int32_t key);

    bool isInitialized = false;
    int32_t value = 0;
    int32_t value_Encode = 0;
    int32_t value_Key = 0;
};

}  // namespace MyManager::Security::SafeValue
