/*
 * Masks a flag as a signed multiple of a random key. Writes encode, reads decode from the encoded
 * number and the key, and the plain mirror is only refreshed along the way. Setup gives an
 * uninitialised flag a key and the value false before Value or SetValue goes on.
 */
#include "framework/security/safevalue/SafeBool.h"

#include "framework/security/safevalue/SafeValueKey.h"

namespace MyManager::Security::SafeValue {
static_assert(SafeBool::value_ProtectLevel == SafeValueKey::value_ProtectLevel);

int32_t SafeBool::Encode(bool plain, int32_t key) {
    // Keys are small, so the product never leaves the 32-bit range.
    int32_t product = value_ProtectLevel * key;
    return plain ? product : -product;
}

bool SafeBool::Decode(int32_t encoded, int32_t key) {
    // With key 5, true is stored as 35, and 35 / 7 gives 5, a match; false is stored as -35, gives
    // -5 and does not match. Key 0 would make both forms 0 and read as true, which is why the
    // draws here ask for a nonzero key.
    return key == encoded / value_ProtectLevel;
}

SafeBool::SafeBool(bool plain) {
    value_Key = SafeValueKey::Draw(true);
    value_Encode = Encode(plain, value_Key);
    value = plain;
    isInitialized = true;
}

void SafeBool::Setup() {
    if (isInitialized) return;
    value_Key = SafeValueKey::Draw(true);
    value_Encode = Encode(false, value_Key);
    value = false;
    isInitialized = true;
}

SafeBool::operator bool() const {
    if (!isInitialized) return false;
    return Decode(value_Encode, value_Key);
}

bool SafeBool::Value() {
    Setup();
    value = Decode(value_Encode, value_Key);
    return value;
}

void SafeBool::SetValue(bool plain) {
    Setup();
    value_Encode = Encode(plain, value_Key);
    value = plain;
}

SafeBool& SafeBool::ReEncode() {
    bool plain = Value();
    value_Key = SafeValueKey::DrawOtherThan(value_Key, true);
    value_Encode = Encode(plain, value_Key);
    value = plain;
    isInitialized = true;
    return *this;
}

std::string SafeBool::ToString() {
    return Value() ? "True" : "False";
}

}  // namespace MyManager::Security::SafeValue
