/*
 * Masks a float as key + 7 * value and decodes by subtracting the key and dividing by 7. Value and
 * SetValue run Setup first, so an uninitialised number becomes a masked 0, whereas the const
 * conversion returns 0 and changes nothing.
 */
#include "framework/security/safevalue/SafeFloat.h"

#include <sstream>

#include "framework/security/safevalue/SafeValueKey.h"

namespace MyManager::Security::SafeValue {
static_assert(SafeFloat::value_ProtectLevel == static_cast<float>(SafeValueKey::value_ProtectLevel));

SafeFloat::SafeFloat(float plain) {
    value_Key = static_cast<float>(SafeValueKey::Draw());
    // For key 3 and plain 2.5 this stores 20.5, and (20.5 - 3) / 7 gives 2.5 back.
    value_Encode = value_Key + value_ProtectLevel * plain;
    value = plain;
    isInitialized = true;
}

void SafeFloat::Setup() {
    if (isInitialized) return;
    value_Key = static_cast<float>(SafeValueKey::Draw());
    value_Encode = value_Key;
    value = 0;
    isInitialized = true;
}

SafeFloat::operator float() const {
    if (!isInitialized) return 0;
    return (value_Encode - value_Key) / value_ProtectLevel;
}

float SafeFloat::Value() {
    Setup();
    value = (value_Encode - value_Key) / value_ProtectLevel;
    return value;
}

void SafeFloat::SetValue(float plain) {
    Setup();
    value_Encode = value_Key + value_ProtectLevel * plain;
    value = plain;
}

SafeFloat& SafeFloat::ReEncode() {
    float plain = Value();
    // Drawn keys are whole numbers well below 2^24 in size, so the casts between float and int
    // lose nothing and the comparison with the old key is exact.
    value_Key = static_cast<float>(SafeValueKey::DrawOtherThan(static_cast<int32_t>(value_Key)));
    value_Encode = value_Key + value_ProtectLevel * plain;
    value = plain;
    isInitialized = true;
    return *this;
}

std::string SafeFloat::ToString() {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << Value();
    return out.str();
}

}  // namespace MyManager::Security::SafeValue
