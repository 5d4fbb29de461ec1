#pragma once

#include <string>

#include "engine/scene2d/Sprite.h"

// One picture of the collection: its name key, the full picture, its preview and its grid of
// fragments (x columns, y rows).
class JigsawInfo {
  public:
    struct Size {
        int x = 0;
        int y = 0;
    };
    std::string pictureName;
    engine::SpritePtr pictureSpr;
    engine::SpritePtr previewPictureSpr;
    Size size;

    const std::string& PictureName() const { return pictureName; }
    const engine::SpritePtr& PictureSpr() const { return pictureSpr; }
    const engine::SpritePtr& PreviewPictureSpr() const { return previewPictureSpr; }
    Size GetSize() const { return size; }
    // Fragments of the picture; a grid with a side below 1 has none.
    int FragmentCount() const { return size.x > 0 && size.y > 0 ? size.x * size.y : 0; }
};
