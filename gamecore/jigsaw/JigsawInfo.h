#pragma once

#include <string>

#include "engine/scene2d/Sprite.h"

// One picture of the collection (editor content): its name key, the full picture, its preview
// and its grid of fragments (x columns, y rows).
class JigsawInfo {
  public:
    std::string pictureName;
    engine::SpritePtr pictureSpr;
    engine::SpritePtr previewPictureSpr;
    int sizeX = 3;
    int sizeY = 3;

    const std::string& PictureName() const { return pictureName; }
    const engine::SpritePtr& PictureSpr() const { return pictureSpr; }
    const engine::SpritePtr& PreviewPictureSpr() const { return previewPictureSpr; }
};
