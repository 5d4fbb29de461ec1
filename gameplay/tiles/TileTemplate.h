#pragma once

#include "gameplay/tiles/TileAssetController.h"
#include "gameplay/tiles/TileAssetsInfo.h"

namespace Gameplays::Zorvik {

// The tile template: a builder that makes one tile's object tree (box and icon sprites, the
// box collider the point queries use) on the tile layer.
class TileTemplate {
  public:
    static TileAssetController::TileTemplate Make(const TileAssetsInfo& info);
};

}  // namespace Gameplays::Zorvik
