/*
 * Builds a board of stacked tiles from a parsed level, moves free tiles into a tray and clears
 * them there in threes until the level is won or lost. SetLevelStruct, GetLevelStruct and
 * CreateLevel run in that order. A released press goes through OnPointerUp to Pickup; OnPickedup
 * then acts on what the tray finds, and a triple is finished by a coroutine ending in
 * IEFinishCollect. Boosters change the same tray and board, so tray changes hold the recursive
 * trayLock, which nested methods take again. Update drives the combo, pet and clock timers.
 */
#include "gameplay/controller/GameplayLevelController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/scene2d/BoxCollider2D.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "framework/extensions/ExtList.h"
#include "gameplay/controller/AddSlot.h"
#include "gameplay/controller/GameplayController.h"
#include "gameplay/controller/IUiPlayPanel.h"
#include "gameplay/tiles/TileAssetController.h"
#include "gameplay/tiles/TileScr.h"

namespace Gameplays::Zorvik {
using engine::Vec2;
using engine::Vec3;
using MyManager::Gameplay::LoseReason;
using TrayLock = std::lock_guard<std::recursive_mutex>;

namespace {
constexpr float kTileSize = TileAssetController::tileSize;
constexpr float kLayerStep = TileAssetController::tileSizeY;
// A tile without a collider is never under another.
constexpr engine::Rect kNoBounds{0, 0, -1, -1};

// A template so that it takes both vectors and a Triple. It compares pointers, so two tiles of
// equal type are still different entries.
template <class List>
bool Contains(const List& list, const TileScr* tile) {
    return std::find(list.begin(), list.end(), tile) != list.end();
}
}  // namespace

// ---------------------------------------------------------------- board

void GameplayLevelController::SetLevelStruct(const std::string& textAsset) {
    level_TextAsset = textAsset;
}

// The old level is dropped before parsing, so a failed parse leaves levelStruct empty and
// CreateLevel refuses instead of building the previous level again.
void GameplayLevelController::GetLevelStruct() {
    levelStruct.reset();
    if (!level_TextAsset) throw LevelFormatError(kLogNoLevelText);
    try {
        levelStruct = LevelStruct::Parse(*level_TextAsset);
    } catch (const LevelFormatError& e) {
        // Rethrown as the same type with a prefix, so a caller catches one exception type for
        // missing and malformed text alike.
        throw LevelFormatError(std::string(kLogNotALevel) + e.what());
    }
}

// Returns false when the level is refused or cannot be dealt, and throws when a row is short or no
// tile object is to be had. ClearLevel has run in each of these cases, so a failed call leaves an
// empty board.
bool GameplayLevelController::CreateLevel() {
    uiPlayPanel = getPlayPanel ? getPlayPanel() : nullptr;
    ClearLevel();
    if (!levelStruct) {
        engine::Log::Error(kLogNoLevelText);
        return false;
    }
    // Refused before anything is laid out, so no half-built board can start.
    if (auto reason = levelStruct->RefusalReason()) {
        engine::Log::Error(*reason);
        return false;
    }
    auto* assets = TileAssetController::Instance();
    if (assets) assets->boardTopInset = uiPlayPanel ? uiPlayPanel->BoardTopInset() : 0;
    // ClearLevel switched the holder off. It comes on again only after the refusals above, so a
    // refused level leaves it hidden.
    if (assets && assets->holderTrans) assets->holderTrans->gameObject().SetActive(true);
    if (assets) assets->UpdateHolderTrans();

    levelMaxSize.z = static_cast<int>(levelStruct->Layers.size());
    poolCursor = 0;
    try {
        // Layers go up from 0 because CreateLayer looks for covered tiles only among those already
        // laid out; in another order a tile would miss the ones beneath it.
        for (int layer = 0; layer < levelMaxSize.z; ++layer)
            CreateLayer(layer);
    } catch (...) {
        ClearLevel();
        throw;
    }
    OffsetLayers();
    FitCamera();
    // Dealing waits for the whole layout: the tile count must be known to be split into triples,
    // and jokers are drawn from all layers.
    if (!DealTypes()) {
        ClearLevel();
        return false;
    }
    ResetCombo();
    ResetPet();
    InitTime();
    if (addSlot) addSlot->SetActive(true);
    // The extra slot lasts for one level, so it is taken back here, and addSlot is switched on
    // again just before.
    additionSlotCount = 0;
    return true;
}

// Only cells holding 1 get a tile. The width comes from the first row: a shorter row throws, while
// extra cells in a longer one are ignored. An empty layer adds no tiles but still counts in
// levelMaxSize.z.
void GameplayLevelController::CreateLayer(int layerIndex) {
    const auto& layer = levelStruct->Layers.at(static_cast<size_t>(layerIndex));
    const int h = static_cast<int>(layer.size());
    if (h == 0) return;
    const int w = static_cast<int>(layer.front().size());
    if (w == 0) return;
    levelMaxSize.x = std::max(levelMaxSize.x, w);
    levelMaxSize.y = std::max(levelMaxSize.y, h);
    // Each layer is centred on its own size: one cell wider sits half a tile off.
    const float cx = static_cast<float>(w - 1) * 0.5f * kTileSize;
    // For 4 columns and 3 rows cx is 1.5 tiles and cy is 1 tile, so columns run from -1.5 to 1.5.
    // Row 0 is the top one: its y is 2 - 1 = 1 tile, and row 2 lands at 0 - 1 = -1.
    const float cy = static_cast<float>(h - 1) * 0.5f * kTileSize;
    auto* assets = TileAssetController::Instance();
    for (int r = 0; r < h; ++r) {
        const auto& row = layer[static_cast<size_t>(r)];
        if (static_cast<int>(row.size()) < w) throw LevelFormatError(LevelStruct::kLogShortRow);
        for (int c = 0; c < w; ++c) {
            if (row[static_cast<size_t>(c)] != 1) continue;
            TileScr* tile = assets ? assets->GetTileScr(poolCursor) : nullptr;
            if (!tile) throw std::runtime_error(kLogNoTile);
            tile->levelController = this;
            // The third part of the position is depth: layers 0, 1 and 2 sit at 1, 0 and -1 times
            // kLayerStep. TileAt relies on this when it takes the smallest z as the visible tile.
            tile->Setup(
                {c, r, layerIndex},
                {static_cast<float>(c) * kTileSize - cx, static_cast<float>(h - 1 - r) * kTileSize - cy,
                 static_cast<float>(1 - layerIndex) * kLayerStep},
                {cx, cy, 0});
            if (levelStruct->IsAllUnknowTiles) tile->SetupUnknow();
            // Covering is stored both ways: the new tile learns what lies below it, and each of
            // those learns what lies above. Layer 0 has nothing beneath it, so the search is
            // skipped.
            if (layerIndex > 0) {
                std::vector<TileScr*> bottoms = GetBottomTileScrs(tile);
                tile->SetupBottomTileScrs(bottoms);
                for (TileScr* bottom : bottoms)
                    bottom->SetupTopTileScrs(tile);
            }
            // tileScrs, tileBounds and tileGrid must grow together: the grid holds a tile's index,
            // and RaycastBottomTiles uses that index in both lists.
            tileScrs.push_back(tile);
            // Kept once here: the tiles stay put until the board is built.
            const int layer = tile->gameObject().layer;
            // A mask of -1 takes in every layer. Otherwise the bit of the object's layer must be
            // set: layer 3 with mask 8 gives 8 >> 3 = 1 and counts. The check for 0 to 31 keeps
            // the shift defined.
            const bool queried =
                raycast_LayerMask == -1 || (layer >= 0 && layer < 32 && (raycast_LayerMask >> layer) & 1);
            tileBounds.push_back(tile->colli && queried ? tile->colli->WorldBounds() : kNoBounds);
            tileGrid.Add(static_cast<int>(tileScrs.size()) - 1, tileBounds.back());
        }
    }
}

// Probes four points around the tile's position, since a tile half a cell off can rest on several
// lower ones at once. A null tile gives an empty list.
std::vector<TileScr*> GameplayLevelController::GetBottomTileScrs(TileScr* tileScr) {
    std::vector<TileScr*> list;
    if (!tileScr) return list;
    const Vec3 p = tileScr->trans->position();
    for (Vec3 offset : {TileAssetController::raycastPos1, TileAssetController::raycastPos2,
                        TileAssetController::raycastPos3, TileAssetController::raycastPos4})
        RaycastBottomTiles(tileScr, list, p + offset);
    std::erase(list, tileScr);
    return list;
}

void GameplayLevelController::RaycastBottomTiles(TileScr* tileScr, std::vector<TileScr*>& list, Vec3 point) {
    // The point query of the tile colliders, against the tiles laid out so far: they are the
    // only colliders on the tile layer then, and the physics world lists them in this order.
    for (int i : tileGrid.Near(point.xy())) {
        TileScr* tile = tileScrs[static_cast<size_t>(i)];
        // Any lower layer counts, not only the next one.
        if (tile->tileId.z >= tileScr->tileId.z || !tileBounds[static_cast<size_t>(i)].Contains(point.xy()) ||
            Contains(list, tile))
            continue;
        // A lower tile may lie under more than one of the four points; the Contains test above
        // keeps it to one entry, so CreateLayer links each pair once.
        list.push_back(tile);
    }
}

TileScr* GameplayLevelController::GetTileScr(engine::Vec3Int tileId) const {
    for (TileScr* t : tileScrs)
        if (t->tileId == tileId) return t;
    return nullptr;
}

// Gives every tile a type in such a way that each type, jokers included, occurs in a multiple of
// three; otherwise tiles would be left that no triple can clear.
bool GameplayLevelController::DealTypes() {
    const LevelStruct& level = *levelStruct;
    const int u = std::min(level.UniqueTiles, 24);
    const int jokerTriples =
        engine::Random::Range(level.JokersTriplesMinCountKey, level.JokersTriplesMaxCountKey);
    int mystery = engine::Random::Range(level.MysteryTilesMinCount, level.MysteryTilesMaxCount);
    const int n = static_cast<int>(tileScrs.size());
    // 36 tiles make 12 triples, the figure IEFinishCollect compares its count with to find the
    // win.
    collectMaxCount = n / 3;
    if (n % 3 != 0) {
        engine::Log::Error(LevelStruct::kLogNotMultipleOf3);
        return false;
    }
    if (u <= 0 || jokerTriples * 3 > n) return false;  // refused before the layout; kept as a guard
    std::vector<TileScr*> work = tileScrs;
    // Drawn without replacement: a pick is erased from work, so no tile is given two types. Jokers
    // carry type -1 and are also listed, because TransformJokers later looks for partners in that
    // list.
    for (int i = 0; i < 3 * jokerTriples; ++i) {
        int idx = engine::Random::Range(0, static_cast<int>(work.size()));
        TileScr* t = work[static_cast<size_t>(idx)];
        t->SetupType(-1);
        tileScrs_Jokers.push_back(t);
        work.erase(work.begin() + idx);
    }
    // Whole triples, cycling through the types.
    for (int type = 0; !work.empty(); ++type)
        for (int k = 0; k < 3 && !work.empty(); ++k) {
            int idx = engine::Random::Range(0, static_cast<int>(work.size()));
            // With 12 tiles left and u = 3 the triples get types 0, 1, 2 and 0, so type 0 ends up
            // with six tiles.
            work[static_cast<size_t>(idx)]->SetupType(type % u);
            work.erase(work.begin() + idx);
        }
    // With n = 0 this gives -1 and the loop below does not run. The draws may hit a tile twice, so
    // mystery is an upper limit on the tiles marked, not an exact count.
    if (mystery >= n) mystery = n - 1;
    for (int i = 0; i < mystery; ++i)
        tileScrs[static_cast<size_t>(engine::Random::Range(0, n))]->SetupMystery();
    return true;
}

// The shift grows with the layer: layer 0 stays put and layer 2 moves by twice layerOffset. The
// board's bounds are taken after the shift.
void GameplayLevelController::OffsetLayers() {
    auto* assets = TileAssetController::Instance();
    if (!assets) return;
    // Only now: the covering was found with every layer on the same grid.
    for (TileScr* t : tileScrs)
        t->SetupLayerOffset(assets->layerOffset * static_cast<float>(t->tileId.z));
    assets->boardBounds = BoardBounds();
}

engine::Rect GameplayLevelController::BoardBounds() const {
    bool any = false;
    float left = 0, right = 0, bottom = 0, top = 0;
    for (const TileScr* t : tileScrs)
        for (const engine::SpriteRenderer* r : {t->tileBox_SpriteRenderer, t->tileShadow_SpriteRenderer}) {
            if (!r) continue;
            const Vec2 half = r->DrawSize() * 0.5f;
            const Vec3 c = t->tilePos + r->transform().localPosition();
            if (!any) {
                // The first sprite seeds all four edges. Starting from 0 would pull the origin in:
                // a lone sprite centred at 5 with half width 0.5 must give 4.5 to 5.5, not 0 to
                // 5.5.
                left = right = c.x;
                bottom = top = c.y;
                any = true;
            }
            left = std::min(left, c.x - half.x);
            right = std::max(right, c.x + half.x);
            bottom = std::min(bottom, c.y - half.y);
            top = std::max(top, c.y + half.y);
        }
    if (!any) return {};
    return {left, bottom, right - left, top - bottom};
}

// Orthographic size is half the visible height, so the width is divided by the aspect and halved.
// For w = 9, an aspect of 0.5 and ten rows the candidates are 9 / 0.5 * 0.5 + 0.5 = 9.5 and 10 *
// 14 / 10 + 0.5 = 14.5; the larger wins, so both directions fit. aspect must not be 0.
float GameplayLevelController::CameraFitSize(int maxSizeX, int maxSizeY, float aspect, float minSizeX) {
    const float w = std::max(minSizeX, static_cast<float>(maxSizeX) * kTileSize + 0.5f);
    return std::max(w / aspect * 0.5f + 0.5f, static_cast<float>(maxSizeY) * 14 / 10 + 0.5f);
}

void GameplayLevelController::FitCamera() {
    engine::Camera* camera = mainCamera;
    if (!camera) return;
    float target = CameraFitSize(levelMaxSize.x, levelMaxSize.y, camera->aspect(), cameraMinSizeX);
    // A board too big for the room between the top bar and the tray is shown smaller.
    if (auto* assets = TileAssetController::Instance()) target = std::max(target, assets->BoardFitSize());
    // A new level can arrive while the last half-second tween still runs; left alive, both would
    // write orthographicSize.
    if (cameraTweener) cameraTweener->Kill();
    cameraTweener = engine::Tweens::To([camera] { return camera->orthographicSize; },
                                       [camera](float v) { camera->orthographicSize = v; }, target, 0.5f);
    cameraTweener->SetTarget(camera);
    // The tray holder and the board follow the changing size.
    cameraTweener->OnUpdate([] {
        if (auto* assets = TileAssetController::Instance()) assets->UpdateHolderTrans();
    });
}

// Also called after a failed build, so it has to cope with a board that is only partly laid out.
void GameplayLevelController::ClearLevel() {
    // The level's routines hold its tiles; none may outlive it.
    StopAllCoroutines();
    collectCount = 0;
    pickupNum = 0;
    for (TileScr* t : tileScrs)
        t->Clear();
    tileScrs.clear();
    tileBounds.clear();
    tileGrid.Clear();
    tileScrs_Jokers.clear();
    {
        TrayLock lock(trayLock);
        tileScrs_Pickedups.clear();
    }
    // CreateLayer only ever raises x and y, so without this reset a small level would keep the
    // camera fit of a bigger one before it.
    levelMaxSize = {};
    tileScr_Selected = nullptr;
    isPointer = false;
    if (auto* assets = TileAssetController::Instance()) {
        assets->boardBounds = {};
        if (assets->tileScrs_Parent) {
            // The tween is killed before the angles are set, or it could turn the parent away
            // again.
            engine::World::Current().tweens().Kill(assets->tileScrs_Parent);
            assets->tileScrs_Parent->SetLocalEulerAngles({0, 0, 0});
        }
        if (assets->holderTrans) assets->holderTrans->gameObject().SetActive(false);
    }
}

std::string GameplayLevelController::GetLevelMode() const {
    if (!levelStruct) return "Normal";
    const bool timed = levelStruct->LimitedTime > 0;
    if (levelStruct->IsAllUnknowTiles) return timed ? "Time_Unknow" : "Unknow";
    return timed ? "Time" : "Normal";
}

int GameplayLevelController::GetLayersCount() const {
    return levelStruct ? static_cast<int>(levelStruct->Layers.size()) : 0;
}

Vec2 GameplayLevelController::GetLayerSize(int layerIndex) const {
    if (!levelStruct) return {0, 0};
    return GetLayerSize(layerIndex, levelStruct->Layers);
}

// Gives columns as x and rows as y, counting columns on the first row only. An index out of range
// or an empty layer gives 0, 0.
Vec2 GameplayLevelController::GetLayerSize(int layerIndex,
                                           const std::vector<std::vector<std::vector<int32_t>>>& layers) {
    if (layerIndex < 0 || layerIndex >= static_cast<int>(layers.size())) return {0, 0};
    const auto& layer = layers[static_cast<size_t>(layerIndex)];
    if (layer.empty()) return {0, 0};
    return {static_cast<float>(layer.front().size()), static_cast<float>(layer.size())};
}

Vec3 GameplayLevelController::GetCenterOffsetPos(int width, int height) {
    return {static_cast<float>(width - 1) * 0.5f * kTileSize,
            static_cast<float>(height - 1) * 0.5f * kTileSize, 0};
}

// Here y counts upwards, while CreateLayer flips its rows. To match row r of a layer with h rows,
// pass h - 1 - r: for the top row of three that is 2. The offset fits what GetCenterOffsetPos
// returns.
Vec3 GameplayLevelController::GetTilePos(int x, int y, int layerIndex, Vec3 offset) {
    return {static_cast<float>(x) * kTileSize - offset.x, static_cast<float>(y) * kTileSize - offset.y,
            static_cast<float>(1 - layerIndex) * kLayerStep - offset.z};
}

// ---------------------------------------------------------------- pointer

TileScr* GameplayLevelController::TileAt(Vec2 worldPoint) const {
    // Where tiles overlap, the one nearest the camera is the one the player sees.
    TileScr* best = nullptr;
    for (engine::BoxCollider2D* hit : engine::Physics2D::OverlapPointAll(worldPoint, raycast_LayerMask)) {
        auto* tile = hit->gameObject().GetComponent<TileScr>();
        if (!tile) continue;
        // Only a strictly smaller z replaces the best, so at equal depth the first hit stays.
        if (!best || tile->trans->position().z < best->trans->position().z) best = tile;
    }
    return best;
}

// Shared by press and drag, told apart by tap. The selection follows the pointer: another free
// tile takes it over, while bare board or a blocked tile clears it. Nothing enters the tray before
// OnPointerUp.
void GameplayLevelController::SelectAt(Vec2 screenPos, bool tap) {
    pointerPos = {screenPos.x, screenPos.y, 0};
    if (tap) pointerDownTime = engine::Time::realtimeSinceStartup();
    TileScr* hit = nullptr;
    Vec3 world{};
    if (mainCamera) {
        world = mainCamera->ScreenToWorldPoint(screenPos);
        hit = TileAt(world.xy());
    }
    const bool selectable =
        hit && hit->isSelectable && !hit->isPickedup() && !hit->isCollecting() && !hit->isCollected();
    // Holding still over the selected tile keeps it as it is.
    if (!(tileScr_Selected && tileScr_Selected == hit && selectable && !tap)) {
        // A tap comes through here even on the tile already selected, so the tile is selected anew
        // and tileTapped is raised for that tap too.
        Deselect();
        if (selectable) {
            tileScr_Selected = hit;
            hit->Select();
            if (tap) events.tileTapped.Invoke({hit, {world.x, world.y, 0}});
        }
    }
    // Set even when nothing was hit, so that OnPointerUp does not ignore the release.
    isPointer = true;
    isDraging = false;
}

void GameplayLevelController::Deselect() {
    if (tileScr_Selected && tileScr_Selected->isSelecting) tileScr_Selected->Deselect();
    tileScr_Selected = nullptr;
}

void GameplayLevelController::OnPointerDown(Vec2 screenPos) {
    SelectAt(screenPos, true);
}

void GameplayLevelController::OnPointerDrag(Vec2 screenPos) {
    SelectAt(screenPos, false);
}

// The move into the tray happens on release. isPointer turns away a release without a press, and
// also one that arrives after ClearLevel or Revive, which both clear the flag.
void GameplayLevelController::OnPointerUp() {
    if (!isPointer) return;
    if (TileScr* sel = tileScr_Selected) {
        // A hint, an undo or another pointer may have moved or covered it since the press.
        const bool stillFree =
            sel->isSelectable && sel->IsOnBoard() && sel->Active() && Contains(tileScrs, sel);
        if (stillFree) {
            // The room test and Pickup share one lock, so no other holder of the lock can take the
            // last slot in between.
            TrayLock lock(trayLock);
            if (tray.HasRoom(MaxSlot()))
                Pickup(sel);
            else
                sel->Deselect();
        } else if (sel->isSelecting) {
            sel->Deselect();
        }
    }
    tileScr_Selected = nullptr;
    isPointer = false;
    isDraging = false;
}

// ---------------------------------------------------------------- tray

void GameplayLevelController::Reseat() {
    // Makes each tile's slot number equal its place in the tray again. Needed after an insert or a
    // removal, since the tiles behind it have changed places.
    TrayLock lock(trayLock);
    for (int k = tray.Size() - 1; k >= 0; --k)
        tray.At(k)->Sort(k);
}

// The tray chooses the slot, while pickupNum records the order of arrival, which the slot cannot
// tell. Room is not checked here; OnPointerUp has done so.
void GameplayLevelController::Pickup(TileScr* tile) {
    TrayLock lock(trayLock);
    const auto pick = tray.Pickup(tile);
    tile->Pickup(pick.slot, pickupNum);
    ++pickupNum;
    Reseat();
    // Raised with trayLock still held, so a listener must not wait for another thread that needs
    // the tray.
    events.tilePicked.Invoke({tile, pick.slot});
}

// The tray judges the landing against the current slot limit and this method acts on the verdict;
// on Nothing the tile simply stays.
void GameplayLevelController::OnPickedup(TileScr* tile) {
    TrayLock lock(trayLock);
    const TrayLanding landing = tray.Land(tile, MaxSlot());
    const auto& s = landing.slots;
    switch (landing.kind) {
        case TrayLanding::Kind::Triple:
            Collect(s[0], s[1], s[2]);
            break;
        case TrayLanding::Kind::JokerTriple:
            CollectWithJoker(s[0], s[1], s[2]);
            break;
        case TrayLanding::Kind::Full:
            LoseGame(LoseReason::NoSpace);
            break;
        case TrayLanding::Kind::Nothing:
            break;
    }
}

// SetCombo has to come before IncreaseTime, which pays by the new count: the first triple of a
// combo counts as 1, the next one as 2.
void GameplayLevelController::Collect(int i0, int i1, int i2) {
    SetCombo();
    SetPet();
    IncreaseTime(comboCount);
    StartCoroutine(IECollect(i0, i1, i2));
}

// Sorted so that the middle index is i1, whose slot TakeTriple uses as the meeting point: 4, 1, 3
// becomes 1, 3, 4 and the tiles meet at slot 3. Unlike Collect, it leaves combo, pet and clock
// alone.
void GameplayLevelController::CollectWithJoker(int i0, int i1, int i2) {
    int s[3] = {i0, i1, i2};
    std::sort(s, s + 3);
    StartCoroutine(IECollectWithJoker(s[0], s[1], s[2]));
}

void GameplayLevelController::RemoveFromTray(TileScr* tile) {
    TrayLock lock(trayLock);
    tray.Remove(tile);
}

void GameplayLevelController::RemoveFromJokers(TileScr* tile) {
    std::erase(tileScrs_Jokers, tile);
}

// Takes all three out in one step under the lock. On an empty result both coroutines end without
// touching a tile. Without a TileAssetController centre is zero.
std::optional<GameplayLevelController::Triple> GameplayLevelController::TakeTriple(int i0, int i1, int i2,
                                                                                   Vec3& centre) {
    auto* assets = TileAssetController::Instance();
    centre = assets ? assets->GetPickedSlotPosition(i1) : Vec3{};
    TrayLock lock(trayLock);
    return tray.TakeOut({i0, i1, i2});
}

engine::Task<void> GameplayLevelController::IECollect(int i0, int i1, int i2) {
    Vec3 centre;
    const auto tiles = TakeTriple(i0, i1, i2, centre);
    if (!tiles) co_return;
    // Jokers that clear together leave the list at once, before the wait, so a TransformJokers
    // running meanwhile cannot turn them into another type.
    if ((*tiles)[0]->IsUntransformedJoker())
        for (TileScr* t : *tiles)
            RemoveFromJokers(t);
    co_await engine::WaitSeconds(delayCollectTime);  // the next frame
    co_await IEFinishCollect(*tiles, centre);
}

// Reserving and retyping happen in one locked step before the first wait, so whatever runs during
// the wait already finds the new types.
engine::Task<void> GameplayLevelController::IECollectWithJoker(int i0, int i1, int i2) {
    Vec3 centre;
    const auto tiles = TakeTriple(i0, i1, i2, centre);
    if (!tiles) co_return;
    {
        TrayLock lock(trayLock);
        for (TileScr* t : *tiles)
            t->Reserve();
        TransformJokers(*tiles);
    }
    co_await engine::WaitSeconds(jokerTransformTime);
    co_await IEFinishCollect(*tiles, centre);
}

// Keeps the types completable once jokers are spent. If one joker joins two tiles of type 5, one
// tile of type 5 is left over and a joker triple is two short of nothing but its spent one. The
// loop runs for k = 1 and 2 and turns two waiting jokers into type 5, which makes three again.
// With two jokers spent only k = 2 runs, and one joker is turned.
void GameplayLevelController::TransformJokers(const Triple& tiles) {
    int type = -1;
    std::vector<TileScr*> usedJokers;
    for (TileScr* t : tiles) {
        if (t->IsUntransformedJoker()) {
            RemoveFromJokers(t);
            usedJokers.push_back(t);
        } else {
            // The last plain tile sets the type, so the plain tiles of a triple must all share it.
            type = t->tileTypeId;
        }
    }
    if (type < 0) return;  // three jokers clear as their own type; nothing to pair
    // Jokers in the tray or still flying count too: leaving them out could leave a type one short.
    std::vector<TileScr*> waiting;
    // Jokers already bound to another clear are left out; a new type would break up the triple
    // they belong to.
    for (TileScr* j : tileScrs_Jokers)
        if (!Contains(tiles, j) && j->IsUntransformedJoker() && !j->willCollect() && !j->isCollecting() &&
            !j->isCollected())
            waiting.push_back(j);
    bool trayChanged = false;
    for (size_t k = usedJokers.size(); k < 3 && !waiting.empty(); ++k) {
        int idx = engine::Random::Range(0, static_cast<int>(waiting.size()));
        TileScr* j = waiting[static_cast<size_t>(idx)];
        waiting.erase(waiting.begin() + idx);
        j->TransformJokerToUnique(type);
        if (j->isPickedup()) {
            // Equal tiles stand side by side in the tray.
            tray.Remove(j);
            tray.Insert(j);
            trayChanged = true;
        }
    }
    if (trayChanged) Reseat();
    for (TileScr* j : usedJokers)
        j->TransformJokerToUnique(type);
}

// The shared ending of both kinds of triple. tiles is passed by value, so the coroutine frame
// keeps its own copy across the wait.
engine::Task<void> GameplayLevelController::IEFinishCollect(Triple tiles, Vec3 centre) {
    for (TileScr* t : tiles)
        t->Collect(centre);
    co_await engine::WaitSeconds(collectTime);
    for (TileScr* t : tiles)
        t->Collected();
    // Closes the gap TakeTriple left in the tray, unless a pickup during the wait has already
    // reseated the rest.
    Reseat();
    ++collectCount;
    // On the last triple levelWon is raised before tripleCleared, so a listener must not take
    // tripleCleared as a sign that play goes on.
    if (collectCount >= collectMaxCount) WinGame();
    events.tripleCleared.Invoke({comboCount, centre});
}

void GameplayLevelController::WinGame() {
    Deselect();
    events.levelWon.Invoke({});
    if (gameplayController) gameplayController->WinGame();
}

// The event goes out before the controller is told; with no gameplayController it alone reports
// the end.
void GameplayLevelController::LoseGame(LoseReason loseReason) {
    Deselect();
    events.levelLost.Invoke({loseReason});
    if (gameplayController) gameplayController->LoseGame(loseReason);
}

// ---------------------------------------------------------------- counters

void GameplayLevelController::InitTime() {
    // A limit of 0, or no level at all, means untimed: limitedTime is false and the other clock
    // methods return at once.
    const int limit = levelStruct ? levelStruct->LimitedTime : 0;
    limitedTime_Max = limitedTime_Cd = static_cast<float>(limit);
    limitedTime = limit > 0;
    if (!uiPlayPanel) return;
    uiPlayPanel->ActiveTime(limitedTime);
    uiPlayPanel->SetMaxTime(limitedTime_Max);
}

void GameplayLevelController::IncreaseTime(int combo) {
    if (!limitedTime) return;
    // Adds a second plus a tenth for each further triple of the combo: combo 1 gives 1 s and combo
    // 4 gives 1.3 s. The clock never rises above the level's limit.
    limitedTime_Cd = std::min(limitedTime_Max, limitedTime_Cd + 1 + static_cast<float>(combo - 1) * 0.1f);
    if (uiPlayPanel) uiPlayPanel->SetTime(limitedTime_Cd);
}

void GameplayLevelController::UpdateTime() {
    if (!limitedTime) return;
    // Scaled time: a paused level keeps its clock.
    limitedTime_Cd -= engine::Time::deltaTime();
    if (limitedTime_Cd <= 0) {
        // Held at 0 so the panel is not given a negative time. limitedTime stays true, so
        // isPlaying has to turn false after the loss, or the next Update reports the time-out
        // again.
        limitedTime_Cd = 0;
        if (uiPlayPanel) uiPlayPanel->SetTime(limitedTime_Cd);
        LoseGame(LoseReason::TimeOut);
        return;
    }
    if (uiPlayPanel) uiPlayPanel->SetTime(limitedTime_Cd);
}

void GameplayLevelController::ReviveTime(float time) {
    if (!limitedTime) return;
    // Sets the clock rather than adding to it: 90 on a level of 60 seconds gives 60.
    limitedTime_Cd = std::min(limitedTime_Max, time);
    if (uiPlayPanel) uiPlayPanel->SetTime(limitedTime_Cd);
}

void GameplayLevelController::InitCombo() {
    ResetCombo();
}

void GameplayLevelController::SetCombo() {
    // 10 s for the first two triples of a combo, then a second less per triple down to 3 s.
    const int c = comboCount;
    // The time is worked out from the count before this triple. With the figures above, c = 0
    // gives 11, clamped to 10; c = 1 gives 10 and c = 2 gives 9.
    comboCount = c + 1;
    comboTime = comboTimeCd =
        std::clamp(maxComboTime - static_cast<float>(c - 1) * subComboTime, minComboTime, maxComboTime);
}

void GameplayLevelController::ResetCombo() {
    comboCount = 0;
    comboTime = maxComboTime;
    // 0 is the resting state: UpdateCombo does nothing until SetCombo starts a new countdown.
    comboTimeCd = 0;
}

void GameplayLevelController::UpdateCombo() {
    if (comboTimeCd <= 0) return;
    comboTimeCd -= engine::Time::deltaTime();
    if (comboTimeCd <= 0) ResetCombo();
}

void GameplayLevelController::InitPet() {
    petTimeCd = 0;
}

// Each triple from Collect restarts the wait, so the offer comes only after petItemTime without
// one. At 0 no wait is running, and it takes another triple to start it.
void GameplayLevelController::SetPet() {
    petTimeCd = petItemTime;
}

void GameplayLevelController::ResetPet() {
    petTimeCd = 0;
}

void GameplayLevelController::UpdatePet() {
    if (petTimeCd <= 0) return;
    petTimeCd -= engine::Time::deltaTime();
    if (petTimeCd > 0) return;
    petTimeCd = 0;
    // A refused offer is asked again after another full wait.
    if (!ActivePet()) petTimeCd = petItemTime;
}

bool GameplayLevelController::ActivePet() {
    return uiPlayPanel && uiPlayPanel->ActivePet();
}

// isPlaying is a callback and may be unset, which counts as not playing. The clock runs last
// because it can end the level through LoseGame.
void GameplayLevelController::Update() {
    if (!isPlaying || !isPlaying()) return;
    UpdateCombo();
    UpdatePet();
    UpdateTime();
}

void GameplayLevelController::OnDestroy() {
    // The tween's callbacks hold a bare camera pointer, so it is stopped along with this
    // controller.
    if (cameraTweener) cameraTweener->Kill();
}

// ---------------------------------------------------------------- boosters

bool GameplayLevelController::CanUndo() {
    TrayLock lock(trayLock);
    for (TileScr* t : tileScrs_Pickedups)
        if (t->CanCollect()) return true;
    return false;
}

// Finds the latest arrival by pickupNum, not by place. Picking A, B, A gives the tray A, A, B with
// numbers 0, 2, 1, so the second A goes back and not B. The event is raised even if no tile
// qualifies, so ask CanUndo first.
void GameplayLevelController::SetItemUndo() {
    {
        TrayLock lock(trayLock);
        TileScr* last = nullptr;
        for (int k = static_cast<int>(tileScrs_Pickedups.size()) - 1; k >= 0; --k) {
            TileScr* t = tileScrs_Pickedups[static_cast<size_t>(k)];
            if (t->CanCollect() && (!last || t->pickupNum > last->pickupNum)) last = t;
        }
        if (last) {
            last->Undo();
            RemoveFromTray(last);
            Reseat();
        }
    }
    events.boosterUsed.Invoke({Booster::Undo});
}

bool GameplayLevelController::CanHint(int tileTypeId) const {
    for (TileScr* t : tileScrs)
        if (t->tileTypeId == tileTypeId && t->IsOnBoard()) return true;
    return false;
}

bool GameplayLevelController::CanHint() {
    TrayLock lock(trayLock);
    // This local name hides the member tray; below, it means the plain list of tiles.
    const auto& tray = tileScrs_Pickedups;
    const int n = static_cast<int>(tray.size());
    const int e = additionSlotCount;
    if (n == 0) {
        for (TileScr* t : tileScrs)
            if (!t->isPickedup() && !t->willCollect() && !t->isCollecting() && !t->isCollected()) return true;
        return false;
    }
    // Without the extra slot, seven tiles leave no room for even one more.
    if (n > e + 6) return false;
    // A pair counts only when the board still holds its third tile: binding a pair nothing can
    // complete would leave it bound for good.
    for (int k = 0; k + 1 < n; ++k) {
        TileScr* a = tray[static_cast<size_t>(k)];
        TileScr* b = tray[static_cast<size_t>(k + 1)];
        if (a->tileTypeId == b->tileTypeId && a->CanCollect() && b->CanCollect() && CanHint(a->tileTypeId))
            return true;
    }
    // One slot is left and no pair was found; a single tile would need two more, which do not fit.
    if (n == e + 6) return false;
    if (n == 1) return tray[0]->CanCollect() && CanHint(tray[0]->tileTypeId);
    return tray[0]->tileTypeId != tray[1]->tileTypeId && tray[0]->CanCollect() &&
           CanHint(tray[0]->tileTypeId);
}

void GameplayLevelController::SetItemHint() {
    {
        TrayLock lock(trayLock);
        const int n = static_cast<int>(tileScrs_Pickedups.size());
        const int e = additionSlotCount;
        if (n == 0) {
            for (TileScr* t : tileScrs)
                if (!t->isCollecting() && !t->isCollected() && !t->willCollect()) {
                    // With an empty tray the first free tile in the list picks the type, and all
                    // three of its kind are fetched.
                    ItemHint(t->tileTypeId, 3);
                    break;
                }
        } else {
            bool done = false;
            for (int k = 0; k + 1 < n && !done; ++k) {
                TileScr* a = tileScrs_Pickedups[static_cast<size_t>(k)];
                TileScr* b = tileScrs_Pickedups[static_cast<size_t>(k + 1)];
                if (a->tileTypeId == b->tileTypeId && a->CanCollect() && b->CanCollect() &&
                    CanHint(a->tileTypeId)) {
                    // Both are reserved before the third is sent, which binds the pair to this
                    // clear.
                    a->Reserve();
                    b->Reserve();
                    ItemHint(a->tileTypeId, 1);
                    done = true;
                }
            }
            // With one slot left only a pair may be completed.
            if (!done && n != e + 6) {
                for (int k = 0; k < n; ++k) {
                    TileScr* t = tileScrs_Pickedups[static_cast<size_t>(k)];
                    if (t->CanCollect() && CanHint(t->tileTypeId)) {
                        t->Reserve();
                        // A pair lacks one tile and a single one lacks two, so the number sent
                        // always brings the group to three.
                        ItemHint(t->tileTypeId, 2);
                        break;
                    }
                }
            }
        }
    }
    events.boosterUsed.Invoke({Booster::Hint});
}

// Takes tiles in layout order, lowest layer first, and does not ask for isSelectable as
// OnPointerUp does. It sends fewer than num if the board runs out of that type.
void GameplayLevelController::ItemHint(int id, int num) {
    int sent = 0;
    for (TileScr* t : tileScrs) {
        if (sent >= num) break;
        if (t->tileTypeId != id || !t->IsOnBoard()) continue;
        HintObj(t);
        ++sent;
    }
}

// Numbers the tile like Pickup does, but checks no room and raises no tilePicked; SetItemHint has
// to make sure the tiles fit.
void GameplayLevelController::HintObj(TileScr* tile) {
    TrayLock lock(trayLock);
    const int slot = tray.HintIn(tile);
    tile->Hint(slot, pickupNum);
    ++pickupNum;
    Reseat();
}

bool GameplayLevelController::CanShuffle() {
    TrayLock lock(trayLock);
    for (TileScr* t : tileScrs)
        if (t->IsOnBoard() && !Contains(tileScrs_Pickedups, t)) return true;
    return false;
}

// Tiles keep their places and trade type and flags. Each step is a swap between a[i] and b[i], so
// the number of tiles per type stays the same even when a tile takes part in two swaps.
void GameplayLevelController::SetItemShuffle() {
    {
        TrayLock lock(trayLock);
        std::vector<TileScr*> a;
        for (TileScr* t : tileScrs)
            if (t->IsOnBoard() && !Contains(tileScrs_Pickedups, t)) a.push_back(t);
        std::vector<TileScr*> b = a;
        ExtList::Shuffle(b);
        for (size_t i = 0; i < a.size(); ++i) {
            TileScr* x = a[i];
            TileScr* y = b[i];
            if (x->numId == y->numId) continue;
            // Saved first, because x is overwritten before y receives these values.
            const int type = x->tileTypeId;
            const bool mystery = x->isMystery, joker = x->isJoker, transformed = x->isJokerTransformed;
            // Both leave the joker list before the swap and are listed again afterwards by their
            // new state; otherwise the list would name tiles that are no longer jokers.
            for (TileScr* t : {x, y})
                if (t->IsUntransformedJoker()) RemoveFromJokers(t);
            x->Shuffer(y->tileTypeId, y->isMystery, y->isJoker, y->isJokerTransformed);
            y->Shuffer(type, mystery, joker, transformed);
            // A transformed joker can still be listed; it must not be listed twice.
            for (TileScr* t : {x, y})
                if (t->IsUntransformedJoker() && !Contains(tileScrs_Jokers, t)) tileScrs_Jokers.push_back(t);
        }
    }
    events.boosterUsed.Invoke({Booster::Shuffle});
}

void GameplayLevelController::AddSlot() {
    if (addSlot) addSlot->SetActive(false);
    // Set to 1 rather than raised, so a second call in the same level adds no further slot.
    additionSlotCount = 1;
    events.boosterUsed.Invoke({Booster::AddSlot});
}

void GameplayLevelController::Revive() {
    // Cleared first, so a press still held from before the loss does not pick a tile on release.
    isPointer = false;
    Deselect();
    {
        TrayLock lock(trayLock);
        std::stable_sort(tileScrs_Pickedups.begin(), tileScrs_Pickedups.end(),
                         [](const TileScr* l, const TileScr* r) { return l->CompareTo(*r) < 0; });
        // A full tray would lose again at once, so its tiles are sent back and the list is
        // emptied.
        if (static_cast<int>(tileScrs_Pickedups.size()) >= MaxSlot()) {
            for (TileScr* t : tileScrs_Pickedups)
                if (t->isPickedup() && !t->isCollecting() && !t->isCollected()) t->Revive();
            tileScrs_Pickedups.clear();
        } else {
            // A time-out keeps the tray; its tiles move to the slots of their new order.
            Reseat();
        }
    }
    ResetCombo();
    ResetPet();
    // Does nothing on an untimed level.
    ReviveTime(reviveTime);
}

}  // namespace Gameplays::Zorvik
