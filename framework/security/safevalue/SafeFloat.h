#pragma once

#include <string>

#include "framework/data/RecordFields.h"
#include "framework/security/safevalue/SafeValueFields.h"

namespace MyManager::Security::SafeValue {

// A single-precision number kept in masked form; exact only as far as single precision allows at
// the key's magnitude.
class SafeFloat {
  public:
    static constexpr float value_ProtectLevel = 7.0f;

    SafeFloat() = default;
    SafeFloat(float plain);  // NOLINT

    operator float() const;  // NOLINT
    float Value();
    void SetValue(float plain);
    SafeFloat& ReEncode();
    std::string ToString();

    bool IsInitialized() const { return isInitialized; }
    void SetIsInitialized(bool v) { isInitialized = v; }
    float value_EncodeRaw() const { return value_Encode; }
    float value_KeyRaw() const { return value_Key; }
    float mirror() const { return value; }

    template <class Self, class F>
    static void Fields(Self& self, F&& field) {
        SafeValueFields(self, field);
    }

  private:
    template <class Self, class F>
    friend void SafeValueFields(Self& self, F&& field);

    void Setup();

    bool isInitialized = false;
    float value = 0;
    float value_Encode = 0;
    float value_Key = 0;
};

}  // namespace MyManager::Security::SafeValue
