/*
 * Turns JSON text into sound and bus tables. The Load methods fetch the text and hand it to the
 * Parse methods, which check the top level and let ReadEntries run a reader over each array
 * element. Field helpers throw on a value of the wrong kind, and the nearest catch decides how
 * much is lost: one entry, or the whole sound table when its own name or id is bad. Clips come
 * from the current sound engine, so it has to be set before loading.
 */
#include "audio/lightweight/AudioAssetReader.h"
#include "engine/core/JsonReader.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "audio/lightweight/AudioNameHash.h"
#include "audio/output/SoundEngine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace MyManager::GameElements::AudioSystem::LightweightSystem {
namespace {

using nlohmann::json;

// Its message is the offending key, which ReadEntries prints in the log line through what().
struct BadField : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Missing keys keep the default; a key of the wrong kind spoils the entry.
template <class T>
void Read(const json& j, const char* key, T& out) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return;
    // bool is an arithmetic type as well, so it has to be tested first; otherwise a JSON true
    // would be refused for not being a number.
    if constexpr (std::is_same_v<T, bool>) {
        if (!it->is_boolean()) throw BadField(key);
    } else if constexpr (std::is_arithmetic_v<T>) {
        if (!it->is_number()) throw BadField(key);
    } else {
        if (!it->is_string()) throw BadField(key);
    }
    out = it->get<T>();
}

void ReadRange(const json& j, const char* key, engine::Vec2& out) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return;
    if (!it->is_object()) throw BadField(key);
    // Each axis is optional: {"x": 0.8} changes x and leaves y at its default.
    Read(*it, "x", out.x);
    Read(*it, "y", out.y);
}

void ReadRolloff(const json& j, AudioRolloffMode& out) {
    // Starts from the current value, so a missing key passes the range check unchanged. The number
    // is checked before the cast: 2 is accepted, 3 spoils the entry.
    int mode = static_cast<int>(out);
    Read(j, "audioRolloffMode", mode);
    if (mode < 0 || mode > 2) throw BadField("audioRolloffMode");
    out = static_cast<AudioRolloffMode>(mode);
}

SoundClipPtr ClipOf(const std::string& path) {
    if (path.empty()) return nullptr;
    SoundEngine* engine = SoundEngine::Current();
    // Without an engine the clip is null, yet the entry itself is kept.
    return engine ? engine->Clip(path) : nullptr;
}

// The name is what the tools hash; a stored id that disagrees is a damaged file.
void ReadId(const json& j, const char* key, const std::string& name, int& out, const std::string& source) {
    const int hash = AudioNameHash::Compute(name);
    // The computed hash is what counts. A stored id is only compared with it: a different integer
    // brings a warning and the entry stays, while a value that is no integer spoils the entry.
    out = hash;
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return;
    if (!it->is_number_integer()) throw BadField(key);
    if (it->get<int>() != hash)
        engine::Log::Warning(std::string(AudioAssetReader::kLogIdMismatch) + "'" + name + "' in " + source);
}

AudioSoundInfo ReadSoundInfo(const json& j, const std::string& source) {
    if (!j.is_object()) throw BadField("entry");
    AudioSoundInfo info;
    Read(j, "busName", info.busName);
    // The name has to be read before its id, since ReadId hashes whatever the name holds at that
    // point.
    ReadId(j, "busId", info.busName, info.busId, source);
    Read(j, "soundName", info.soundName);
    ReadId(j, "soundId", info.soundName, info.soundId, source);
    Read(j, "randomizeClip", info.randomizeClip);
    std::string clip;
    Read(j, "audioClip", clip);
    info.audioClip = ClipOf(clip);
    if (auto it = j.find("audioClips"); it != j.end() && !it->is_null()) {
        if (!it->is_array()) throw BadField("audioClips");
        for (const json& c : *it) {
            if (!c.is_string()) throw BadField("audioClips");
            // Null clips are added too, so positions match the JSON list. One element that is not
            // a string costs the whole entry, not just that clip.
            info.audioClips.push_back(ClipOf(c.get<std::string>()));
        }
    }
    Read(j, "loop", info.loop);
    // The flag, the range and the fixed value are read independently, so the info holds all three
    // whichever way the flag is set.
    Read(j, "randomizeVolume", info.randomizeVolume);
    ReadRange(j, "volumeRange", info.volumeRange);
    Read(j, "volume", info.volume);
    Read(j, "randomizePitch", info.randomizePitch);
    ReadRange(j, "pitchRange", info.pitchRange);
    Read(j, "pitch", info.pitch);
    Read(j, "randomizeDelay", info.randomizeDelay);
    ReadRange(j, "delayRange", info.delayRange);
    Read(j, "delay", info.delay);
    Read(j, "overrideOutput", info.overrideOutput);
    Read(j, "audioMixerGroup", info.audioMixerGroup);
    Read(j, "overrideByPass", info.overrideByPass);
    Read(j, "byPassEffects", info.byPassEffects);
    Read(j, "byPassListenerEffects", info.byPassListenerEffects);
    Read(j, "byPassReverbZones", info.byPassReverbZones);
    Read(j, "overrideMode", info.overrideMode);
    Read(j, "stereoPan", info.stereoPan);
    Read(j, "spatialBlend", info.spatialBlend);
    Read(j, "reverbZoneMix", info.reverbZoneMix);
    Read(j, "override3D", info.override3D);
    Read(j, "dopplerLevel", info.dopplerLevel);
    Read(j, "spread", info.spread);
    ReadRolloff(j, info.audioRolloffMode);
    Read(j, "minDistance", info.minDistance);
    Read(j, "maxDistance", info.maxDistance);
    return info;
}

// Follows the same rules as ReadSoundInfo: absent keys keep the defaults of AudioBusInfo, and a
// wrong kind throws to ReadEntries.
AudioBusInfo ReadBusInfo(const json& j, const std::string& source) {
    if (!j.is_object()) throw BadField("entry");
    AudioBusInfo info;
    Read(j, "name", info.name);
    ReadId(j, "id", info.name, info.id, source);
    Read(j, "audioMixerGroup", info.audioMixerGroup);
    Read(j, "byPassEffects", info.byPassEffects);
    Read(j, "byPassListenerEffects", info.byPassListenerEffects);
    Read(j, "byPassReverbZones", info.byPassReverbZones);
    Read(j, "stereoPan", info.stereoPan);
    Read(j, "spatialBlend", info.spatialBlend);
    Read(j, "reverbZoneMix", info.reverbZoneMix);
    Read(j, "dopplerLevel", info.dopplerLevel);
    Read(j, "spread", info.spread);
    ReadRolloff(j, info.audioRolloffMode);
    Read(j, "minDistance", info.minDistance);
    Read(j, "maxDistance", info.maxDistance);
    Read(j, "maxAudioSource", info.maxAudioSource);
    Read(j, "preset_AudioSource", info.preset_AudioSource);
    Read(j, "canReplace", info.canReplace);
    return info;
}

std::optional<json> ParseObject(const std::string& text, const std::string& source) {
    json j = engine::JsonReader::Parse<json>(text);
    // Valid JSON whose top level is an array or a number is refused just like text that does not
    // parse.
    if (j.is_discarded() || !j.is_object()) {
        engine::Log::Error(std::string(AudioAssetReader::kLogUnreadable) + source);
        return std::nullopt;
    }
    return j;
}

// Reads every entry of the array under key; nothing when the key is missing.
template <class Info, class ReadFn>
std::optional<std::vector<Info>> ReadEntries(const json& j, const char* key, const std::string& source,
                                             ReadFn readOne) {
    auto it = j.find(key);
    // Callers can tell two cases apart: an absent or null key gives no list at all, while a value
    // that is not an array gives an empty list and a log line.
    if (it == j.end() || it->is_null()) return std::nullopt;
    std::vector<Info> entries;
    if (!it->is_array()) {
        engine::Log::Error(std::string(AudioAssetReader::kLogUnreadable) + source);
        return entries;
    }
    for (size_t i = 0; i < it->size(); ++i) {
        // The try sits inside the loop so that a bad entry costs only itself. With three entries
        // and the second one bad, the log says #1, counted from 0, and the result holds the first
        // and third.
        try {
            entries.push_back(readOne((*it)[i], source));
        } catch (const std::exception& e) {
            engine::Log::Error(std::string(AudioAssetReader::kLogBadEntry) + source + " #" +
                               std::to_string(i) + " (" + e.what() + ")");
        }
    }
    return entries;
}

}  // namespace

std::shared_ptr<AudioSoundAsset> AudioAssetReader::ParseSoundAsset(const std::string& text,
                                                                   const std::string& source) {
    std::optional<json> j = ParseObject(text, source);
    if (!j) return nullptr;
    auto asset = std::make_shared<AudioSoundAsset>();
    // These fields belong to the table and not to an entry, so a wrong kind here gives up the
    // whole table.
    try {
        Read(*j, "assetName", asset->assetName);
        ReadId(*j, "assetId", asset->assetName, asset->assetId, source);
    } catch (const std::exception&) {
        engine::Log::Error(std::string(kLogUnreadable) + source);
        return nullptr;
    }
    // May hold no list even though the asset is returned; BuildSoundLibrary tests for that and
    // skips such a table.
    asset->audioSoundInfos = ReadEntries<AudioSoundInfo>(*j, "audioSoundInfos", source, ReadSoundInfo);
    return asset;
}

std::shared_ptr<AudioBusAsset> AudioAssetReader::ParseBusAsset(const std::string& text,
                                                               const std::string& source) {
    std::optional<json> j = ParseObject(text, source);
    if (!j) return nullptr;
    auto asset = std::make_shared<AudioBusAsset>();
    // A bus table has no name or id of its own to check, so any text with an object at the top
    // gives an asset.
    asset->audioBusInfos = ReadEntries<AudioBusInfo>(*j, "audioBusInfos", source, ReadBusInfo);
    return asset;
}

namespace {
// Logs here because a text that could not be loaded never reaches the parsers, which do their own
// logging.
std::optional<std::string> LoadDescriptor(const std::string& assetPath) {
    std::optional<std::string> text = engine::Resources::LoadText(assetPath);
    if (!text) engine::Log::Error(std::string(AudioAssetReader::kLogUnreadable) + assetPath);
    return text;
}
}  // namespace

std::shared_ptr<AudioSoundAsset> AudioAssetReader::LoadSoundAsset(const std::string& assetPath) {
    std::optional<std::string> text = LoadDescriptor(assetPath);
    // The path doubles as the source name, so warnings about single entries point at the right
    // descriptor.
    return text ? ParseSoundAsset(*text, assetPath) : nullptr;
}

std::shared_ptr<AudioBusAsset> AudioAssetReader::LoadBusAsset(const std::string& assetPath) {
    std::optional<std::string> text = LoadDescriptor(assetPath);
    return text ? ParseBusAsset(*text, assetPath) : nullptr;
}

}  // namespace MyManager::GameElements::AudioSystem::LightweightSystem
