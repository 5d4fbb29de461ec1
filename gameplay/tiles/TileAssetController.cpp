/*
 * Pools the board's tiles, dresses them with sprites, materials and tints, and works out where the
 * board and the picked-tile holder sit under the camera. A tile's place in tileScrs is also its
 * numId, which SetIcon and SetMainColor use to find it again. ApplyAssets fills the sprites,
 * materials and colours the other methods read, so it has to run before tiles are painted. The
 * Room methods measure in units of the camera's orthographic size, which BoardFitSize and
 * UpdateHolderTrans turn into world sizes.
 */
#include "gameplay/tiles/TileAssetController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/Letterbox.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "framework/extensions/ExtList.h"
#include "gameplay/common/HtmlColor.h"
#include "gameplay/effects/EffectObjInfo.h"
#include "gameplay/tiles/TileAssetsInfo.h"
#include "gameplay/tiles/TileScr.h"

namespace Gameplays::Zorvik {
using engine::Vec3;
using MyManager::GameElements::EffectSystem::EffectObjInfo;

const int32_t TileAssetController::iconTexId = EffectObjInfo::StringHash("iconTex");
const int32_t TileAssetController::mainColorId = EffectObjInfo::StringHash("mainColor");
const int32_t TileAssetController::theme0ColorId = EffectObjInfo::StringHash("theme0Color");
const int32_t TileAssetController::theme1ColorId = EffectObjInfo::StringHash("theme1Color");
const int32_t TileAssetController::theme2ColorId = EffectObjInfo::StringHash("theme2Color");

namespace {
engine::SpritePtr LoadOrNone(const std::string& path) {
    // An empty path gives no sprite and skips the load.
    return path.empty() ? nullptr : engine::Sprites::Load(path);
}
}  // namespace

void TileAssetController::LateAwake() {
    mainColor_SelectableHtml = HtmlColor::ToRGBA(mainColor_Selectable);
    mainColor_UnselectableHtml = HtmlColor::ToRGBA(mainColor_Unselectable);
}

void TileAssetController::ApplyAssets(const TileAssetsInfo& info) {
    pickUpPos_Curve = info.pickUpPos_Curve;
    pickupScale_Curve = info.pickupScale_Curve;
    pickup_Curve = info.pickup_Curve;
    collect_Curve = info.collect_Curve;
    iconJoker = LoadOrNone(info.iconJoker);
    iconUnknow = LoadOrNone(info.iconUnknow);
    boxMystery = LoadOrNone(info.boxMystery);
    boxUnknow = LoadOrNone(info.boxUnknow);
    boxNormalSpr = LoadOrNone(info.boxNormalSpr);
    material = info.material;
    jokerMaterial = info.jokerMaterial;
    mainColor_Selectable = info.mainColor_Selectable;
    mainColor_Unselectable = info.mainColor_Unselectable;
    layerOffset = {info.layerOffset.x, info.layerOffset.y, 0};
    // Order matters: themeColors holds three moods per theme, so index 5 is theme 1 at night (1 *
    // 3 + 2).
    engine::Color* themes[9] = {&theme0Color_Normal, &theme0Color_EyeCare, &theme0Color_Night,
                                &theme1Color_Normal, &theme1Color_EyeCare, &theme1Color_Night,
                                &theme2Color_Normal, &theme2Color_EyeCare, &theme2Color_Night};
    for (int i = 0; i < 9; ++i)
        *themes[i] = info.themeColors[i];
    // The text forms are derived from the two colours just replaced, so they are built again here.
    mainColor_SelectableHtml = HtmlColor::ToRGBA(mainColor_Selectable);
    mainColor_UnselectableHtml = HtmlColor::ToRGBA(mainColor_Unselectable);
}

TileScr* TileAssetController::GetTileScr() {
    size_t from = 0;
    return GetTileScr(from);
}

// Hands out the first inactive tile at or after from, and makes a new one when none is left. The
// caller keeps from between calls, so a batch scans the pool once and doesn't get the same tile
// twice, even before the tiles are activated. Tiles freed before from are not seen until a scan
// starts again at 0.
TileScr* TileAssetController::GetTileScr(size_t& from) {
    for (; from < tileScrs.size(); ++from)
        if (!tileScrs[from]->Active()) return tileScrs[from++];
    if (!tileScr_Pref) return nullptr;
    TileScr* t = tileScr_Pref(tileScrs_Parent);
    if (!t) return nullptr;
    // The id is the size before the push, so it equals the index the tile is about to take; keep
    // these two steps in this order.
    t->Initialized(static_cast<int>(tileScrs.size()));
    tileScrs.push_back(t);
    from = tileScrs.size();
    return t;
}

void TileAssetController::SetupThemeIcon(const std::vector<engine::SpritePtr>& sprites) {
    themeIcons = sprites;
    // Shuffling the copy changes which picture each icon index stands for, so active tiles are
    // told to redraw; the caller's list keeps its order.
    ExtList::Shuffle(themeIcons);
    for (TileScr* t : tileScrs)
        if (t->Active()) t->ChangeTheme();
}

void TileAssetController::SetIcon(int numId, engine::SpriteRenderer* boxRenderer,
                                  engine::SpriteRenderer* iconRenderer, int iconIndex, bool isJoker,
                                  bool isUnknowing, bool isMystering) {
    // An id outside the pool still paints the given renderers, only the tile's own material is
    // skipped.
    TileScr* tile = numId >= 0 && numId < static_cast<int>(tileScrs.size())
                        ? tileScrs[static_cast<size_t>(numId)]
                        : nullptr;
    // Mystery wins over unknown and leaves before the material is touched.
    if (isMystering) {
        if (boxRenderer) boxRenderer->sprite = boxMystery;
        if (iconRenderer) iconRenderer->SetEnabled(false);
        return;
    }
    // A hidden joker keeps the plain material, so its look does not give it away.
    if (tile) tile->iconMaterial = isJoker && !isUnknowing ? &jokerMaterial : &material;
    if (isUnknowing) {
        if (boxRenderer) boxRenderer->sprite = boxUnknow;
        if (iconRenderer) iconRenderer->SetEnabled(false);
        return;
    }
    if (boxRenderer) boxRenderer->sprite = boxNormalSpr;
    if (!iconRenderer) return;
    iconRenderer->sprite = GetIcon(iconIndex, isJoker, false);
    // A type with no icon in the theme shows an empty face.
    iconRenderer->SetEnabled(iconRenderer->sprite != nullptr);
}

engine::SpritePtr TileAssetController::GetIcon(int iconIndex, bool isJoker, bool isUnknow) const {
    if (isJoker) return iconJoker;
    if (isUnknow) return iconUnknow;
    if (iconIndex < 0 || iconIndex >= static_cast<int>(themeIcons.size())) return nullptr;
    return themeIcons[static_cast<size_t>(iconIndex)];
}

void TileAssetController::SetMainColor(int numId, engine::SpriteRenderer* boxRenderer,
                                       engine::SpriteRenderer* iconRenderer, engine::Color color,
                                       float time) {
    if (!boxRenderer) return;
    TileScr* tile = numId >= 0 && numId < static_cast<int>(tileScrs.size())
                        ? tileScrs[static_cast<size_t>(numId)]
                        : nullptr;
    // A new tint replaces a running one.
    if (tile)
        tile->KillColorTweens();
    else
        engine::World::Current().tweens().Kill(boxRenderer);
    if (time <= 0) {
        boxRenderer->color = color;
        if (iconRenderer) iconRenderer->color = color;
        return;
    }
    auto box = engine::Tweens::To([boxRenderer] { return boxRenderer->color; },
                                  [boxRenderer](engine::Color c) { boxRenderer->color = c; }, color, time);
    box->SetTarget(boxRenderer);
    if (tile) tile->TrackColorTween(box);
    if (!iconRenderer) return;
    auto icon = engine::Tweens::To([iconRenderer] { return iconRenderer->color; },
                                   [iconRenderer](engine::Color c) { iconRenderer->color = c; }, color, time);
    // The icon's tween is filed under the box renderer too, so the single Kill above stops both
    // when there is no tile to track them.
    icon->SetTarget(boxRenderer);
    if (tile) tile->TrackColorTween(icon);
}

Vec3 TileAssetController::GetPickedSlotPosition(int pickedIndex) const {
    if (!tileScrs_PickedSlots_Parent || tileScrs_PickedSlots_Parent->childCount() == 0) return {};
    const int n = tileScrs_PickedSlots_Parent->childCount();
    // Any index outside the slots, negative ones included, falls to the last slot: with 7 slots, 9
    // becomes 6.
    if (pickedIndex < 0 || pickedIndex >= n) pickedIndex = n - 1;
    return tileScrs_PickedSlots_Parent->GetChild(pickedIndex)->position();
}

void TileAssetController::UpdateHolderTrans() {
    engine::Camera* camera = mainCamera;
    if (!camera) return;
    const float o = camera->orthographicSize;
    const float a = camera->aspect();
    if (holderTrans) {
        holderTrans->SetPosition(camera->transform().TransformPoint({0, o * -0.39999998f, 10}));
        // At an aspect of 0.5625 the last factor is 1, so a size of 10 gives a scale of 1.2; wider
        // views enlarge the holder in proportion.
        holderTrans->SetLocalScale(Vec3::One() * (o * 0.120000005f * (a / 0.5625f)));
    }
    if (tileScrs_Parent) {
        // The board's middle sits in the middle of its room, whatever the layers' offsets.
        const engine::Vec2 mid = boardBounds.Center();
        const float y = o * (RoomTop() + RoomBottom()) * 0.5f - mid.y;
        const Vec3 p = tileScrs_Parent->position();
        tileScrs_Parent->SetPosition({camera->transform().position().x - mid.x, y, p.z});
    }
}

// Gives the smallest orthographic size at which the board fits its room both ways, or 0 when the
// board or the room has no extent. With a room 1.2 tall and 0.9 wide, a 6 by 5.4 board needs 5 for
// height and 6 for width, so 6 is returned.
float TileAssetController::BoardFitSize() const {
    if (boardBounds.w <= 0 || boardBounds.h <= 0) return 0;
    const float tall = RoomTop() - RoomBottom();
    const float wide = RoomHalfWidth() * 2;
    if (tall <= 0 || wide <= 0) return 0;
    return std::max(boardBounds.h / tall, boardBounds.w / wide);
}

float TileAssetController::RoomTop() const {
    const float canvasHeight = engine::Letterbox::kReferenceSize.y;
    // The view runs from -1 to 1, two units over the canvas height, hence the doubled inset: 200
    // on a canvas 2000 high gives 0.8.
    return 1 - 2 * boardTopInset / canvasHeight;
}

float TileAssetController::RoomBottom() const {
    const float canvasHeight = engine::Letterbox::kReferenceSize.y;
    // The holder's picture is its sprite size at the holder's scale (0.12 of the size).
    float trayHalf = 0;
    if (holderTrans)
        if (auto* picture = holderTrans->gameObject().GetComponent<engine::SpriteRenderer>())
            trayHalf = picture->DrawSize().y * 0.5f * 0.120000005f;
    // Starts at the holder's centre, the same -0.4 used to place it, then climbs half its picture
    // and the gap. A picture 2 high adds 0.12, giving -0.28 before the gap. Change the constants
    // here and in UpdateHolderTrans together.
    return -0.39999998f + trayHalf + 2 * kBoardTrayGap / canvasHeight;
}

float TileAssetController::RoomHalfWidth() const {
    const engine::Vec2 canvas = engine::Letterbox::kReferenceSize;
    // Half the width in half-heights, less the margin on each side: a 1000 by 2000 canvas with a
    // margin of 50 gives 0.5 * 0.9 = 0.45.
    return canvas.x / canvas.y * (1 - 2 * kBoardSideMargin / canvas.x);
}

int TileAssetController::RandomExcept(int min, int max, int except) {
    int r = engine::Random::Range(min, max);
    if (r < except) return r;
    // Draws from except upwards move on by one, so with max 5 and except 2 a draw of 2 becomes 3;
    // the zero test avoids a modulo by zero.
    return max == 0 ? 0 : (r + 1) % max;
}

}  // namespace Gameplays::Zorvik
