#include "framework/security/safevalue/SafeInt.h"

#include "framework/security/safevalue/SafeValueKey.h"

namespace MyManager::Security::SafeValue {
namespace {
static_assert(SafeInt::value_ProtectLevel == SafeValueKey::value_ProtectLevel);

// The inverse of the multiplier modulo 2^32 (Newton's iteration; exact for any odd number).
constexpr uint32_t InverseMod32(uint32_t p) {
    uint32_t x = p;
    for (int i = 0; i < 5; ++i)
        x *= 2u - p * x;
    return x;
}
constexpr uint32_t kInverse = InverseMod32(static_cast<uint32_t>(SafeInt::value_ProtectLevel));
static_assert(kInverse * static_cast<uint32_t>(SafeInt::value_ProtectLevel) == 1u);
}  // namespace

// Wrapping 32-bit arithmetic: key + P * v wraps for large v, and multiplying by the inverse
// undoes it, so every int round-trips (values that do not wrap give the plain product form).
int32_t SafeInt::Encode(int32_t plain, int32_t key) {
    return static_cast<int32_t>(static_cast<uint32_t>(key) +
                                static_cast<uint32_t>(value_ProtectLevel) * static_cast<uint32_t>(plain));
}

int32_t SafeInt::Decode(int32_t encoded, int32_t key) {
    return static_cast<int32_t>((static_cast<uint32_t>(encoded) - static_cast<uint32_t>(key)) * kInverse);
}

SafeInt::SafeInt(int32_t plain) {
    value_Key = SafeValueKey::Draw();
    value_Encode = Encode(plain, value_Key);
    value = plain;
    isInitialized = true;
}

void SafeInt::Setup() {
    if (isInitialized) return;
    value_Key = SafeValueKey::Draw();
    value_Encode = Encode(0, value_Key);
    value = 0;
    isInitialized = true;
}

SafeInt::operator int32_t() const {
    if (!isInitialized) return 0;
    return Decode(value_Encode, value_Key);
}

int32_t SafeInt::Value() {
    Setup();
    value = Decode(value_Encode, value_Key);
    return value;
}

void SafeInt::SetValue(int32_t plain) {
    Setup();
    value_Encode = Encode(plain, value_Key);
    value = plain;
}

SafeInt& SafeInt::ReEncode() {
    int32_t plain = Value();
    value_Key = SafeValueKey::DrawOtherThan(value_Key);
    value_Encode = Encode(plain, value_Key);
    value = plain;
    isInitialized = true;
    return *this;
}

std::string SafeInt::ToString() {
    return std::to_string(Value());
}

}  // namespace MyManager::Security::SafeValue
