#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Tween.h"
#include "engine/math/Color.h"
#include "engine/math/Vec.h"
#include "gameplay/tiles/TileMaterial.h"

namespace Gameplays::Zorvik {

// The tile look and tray layout, read from "data/tile_assets.json": sprite paths of the asset
// kit, tints, materials, easing curves, the tile template's sizes and the tray slot markers.
struct TileAssetsInfo {
    int tileLayer = 8;
    engine::Vec2 boxSize{1.63f, 1.78f};
    engine::Vec2 boxOffset{0, -0.11f};
    engine::Vec2 iconSize{1.18f, 1.18f};
    engine::Vec2 iconOffset{0, 0};
    // Half-side 0.75: any half-side in (0.5, 1.02) gives the same covering, since layers sit
    // at multiples of 0.76 from each other.
    engine::Vec2 colliderSize{1.5f, 1.5f};
    // Each layer is drawn this far from the one under it, so a tile lying exactly on another
    // leaves the lower one's edge in sight. Applied after the covering is worked out; eight
    // layers must stay short of 0.77 each way, or a free tile's middle could lie under a tile
    // that does not cover it.
    engine::Vec2 layerOffset{-0.1f, 0.1f};
    // A soft shadow under each board tile, this far from it (towards the layer below).
    engine::Vec2 shadowOffset{0.1f, -0.1f};
    engine::Color shadowColor = engine::Color(0, 0, 0, 0.35f);

    std::string boxNormalSpr = "tiles/tile_box_normal.png";
    std::string boxMystery = "tiles/tile_box_mystery.png";
    std::string boxUnknow = "tiles/tile_box_unknown.png";
    std::string boxShadow = "tiles/tile_shadow.png";
    std::string iconJoker = "tiles/icon_joker.png";
    std::string iconUnknow;  // empty: none

    TileMaterial material{"TileIcon", engine::Color::White()};
    TileMaterial jokerMaterial{"TileIconJoker", engine::Color::White()};
    engine::Color mainColor_Selectable = engine::Color::White();
    engine::Color mainColor_Unselectable = engine::Color::FromRGBA8(0x9A, 0x9A, 0x9A);
    // Normal, eye-care and night colours of three theme channels (held for a tinting feature).
    engine::Color themeColors[9];

    engine::AnimationCurve pickUpPos_Curve = engine::AnimationCurve::EaseInOut();
    engine::AnimationCurve pickupScale_Curve = engine::AnimationCurve::EaseInOut();
    engine::AnimationCurve pickup_Curve = engine::AnimationCurve::Linear();
    engine::AnimationCurve collect_Curve = engine::AnimationCurve::EaseInOut();

    std::string holderSprite = "ui/tray/tray_7_slots.png";
    engine::Vec2 holderSize{7.6f, 1.63f};
    // Slot markers in the holder's space, in slot order, the extra slot last.
    std::vector<engine::Vec2> slots;

    std::string iconThemeList = "data/theme_icons.json";

    // Defaults where the file or a key is missing; a malformed file is logged.
    static TileAssetsInfo Load(const std::string& path = kDefaultPath);
    static std::optional<TileAssetsInfo> FromText(const std::string& text, const std::string& origin);
    static std::vector<engine::Vec2> DefaultSlots();

    static constexpr const char* kDefaultPath = "data/tile_assets.json";
    static constexpr const char* kLogMissing = "Tile assets not found, using defaults: ";
    static constexpr const char* kLogMalformed = "Tile assets unreadable, using defaults: ";
};

}  // namespace Gameplays::Zorvik
