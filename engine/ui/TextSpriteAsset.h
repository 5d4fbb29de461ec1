#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene2d/Sprite.h"

namespace engine::ui {

// The pictures a text shows for <sprite=N> (the coin glyph and the like), by index.
class TextSpriteAsset {
  public:
    static constexpr std::string_view kLogBadAsset = "Text sprites: cannot read ";

    std::vector<SpritePtr> sprites;

    SpritePtr Get(int index) const;

    // A JSON list of sprite paths under the assets folder: { "sprites": ["ui/icons/icon_coin.png"] }.
    // Nothing (and a log line) when the file is missing or malformed.
    static std::shared_ptr<TextSpriteAsset> Load(const std::string& relativePath);
    // The table texts use when they name none of their own.
    static void SetDefault(std::shared_ptr<const TextSpriteAsset> asset);
    static std::shared_ptr<const TextSpriteAsset> Default();
};

}  // namespace engine::ui
