/*
 * Turns one tile layout description into a builder function that can be called repeatedly. Make
 * copies the settings it needs; each call of the result then creates a root object with the
 * collider, a shadow child when a shadow sprite is named, and the box and icon children. Last, it
 * hands their renderers to the TileScr on the root. Children are placed relative to the root, so
 * moving it moves the whole tile.
 */
#include "gameplay/tiles/TileTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene2d/BoxCollider2D.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "gameplay/tiles/TileScr.h"

namespace Gameplays::Zorvik {

TileAssetController::TileTemplate TileTemplate::Make(const TileAssetsInfo& info) {
    const int layer = info.tileLayer;
    const engine::Vec2 colliderSize = info.colliderSize;
    const engine::Vec2 boxSize = info.boxSize, boxOffset = info.boxOffset;
    const engine::Vec2 iconSize = info.iconSize, iconOffset = info.iconOffset;
    const engine::Vec2 shadowOffset = info.shadowOffset;
    const engine::Color shadowColor = info.shadowColor;
    const std::string shadowSprite = info.boxShadow;
    // The copies captured here let the builder outlive the TileAssetsInfo it was made from.
    return [=](engine::Transform* parent) -> TileScr* {
        engine::World& world = engine::World::Current();
        engine::GameObject* root = world.CreateGameObject("Tile", parent);
        root->layer = layer;
        auto* collider = root->AddComponent<engine::BoxCollider2D>();
        collider->size = colliderSize;
        engine::SpriteRenderer* shadowRenderer = nullptr;
        if (!shadowSprite.empty()) {
            // The shadow offset counts from the box, not from the root: a box at y 0.1 with a
            // shadow offset of -0.05 puts the shadow at y 0.05.
            engine::GameObject* shadow = world.CreateGameObject("Shadow", &root->transform());
            // Just behind its own box, in front of every tile laid out before it.
            shadow->transform().SetLocalPosition(
                {boxOffset.x + shadowOffset.x, boxOffset.y + shadowOffset.y, 0.005f});
            shadowRenderer = shadow->AddComponent<engine::SpriteRenderer>();
            shadowRenderer->sprite = engine::Sprites::Load(shadowSprite);
            shadowRenderer->size = boxSize;
            shadowRenderer->color = shadowColor;
        }
        engine::GameObject* box = world.CreateGameObject("Box", &root->transform());
        box->transform().SetLocalPosition({boxOffset.x, boxOffset.y, 0});
        auto* boxRenderer = box->AddComponent<engine::SpriteRenderer>();
        boxRenderer->size = boxSize;
        engine::GameObject* icon = world.CreateGameObject("Icon", &root->transform());
        // Slightly nearer the camera, so the icon draws over its box at the same sorting order.
        icon->transform().SetLocalPosition({iconOffset.x, iconOffset.y, -0.01f});
        auto* iconRenderer = icon->AddComponent<engine::SpriteRenderer>();
        iconRenderer->size = iconSize;
        // The renderer pointers are filled in only after AddComponent returns, and the shadow one
        // stays null when no shadow sprite is named.
        auto* tile = root->AddComponent<TileScr>();
        tile->tileBox_SpriteRenderer = boxRenderer;
        tile->tileIcon_SpriteRenderer = iconRenderer;
        tile->tileShadow_SpriteRenderer = shadowRenderer;
        return tile;
    };
}

}  // namespace Gameplays::Zorvik
