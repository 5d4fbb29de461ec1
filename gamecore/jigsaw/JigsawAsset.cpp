/*
 * Builds the ordered picture list from JSON text: each entry is checked for its texts and its
 * grid, and only then are its sprites loaded. Failures of the whole document give null, failures
 * of one entry a warning and a gap-free list. Since picture indices are positions in this list, a
 * skipped entry shifts the index of the pictures after it.
 */
#include "gamecore/jigsaw/JigsawAsset.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace {

// The entry's text field, or nothing.
const std::string* Text(const nlohmann::json& entry, const char* key) {
    // An empty text counts as missing. The returned pointer refers to the string inside the JSON
    // value, so it must not outlive that value.
    auto it = entry.find(key);
    return it != entry.end() && it->is_string() && !it->get_ref<const std::string&>().empty()
               ? &it->get_ref<const std::string&>()
               : nullptr;
}

// A missing or non-integer side reads 0, which the fragment check in FromJsonText then turns into
// a skipped entry.
int Side(const nlohmann::json& size, const char* key) {
    auto it = size.find(key);
    return it != size.end() && it->is_number_integer() ? it->get<int>() : 0;
}

}  // namespace

std::shared_ptr<JigsawAsset> JigsawAsset::Load(const std::string& path) {
    std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text) {
        engine::Log::Error(std::string(kLogMissing) + path);
        return nullptr;
    }
    return FromJsonText(*text, path);
}

std::shared_ptr<JigsawAsset> JigsawAsset::FromJsonText(const std::string& text, const std::string& source) {
    // With exceptions switched off, a syntax error gives a discarded value, which is tested below.
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    auto list = json.is_object() ? json.find("jigsawInfos") : json.end();
    if (json.is_discarded() || !json.is_object() || list == json.end() || !list->is_array()) {
        engine::Log::Error(std::string(kLogMalformed) + source);
        return nullptr;
    }
    auto asset = std::make_shared<JigsawAsset>();
    for (size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& entry = (*list)[i];
        const std::string where = std::string(kLogBadEntry) + source + " #" + std::to_string(i);
        const std::string* name = entry.is_object() ? Text(entry, "pictureName") : nullptr;
        const std::string* picture = entry.is_object() ? Text(entry, "picture") : nullptr;
        auto size = entry.is_object() ? entry.find("size") : entry.end();
        if (!name || !picture || size == entry.end() || !size->is_object()) {
            engine::Log::Warning(where + ": needs pictureName, picture and size");
            continue;
        }
        JigsawInfo info;
        info.pictureName = *name;
        info.size = {Side(*size, "x"), Side(*size, "y")};
        // A 4 by 0 grid has no fragments and is left out here, so each picture in the list adds at
        // least one fragment to the running sums of JigsawManager.
        if (info.FragmentCount() <= 0) {
            engine::Log::Warning(where + ": the fragment grid needs at least one column and row");
            continue;
        }
        // Loading waits until the checks have passed, so a rejected entry loads no sprite.
        info.pictureSpr = engine::Sprites::Load(*picture);
        const std::string* preview = Text(entry, "preview");
        // Without a preview of its own, a picture shares its full sprite.
        info.previewPictureSpr = preview ? engine::Sprites::Load(*preview) : info.pictureSpr;
        asset->jigsawInfos.push_back(std::move(info));
    }
    return asset;
}
