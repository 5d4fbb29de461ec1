#pragma once

#include <cstdint>

namespace MyManager::Security::SafeValue {

// Per-value masking keys and the multiplier shared by the masked value types.
class SafeValueKey {
  public:
    // The masking multiplier. Odd, so it has an inverse modulo 2^32 and every int unmasks exactly.
    static constexpr int32_t value_ProtectLevel = 7;
    // Keys are drawn from [kKeyMin, kKeyMax).
    static constexpr int32_t kKeyMin = -100000;
    static constexpr int32_t kKeyMax = 100000;

    // A fresh key; never 0 when nonZero is set. Keys come from a per-thread generator seeded once,
    // so they do not repeat within a clock tick and do not disturb the game's seeded random source.
    static int32_t Draw(bool nonZero = false);
    // A fresh key different from `previous`, so re-encoding always changes the stored numbers.
    static int32_t DrawOtherThan(int32_t previous, bool nonZero = false);
};

}  // namespace MyManager::Security::SafeValue
