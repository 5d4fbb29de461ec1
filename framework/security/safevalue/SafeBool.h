#pragma once

#include <cstdint>
#include <string>

#include "framework/data/RecordFields.h"
#include "framework/security/safevalue/SafeValueFields.h"

namespace MyManager::Security::SafeValue {

// A flag kept in masked form: the encoded number is +P * key for true and -P * key for false.
class SafeBool {
  public:
    static constexpr int32_t value_ProtectLevel = 7;

    SafeBool() = default;
    SafeBool(bool plain);  // NOLINT

    operator bool() const;  // NOLINT
    bool Value();
    void SetValue(bool plain);
    SafeBool& ReEncode();
    // "True" or "False".
    std::string ToString();

    bool IsInitialized() const { return isInitialized; }
    void SetIsInitialized(bool v) { isInitialized = v; }
    int32_t value_EncodeRaw() const { return value_Encode; }
    int32_t value_KeyRaw() const { return value_Key; }
    bool mirror() const { return value; }

    template <class Self, class F>
    static void Fields(Self& self, F&& field) {
        SafeValueFields(self, field);
    }

  private:
    template <class Self, class F>
    friend void SafeValueFields(Self& self, F&& field);

    void Setup();
    static int32_t Encode(bool plain, int32_t key);
    static bool Decode(int32_t encoded, int32_t key);

    bool isInitialized = false;
    bool value = false;
    int32_t value_Encode = 0;
    int32_t value_Key = 0;
};

}  // namespace MyManager::Security::SafeValue
