#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Tween.h"
#include "engine/math/Color.h"
#include "engine/math/Vec.h"
#include "gameplay/board/TrayTile.h"

namespace engine {
class BoxCollider2D;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Gameplays::Zorvik {

class GameplayLevelController;
struct TileMaterial;

// One tile of the board: its place, mystery/hidden states, free or blocked state, its tray slot,
// and its animations; its type, joker flags and life state are the tray's (TrayTile). Tiles find
// each other by identifier through the level.
class TileScr : public engine::Component, public TrayTile {
  public:
    static constexpr engine::Vec3Int tileIdDef{-1, -1, -1};
    static constexpr engine::Vec3 tileEulerAngleDef{0, 0, 0};
    static constexpr engine::Vec3 tileEulerAngleMystery{0, 90, 0};
    static constexpr int kBoardSortingOrder = 100;
    static constexpr int kTopSortingOrder = 5000;

    // Template parts (set by the tile template).
    engine::SpriteRenderer* tileBox_SpriteRenderer = nullptr;
    engine::SpriteRenderer* tileIcon_SpriteRenderer = nullptr;
    // Shown while the tile lies on the board; none in a template without one.
    engine::SpriteRenderer* tileShadow_SpriteRenderer = nullptr;

    int numId = 0;
    engine::Vec3Int tileId = tileIdDef;
    engine::Transform* trans = nullptr;
    engine::BoxCollider2D* colli = nullptr;
    engine::Vec3 tilePos{};
    engine::Vec3 centerOffsetPos{};
    bool isMystery = false;
    bool isMystering = false;
    bool isUnknow = false;
    bool isSelectable = false;
    bool isSelecting = false;
    int pickupIndex = -1;
    engine::Vec3 wp1{};
    std::vector<engine::Vec3Int> bottomTileIds;
    std::vector<engine::Vec3Int> topTileIds;
    engine::TweenHandle pathTweener;
    // The icon material SetIcon chose last.
    const TileMaterial* iconMaterial = nullptr;
    // The level this tile is laid out in; tiles look each other up through it.
    GameplayLevelController* levelController = nullptr;

    bool Active() const;
    void Active(bool value);

    void Initialized(int numId);
    void Setup(engine::Vec3Int tileId, engine::Vec3 tilePos, engine::Vec3 centerOffsetPos);
    void SetupType(int tileTypeId);
    void SetupMystery();
    void SetupUnknow();
    // Moves the tile (and where it comes back to) by its layer's drawing offset.
    void SetupLayerOffset(engine::Vec3 offset);
    void SetupBottomTileScrs(const std::vector<TileScr*>& tiles);
    void SetupTopTileScrs(TileScr* tile);
    void SetSelectable(bool selectable, float time);
    void OnTopTileScrPickup();
    void Select();
    void Deselect();
    // The flight into the tray; the tray has already taken the tile in.
    void Pickup(int pickupIndex, int pickupNum);
    void OnPickup_Update();
    void OnPickupCompleted();
    void Sort(int newPickupIndex);
    void Collect(engine::Vec3 pos);
    void Collected();
    void TransformJokerToUnique(int tileTypeId);
    bool CanShuffer() const { return IsOnBoard(); }
    bool CanHint() const { return IsOnBoard(); }
    void Hint(int pickupIndex, int pickupNum);
    void Shuffer(int tileTypeId, bool isMystery, bool isJoker, bool isJokerTransformed);
    void Undo();
    void Revive();
    void OnUndo_Update();
    void OnUndo_Completed();
    void ChangeTheme();
    void Clear();
    int CompareTo(const TileScr& other) const;

    void OnDestroy() override;

    // The tile keeps its own tween handles, so stopping them costs nothing per other tween.
    void TrackTween(const engine::TweenHandle& tween);
    void KillColorTweens();
    void TrackColorTween(const engine::TweenHandle& tween);

  private:
    void UpdateIcon();
    void SetSortingOrder(int order);
    void KillTweens();
    void AnnounceFaceChange(engine::Vec3 offset);

    engine::TweenHandle sortTweener;
    engine::TweenHandle selectTweener;
    std::vector<engine::TweenHandle> tweeners;
    std::vector<engine::TweenHandle> colorTweeners;
};

}  // namespace Gameplays::Zorvik
