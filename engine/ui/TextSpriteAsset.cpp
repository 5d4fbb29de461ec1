/*
 * Reads a JSON list of sprite paths into a table addressed by position. The table goes to its
 * caller as a shared pointer; separately, one process-wide slot holds the table that SetDefault()
 * stores and Default() hands out. Loading does not fill that slot, so Default() is null until
 * something sets it.
 */
#include "engine/ui/TextSpriteAsset.h"
#include "engine/core/JsonReader.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine::ui {
namespace {
std::shared_ptr<const TextSpriteAsset>& DefaultSlot() {
    static std::shared_ptr<const TextSpriteAsset> slot;
    return slot;
}
}  // namespace

SpritePtr TextSpriteAsset::Get(int index) const {
    // The index can come from text markup, so a negative or too large one yields null instead of
    // reading outside the vector.
    if (index < 0 || index >= static_cast<int>(sprites.size())) return nullptr;
    return sprites[static_cast<size_t>(index)];
}

std::shared_ptr<TextSpriteAsset> TextSpriteAsset::Load(const std::string& relativePath) {
    auto text = Resources::LoadText(relativePath);
    if (!text) {
        Log::Warning(std::string(kLogBadAsset) + relativePath);
        return nullptr;
    }
    auto json = engine::JsonReader::Parse<nlohmann::json>(*text);
    if (json.is_discarded() || !json.is_object() || !json.contains("sprites") ||
        !json["sprites"].is_array()) {
        Log::Warning(std::string(kLogBadAsset) + relativePath);
        return nullptr;
    }
    auto asset = std::make_shared<TextSpriteAsset>();
    for (const auto& entry : json["sprites"]) {
        // One bad entry refuses the whole list: skipping it would shift the later sprites down, so
        // <sprite=2> would show what was listed at 3.
        if (!entry.is_string()) {
            Log::Warning(std::string(kLogBadAsset) + relativePath);
            return nullptr;
        }
        asset->sprites.push_back(Sprites::Load(entry.get<std::string>()));
    }
    return asset;
}

void TextSpriteAsset::SetDefault(std::shared_ptr<const TextSpriteAsset> asset) {
    DefaultSlot() = std::move(asset);
}

std::shared_ptr<const TextSpriteAsset> TextSpriteAsset::Default() {
    return DefaultSlot();
}

}  // namespace engine::ui
