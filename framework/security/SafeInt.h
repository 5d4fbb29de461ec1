#pragma once

#include <cstdint>

namespace MyManager::Security::SafeValue {

// Placeholder until the masked-values issue lands: keeps the interface the records use (a value
// that knows whether it was ever set up) with a plain mask. Its own issue completes it.
class SafeInt {
  public:
    SafeInt() = default;
    SafeInt(int v) { Value(v); }  // NOLINT: converts like a plain number on purpose
    operator int() const { return isInitialized ? Decode() : 0; }

    int Value() {
        Setup();
        value = Decode();
        return value;
    }
    void Value(int v) {
        Setup();
        value_Encode = value_Key + kProtectLevel * v;
        value = v;
    }
    bool IsInitialized() const { return isInitialized; }
    void IsInitialized(bool v) { isInitialized = v; }

  private:
    static constexpr int32_t kProtectLevel = 7;
    int Decode() const { return (value_Encode - value_Key) / kProtectLevel; }
    void Setup() {
        if (isInitialized) return;
        value_Key = 0x5a17;
        value_Encode = value_Key;
        value = 0;
        isInitialized = true;
    }

    bool isInitialized = false;
    int32_t value = 0;
    int32_t value_Encode = 0;
    int32_t value_Key = 0;
};

}  // namespace MyManager::Security::SafeValue
