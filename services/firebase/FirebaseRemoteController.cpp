/*
 * Turns remote configuration texts into stored preferences and derives the user type from them and
 * from the time since first open. A key table, loaded once, drives the plain keys: each text is
 * fetched, parsed, checked against its range and stored, while an empty or refused text leaves a
 * stored value alone and fills in the default only where none exists. Two JSON records then go to
 * the remote manager, and the user type is settled last. Update_GameRemoteData reads values
 * through the remote service; Update_GameRemoteDefaults needs only the key table and the
 * preference store.
 */
#include "services/firebase/FirebaseRemoteController.h"
#include "engine/core/JsonReader.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Resources.h"
#include "framework/remote/GameRemoteDataManager.h"
#include "framework/remote/GameRemoteManager.h"
#include "framework/settings/GameSettingData.h"
#include "framework/settings/GameSettingManager.h"
#include "framework/time/DateTime.h"
#include "platform/remote/RemoteConfig.h"
#include "services/adjust/AdjustManager.h"

namespace MyManager::Plugin::Firebase {
namespace {
using engine::PlayerPrefs;
using platform::remote::RemoteConfig;

// Strips spaces and tabs only; a trailing line break stays and makes the number parsers refuse the
// text. The result points into the caller's text.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// All or nothing: one entry with a missing field, a wrong JSON type or an unknown type name
// empties the whole table. The plain keys are then skipped in both update methods.
std::vector<FirebaseRemoteController::Key> LoadKeys() {
    using Key = FirebaseRemoteController::Key;
    using KeyType = FirebaseRemoteController::KeyType;
    std::vector<Key> keys;
    auto text = engine::Resources::LoadText(FirebaseRemoteController::kKeysAsset);
    auto doc = text ? engine::JsonReader::Parse<nlohmann::json>(*text) : nlohmann::json();
    try {
        if (!doc.is_array()) throw std::runtime_error("not a JSON array");
        for (const auto& j : doc) {
            Key key;
            key.key = j.at("key").get<std::string>();
            const std::string type = j.at("type").get<std::string>();
            const auto& def = j.at("default");
            if (type == "float" || type == "int") {
                key.type = type == "float" ? KeyType::Float : KeyType::Int;
                // Kept as JSON text, so 1.5 becomes "1.5" and later goes through the same parser
                // as a remote value.
                key.defaultText = def.dump();
            } else if (type == "string") {
                // The type needs no assignment, since a new Key starts as String.
                key.defaultText = def.get<std::string>();
            } else {
                throw std::runtime_error("unknown type " + type);
            }
            if (j.contains("min")) key.min = j["min"].get<double>();
            if (j.contains("max")) key.max = j["max"].get<double>();
            keys.push_back(std::move(key));
        }
    } catch (const std::exception& e) {
        engine::Log::Error(std::string(FirebaseRemoteController::kBadKeys) + e.what());
        keys.clear();
    }
    return keys;
}

// Both bounds are inclusive and a missing one is open: with min 1 and max 5, 5 passes and 6 does
// not; with min alone, 6 passes.
bool InRange(const FirebaseRemoteController::Key& key, double value) {
    return (!key.min || value >= *key.min) && (!key.max || value <= *key.max);
}

// Stores the key's default unless the store already has the key.
void StoreDefault(const FirebaseRemoteController::Key& key) {
    using KeyType = FirebaseRemoteController::KeyType;
    if (PlayerPrefs::HasKey(key.key)) return;
    switch (key.type) {
        case KeyType::Float:
            // A default that does not parse is stored as 0.
            PlayerPrefs::SetFloat(key.key, FirebaseRemoteController::ParseFloat(key.defaultText).value_or(0));
            break;
        case KeyType::Int:
            PlayerPrefs::SetInt(key.key, FirebaseRemoteController::ParseInt(key.defaultText).value_or(0));
            break;
        case KeyType::String:
            PlayerPrefs::SetString(key.key, key.defaultText);
            break;
    }
}

// A refused remote value changes nothing stored; a key never stored still gets its default.
void Refuse(const FirebaseRemoteController::Key& key, const char* why) {
    engine::Log::Warning(std::string(why) + key.key);
    StoreDefault(key);
}

}  // namespace

const std::vector<FirebaseRemoteController::Key>& FirebaseRemoteController::Keys() {
    // Loaded on first use and kept for the whole run, so the returned reference stays valid; an
    // empty table after a load error is kept too.
    static const std::vector<Key> keys = LoadKeys();
    return keys;
}

std::optional<int32_t> FirebaseRemoteController::ParseInt(std::string_view text) {
    text = Trim(text);
    // std::from_chars does not accept a leading plus sign, so it is removed first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "12" gives 12, while "12.0" and "12abc" stop early and are
    // refused. 2147483648 is refused through ec, as it does not fit 32 bits.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<float> FirebaseRemoteController::ParseFloat(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    float value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // std::from_chars also reads "inf" and "nan", which the finite check keeps out of the store.
    // "1e3" is accepted as 1000.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

void FirebaseRemoteController::UpdateRemoteFloat(const Key& key) {
    const std::string text = RemoteConfig::Instance().GetValue(key.key);
    if (text.empty()) return StoreDefault(key);
    auto value = ParseFloat(text);
    // The reason follows from whether parsing worked: with a max of 10, "12" is logged as out of
    // range and "abc" as not a number.
    if (!value || !InRange(key, *value)) return Refuse(key, value ? kOutOfRange : kNotANumber);
    PlayerPrefs::SetFloat(key.key, *value);
}

void FirebaseRemoteController::UpdateRemoteInt(const Key& key) {
    const std::string text = RemoteConfig::Instance().GetValue(key.key);
    if (text.empty()) return StoreDefault(key);
    auto value = ParseInt(text);
    if (!value || !InRange(key, *value)) return Refuse(key, value ? kOutOfRange : kNotANumber);
    PlayerPrefs::SetInt(key.key, *value);
}

// Text is stored as received, without trimming or a range check. An empty remote text cannot clear
// a stored string.
void FirebaseRemoteController::UpdateRemoteString(const Key& key) {
    const std::string text = RemoteConfig::Instance().GetValue(key.key);
    if (text.empty()) return StoreDefault(key);
    PlayerPrefs::SetString(key.key, text);
}

void FirebaseRemoteController::Update_GameRemoteDefaults() {
    for (const Key& key : Keys())
        StoreDefault(key);
}

int32_t FirebaseRemoteController::ClassifyRetention(int32_t type, int64_t retentionTicks) {
    if (type == 4 || type == 11) return type;
    // Division drops the part day, so 2 days and 23 hours count as 2 and keep the type. The limits
    // are tested from the highest down: 10 days fails 90, 30 and 14, passes 8 and gives 6.
    const int64_t days = retentionTicks / DateTime::TicksPerDay;
    if (days >= 90) return 9;
    if (days >= 30) return 8;
    if (days >= 14) return 7;
    if (days >= 8) return 6;
    if (days >= 3) return 5;
    return type;
}

void FirebaseRemoteController::Update_GameRemoteData() {
    for (const Key& key : Keys()) {
        switch (key.type) {
            case KeyType::Float:
                UpdateRemoteFloat(key);
                break;
            case KeyType::Int:
                UpdateRemoteInt(key);
                break;
            case KeyType::String:
                UpdateRemoteString(key);
                break;
        }
    }
    using GameRemote::GameRemoteDataManager;
    using GameRemote::GameRemoteManager;
    GameRemoteManager* remote = GameRemoteManager::Instance();
    // A bad JSON value is logged and the copy goes on.
    engine::Log::RunGuarded(
        [&] {
            const std::string text = RemoteConfig::Instance().GetValue(kRemoteData);
            if (!text.empty() && remote) remote->Update_GameRemoteData(text);
        },
        kRemoteData);
    engine::Log::RunGuarded(
        [&] {
            const std::string text = RemoteConfig::Instance().GetValue(kAdConfig);
            if (!text.empty() && remote) remote->Update_GameRemoteDataAds(text);
        },
        kAdConfig);

    using GameSetting::GameSettingData;
    auto* settings = GameSetting::GameSettingManager::Instance();
    // Without a settings manager the retention is 0, which leaves the type as it is.
    const int64_t retention = settings ? settings->GetRetentionTicks() : 0;
    // A purchaser or "RAT" type is read before the attribution step could overwrite it.
    const int32_t stored = GameSettingData::Type_User();
    if (stored != 4 && stored != 11) {
        MAdjust::AdjustManager::GetTypeUser();
        // The type is read again because the call above may have changed it. ClassifyRetention
        // repeats the test for 4 and 11 for the same reason: if the stored type was 0 and is now
        // 11, 40 days must not turn it into 8.
        GameSettingData::SetType_User(ClassifyRetention(GameSettingData::Type_User(), retention));
    }
    if (auto* data = GameRemoteDataManager::Instance()) {
        // Runs for types 4 and 11 as well, which skip the block above. The save is detached, so
        // this method returns without waiting for it.
        data->SwapGameRemoteTypeUser(GameSettingData::Type_User());
        if (data->IsInitialized()) data->TSaveData().Detach();
    }
}

}  // namespace MyManager::Plugin::Firebase
