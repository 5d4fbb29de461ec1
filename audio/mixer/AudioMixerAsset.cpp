/*
 * Turns a JSON descriptor into groups of the engine's mixer. Build reads the text, BuildFromText
 * checks the shape of the document, and AddGroup handles one entry. An unusable document gives
 * false, but a bad entry is only logged and left out, so true does not mean that every group was
 * added.
 */
#include "audio/mixer/AudioMixerAsset.h"
#include "engine/core/JsonReader.h"

#include <nlohmann/json.hpp>

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace MyManager::GameElements::AudioSystem::MixerSystem {

bool AudioMixerAsset::Build(engine::AudioMixer& mixer, const std::string& assetPath) {
    std::optional<std::string> text = engine::Resources::LoadText(assetPath);
    if (!text) {
        engine::Log::Error(std::string(kLogUnreadable) + assetPath);
        return false;
    }
    return BuildFromText(mixer, *text, assetPath);
}

bool AudioMixerAsset::BuildFromText(engine::AudioMixer& mixer, const std::string& text,
                                    const std::string& source) {
    using nlohmann::json;
    json doc = engine::JsonReader::Parse<json>(text);
    // The order matters: indexing "groups" on an array would throw, and on an object without that
    // key would insert a null, so the type and key tests come first.
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("groups") || !doc["groups"].is_array()) {
        engine::Log::Error(std::string(kLogUnreadable) + source);
        return false;
    }
    for (const json& g : doc["groups"]) {
        // The try sits inside the loop so that one bad entry, such as {"name": 5}, whose type
        // makes value() throw, does not stop the entries after it.
        try {
            AddGroup(mixer, g, source);
        } catch (const json::exception& e) {
            engine::Log::Error(std::string(kLogBadGroup) + e.what() + " in " + source);
        }
    }
    return true;
}

void AudioMixerAsset::AddGroup(engine::AudioMixer& mixer, const nlohmann::json& g,
                               const std::string& source) {
    {
        // value() throws on anything but an object, so other entries get an empty name and are
        // reported as nameless.
        const std::string name = g.is_object() ? g.value("name", std::string()) : std::string();
        if (name.empty()) {
            engine::Log::Error(std::string(kLogBadGroup) + "(no name) in " + source);
            return;
        }
        // The first definition wins: a repeated name, or a second Build, leaves the existing
        // group's parent and volume as they are.
        if (mixer.FindGroup(name)) return;  // already built
        engine::MixerGroup* parent = nullptr;
        const std::string parentName = g.value("parent", std::string());
        // No parent given means a null parent. A named parent must already be in the mixer, so a
        // child listed before its parent is left out.
        if (!parentName.empty() && !(parent = mixer.FindGroup(parentName))) {
            engine::Log::Error(std::string(kLogBadGroup) + name + " (unknown parent) in " + source);
            return;
        }
        const float db = engine::JsonReader::NumberOr(g, "volumeDb", 0.0f);
        mixer.AddGroup(name, parent, db, g.value("exposedParameter", std::string()));
    }
}

}  // namespace MyManager::GameElements::AudioSystem::MixerSystem
