/*
 * Reads a JSON object that maps each role to one sound identify or a list of them, and answers
 * lookups by role. Load fetches the text and passes it to Parse, which turns each value into
 * identifies through ReadIdentify and stores them in roles_. A damaged document gives no table,
 * while a damaged role is only left out, so a table can exist and still lack roles.
 */
#include "audio/lightweight/AudioSoundIdentifyTable.h"
#include "engine/core/JsonReader.h"

#include <nlohmann/json.hpp>

#include "audio/lightweight/AudioAssetReader.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace MyManager::GameElements::AudioSystem::LightweightSystem {
namespace {

using nlohmann::json;

// Names decide; a stored id that disagrees is logged and replaced by the name's hash.
std::optional<AudioSoundIdentify> ReadIdentify(const json& j, const std::string& source) {
    // Both names are required; without either one the whole identify is refused, even if ids are
    // stored.
    if (!j.is_object()) return std::nullopt;
    auto name = [&j](const char* key) -> std::optional<std::string> {
        auto it = j.find(key);
        if (it == j.end() || !it->is_string()) return std::nullopt;
        return it->get<std::string>();
    };
    std::optional<std::string> assetName = name("assetName");
    std::optional<std::string> soundName = name("soundName");
    if (!assetName || !soundName) return std::nullopt;
    AudioSoundIdentify id = AudioSoundIdentify::FromNames(*assetName, *soundName);
    // A missing id counts as agreeing, so descriptors may hold names alone; an id that is present
    // but not an integer counts as a mismatch.
    auto stored = [&j](const char* key, int want) {
        auto it = j.find(key);
        return it == j.end() || (it->is_number_integer() && it->get<int>() == want);
    };
    if (!stored("assetId", id.assetId) || !stored("soundId", id.soundId))
        engine::Log::Warning(std::string(AudioAssetReader::kLogIdMismatch) + "'" + *soundName + "' in " +
                             source);
    return id;
}

}  // namespace

std::shared_ptr<AudioSoundIdentifyTable> AudioSoundIdentifyTable::Load(const std::string& assetPath) {
    std::optional<std::string> text = engine::Resources::LoadText(assetPath);
    if (!text) {
        engine::Log::Error(std::string(kLogUnreadable) + assetPath);
        return nullptr;
    }
    return Parse(*text, assetPath);
}

std::shared_ptr<AudioSoundIdentifyTable> AudioSoundIdentifyTable::Parse(const std::string& text,
                                                                        const std::string& source) {
    json doc = engine::JsonReader::Parse<json>(text);
    if (doc.is_discarded() || !doc.is_object()) {
        engine::Log::Error(std::string(kLogUnreadable) + source);
        return nullptr;
    }
    auto table = std::make_shared<AudioSoundIdentifyTable>();
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        std::vector<AudioSoundIdentify> ids;
        // One bad element drops the whole role, not just itself. The loop still runs to the end,
        // so id mismatches in later elements are logged as well.
        bool good = true;
        if (it->is_array()) {
            for (const json& one : *it) {
                std::optional<AudioSoundIdentify> id = ReadIdentify(one, source);
                good = good && id.has_value();
                if (id) ids.push_back(*id);
            }
        } else if (std::optional<AudioSoundIdentify> id = ReadIdentify(*it, source)) {
            ids.push_back(*id);
        } else {
            good = false;
        }
        if (!good) {
            engine::Log::Error(std::string(kLogBadRole) + it.key() + " in " + source);
            continue;
        }
        // An empty array is good and gets stored: Has then returns true and GetList returns an
        // empty list without a log line, while Get warns.
        table->roles_[it.key()] = std::move(ids);
    }
    return table;
}

// Returns a copy, so the caller may keep it after the table is gone. The fallback has empty names
// and both ids 0.
AudioSoundIdentify AudioSoundIdentifyTable::Get(const std::string& role) const {
    auto it = roles_.find(role);
    if (it == roles_.end() || it->second.empty()) {
        engine::Log::Warning(std::string(kLogUnknownRole) + role);
        return {};
    }
    return it->second.front();
}

std::vector<AudioSoundIdentify> AudioSoundIdentifyTable::GetList(const std::string& role) const {
    auto it = roles_.find(role);
    if (it == roles_.end()) {
        engine::Log::Warning(std::string(kLogUnknownRole) + role);
        return {};
    }
    return it->second;
}

}  // namespace MyManager::GameElements::AudioSystem::LightweightSystem
