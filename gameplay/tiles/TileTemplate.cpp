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
    return [=](engine::Transform* parent) -> TileScr* {
        engine::World& world = engine::World::Current();
        engine::GameObject* root = world.CreateGameObject("Tile", parent);
        root->layer = layer;
        auto* collider = root->AddComponent<engine::BoxCollider2D>();
        collider->size = colliderSize;
        engine::GameObject* box = world.CreateGameObject("Box", &root->transform());
        box->transform().SetLocalPosition({boxOffset.x, boxOffset.y, 0});
        auto* boxRenderer = box->AddComponent<engine::SpriteRenderer>();
        boxRenderer->size = boxSize;
        engine::GameObject* icon = world.CreateGameObject("Icon", &root->transform());
        // Slightly nearer the camera, so the icon draws over its box at the same sorting order.
        icon->transform().SetLocalPosition({iconOffset.x, iconOffset.y, -0.01f});
        auto* iconRenderer = icon->AddComponent<engine::SpriteRenderer>();
        iconRenderer->size = iconSize;
        auto* tile = root->AddComponent<TileScr>();
        tile->tileBox_SpriteRenderer = boxRenderer;
        tile->tileIcon_SpriteRenderer = iconRenderer;
        return tile;
    };
}

}  // namespace Gameplays::Zorvik
