/*
 * Turns the catalogue file into item entries in two steps: Load fetches the text, and FromJsonText
 * parses it and hands each array element to ItemInfo::FromJson. A wrong top level gives a null
 * asset, while a bad element costs only itself. Surviving entries keep their file order, but a
 * skipped one moves the later ones down, so an index in the result need not match the file.
 */
#include "gamecore/inventory/InventoryAsset.h"
#include "engine/core/JsonReader.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

std::shared_ptr<InventoryAsset> InventoryAsset::Load(const std::string& path) {
    std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text) {
        engine::Log::Error(std::string(kLogMissing) + path);
        return nullptr;
    }
    return FromJsonText(*text, path);
}

std::shared_ptr<InventoryAsset> InventoryAsset::FromJsonText(const std::string& text,
                                                             const std::string& source) {
    nlohmann::json json = engine::JsonReader::Parse<nlohmann::json>(text);
    auto list = json.is_object() ? json.find("itemInfos") : json.end();
    if (json.is_discarded() || !json.is_object() || list == json.end() || !list->is_array()) {
        engine::Log::Error(std::string(kLogMalformed) + source);
        return nullptr;
    }
    auto asset = std::make_shared<InventoryAsset>();
    for (size_t i = 0; i < list->size(); ++i) {
        std::string why;
        std::optional<ItemInfo> info = ItemInfo::FromJson((*list)[i], &why);
        if (!info) {
            // The logged number is the zero-based position in the file's array, not in the
            // resulting list.
            engine::Log::Warning(std::string(kLogBadEntry) + source + " #" + std::to_string(i) + ": " + why);
            continue;
        }
        asset->itemInfos.push_back(std::move(*info));
    }
    return asset;
}
