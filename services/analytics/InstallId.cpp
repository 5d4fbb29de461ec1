/*
 * Keeps one random id per install in PlayerPrefs and passes it to the platform's InstallIdentity.
 * Get first asks Current for a stored id and only when that is empty makes, saves and registers a
 * new one. Make on its own stores nothing.
 */
#include "services/analytics/InstallId.h"

#include <cstdint>
#include <cstdio>
#include <random>

#include "engine/core/PlayerPrefs.h"
#include "platform/sdk/InstallIdentity.h"

namespace Analytics {

std::string InstallId::Make() {
    // Not the game's seeded random source: ids must differ between installs, also in test runs.
    std::random_device device;
    // Four 32-bit words fill the 16 bytes, lowest byte of each word first.
    uint8_t bytes[16];
    for (int i = 0; i < 16; i += 4) {
        uint32_t word = device();
        for (int k = 0; k < 4; ++k)
            bytes[i + k] = static_cast<uint8_t>(word >> (8 * k));
    }
    // Sets the version digit to 4 and keeps the low half: 0xab becomes 0x4b.
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0f) | 0x40);
    // Sets the top two bits to 10, the UUID variant: 0xff becomes 0xbf.
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3f) | 0x80);
    // The text takes 36 characters and a terminator.
    char text[40];
    std::snprintf(text, sizeof text, "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x",
                  bytes[0], bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7], bytes[8],
                  bytes[9], bytes[10], bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
    return text;
}

std::string InstallId::Current() {
    std::string id = engine::PlayerPrefs::GetString(kPreferenceKey);
    if (!id.empty()) platform::sdk::InstallIdentity::Set(id);
    return id;
}

std::string InstallId::Get() {
    std::string id = Current();
    if (!id.empty()) return id;
    id = Make();
    engine::PlayerPrefs::SetString(kPreferenceKey, id);
    engine::PlayerPrefs::Save();
    platform::sdk::InstallIdentity::Set(id);
    return id;
}

}  // namespace Analytics
