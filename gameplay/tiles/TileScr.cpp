/*
 * Carries one tile through its life on the board, in the tray and back: its flags, its icon and
 * the tweens that move it. Initialized has to run first, because the other steps use trans without
 * a check. Setup then readies the tile for a level and the neighbour lists are filled. Pickup
 * flies it to a tray slot, Sort re-seats it, and from there either Collect and Collected take it
 * away or Undo brings it home. Pickup and Undo both make the tiles beneath work out again whether
 * they are free.
 */
#include "gameplay/tiles/TileScr.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene2d/BoxCollider2D.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "gameplay/controller/GameplayLevelController.h"
#include "gameplay/tiles/TileAssetController.h"

namespace Gameplays::Zorvik {
using engine::Vec3;

namespace {
Vec3 CubicBezier(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t) {
    float u = 1 - t;
    return a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) + d * (t * t * t);
}
}  // namespace

bool TileScr::Active() const {
    return gameObject().activeSelf();
}

void TileScr::Active(bool value) {
    gameObject().SetActive(value);
}

// The collider may be absent, which is why later uses test colli. The tile ends up inactive and
// stays so until Setup shows it.
void TileScr::Initialized(int id) {
    numId = id;
    trans = &transform();
    colli = gameObject().GetComponent<engine::BoxCollider2D>();
    SetSortingOrder(kBoardSortingOrder);
    Active(false);
}

void TileScr::Setup(engine::Vec3Int id, Vec3 pos, Vec3 centerOffset) {
    tileId = id;
    tilePos = pos;
    // Shifts each tile in depth by its pool number, so two tiles given the same pos still differ
    // in z: number 50 lies 1.0 lower in z than number 0.
    tilePos.z -= 0.02f * static_cast<float>(numId);
    centerOffsetPos = centerOffset;
    // Before the sorting order: a tile back from the tray lies on the board again, shadow and all.
    state = TileState::OnBoard;
    SetSortingOrder(kBoardSortingOrder);
    if (auto* assets = TileAssetController::Instance()) trans->SetParent(assets->tileScrs_Parent, false);
    trans->SetLocalPosition(tilePos);
    trans->SetLocalScale(Vec3::One());
    trans->SetLocalEulerAngles(tileEulerAngleDef);
    if (colli) colli->SetEnabled(true);
    tileTypeId = -1;
    // The flags are cleared before SetSelectable: a leftover isUnknow would make it reveal an icon
    // and announce a face change for a tile that is just being laid out.
    isMystery = isMystering = isUnknow = isJoker = isJokerTransformed = false;
    SetSelectable(true, 0);
    isSelecting = false;
    pickupIndex = pickupNum = -1;
    wp1 = {};
    bottomTileIds.clear();
    topTileIds.clear();
    Active(true);
}

// Type -1 stands for a joker. Setup also leaves the type at -1 but with isJoker off, so a tile
// becomes a joker only once this runs.
void TileScr::SetupType(int type) {
    tileTypeId = type;
    isJoker = type == -1;
    UpdateIcon();
}

void TileScr::SetupMystery() {
    // isMystery marks the kind of tile and outlasts a pickup; isMystering says whether the face is
    // covered right now. Undo needs the first to restore the second.
    isMystery = isMystering = true;
    trans->SetLocalEulerAngles(tileEulerAngleDef);
    UpdateIcon();
}

// Sets the flag without redrawing: the icon follows at the next UpdateIcon, and just while the
// tile is blocked. The flag is lost as soon as SetSelectable(true) runs.
void TileScr::SetupUnknow() {
    isUnknow = true;
}

void TileScr::SetupLayerOffset(Vec3 offset) {
    // Offsets add up on tilePos, so a second call before the next Setup moves the tile further.
    tilePos += offset;
    trans->SetLocalPosition(tilePos);
}

// Copies the neighbours' identifiers as they are now, so those tiles must have been through Setup
// already.
void TileScr::SetupBottomTileScrs(const std::vector<TileScr*>& tiles) {
    for (TileScr* t : tiles)
        bottomTileIds.push_back(t->tileId);
}

void TileScr::SetupTopTileScrs(TileScr* tile) {
    topTileIds.push_back(tile->tileId);
    // The first tile on top blocks this one; further ones are just recorded, without starting the
    // tint again.
    if (isSelectable) SetSelectable(false, 0.5f);
}

void TileScr::SetSelectable(bool selectable, float time) {
    isSelectable = selectable;
    // Becoming free reveals a hidden icon for good. The flag is dropped, so blocking the tile
    // again later does not hide it.
    if (selectable && isUnknow) {
        isUnknow = false;
        UpdateIcon();
        AnnounceFaceChange({0, 0.4f, 0});
    }
    auto* assets = TileAssetController::Instance();
    if (!assets) return;
    assets->SetMainColor(numId, tileBox_SpriteRenderer, tileIcon_SpriteRenderer,
                         selectable ? assets->mainColor_Selectable : assets->mainColor_Unselectable, time);
}

// Works the blocked state out afresh from all tiles on top, so it serves both when one leaves and
// when one returns. With A and B on top, picking A changes nothing because B still covers; picking
// B as well frees the tile. An identifier the level cannot resolve counts as not covering.
void TileScr::OnTopTileScrPickup() {
    if (isPickedup() || isCollecting() || isCollected()) return;
    for (const auto& id : topTileIds) {
        TileScr* top = levelController ? levelController->GetTileScr(id) : nullptr;
        if (top && !top->isPickedup() && !top->isCollecting() && !top->isCollected()) {
            if (isSelectable) SetSelectable(false, 0.5f);
            return;
        }
    }
    if (!isSelectable) SetSelectable(true, 0.5f);
}

void TileScr::Select() {
    isSelecting = true;
    // Stops an earlier grow or shrink first, or two tweens would write the scale at once.
    if (selectTweener) selectTweener->Kill();
    engine::Transform* t = trans;
    selectTweener = engine::Tweens::To([t] { return t->localScale(); }, [t](Vec3 v) { t->SetLocalScale(v); },
                                       Vec3::One() * 1.25f, 0.25f);
    selectTweener->SetTarget(trans);
    TrackTween(selectTweener);
    SetSortingOrder(kTopSortingOrder);
}

void TileScr::Deselect() {
    isSelecting = false;
    if (selectTweener) selectTweener->Kill();
    engine::Transform* t = trans;
    selectTweener = engine::Tweens::To([t] { return t->localScale(); }, [t](Vec3 v) { t->SetLocalScale(v); },
                                       Vec3::One(), 0.25f);
    selectTweener->SetTarget(trans);
    TrackTween(selectTweener);
    // The order drops back at once, while the tile is still shrinking.
    SetSortingOrder(kBoardSortingOrder);
}

void TileScr::Pickup(int index, int num) {
    auto* assets = TileAssetController::Instance();
    if (colli) colli->SetEnabled(false);
    isSelecting = false;
    pickupIndex = index;
    pickupNum = num;
    // The shadow is switched by isPickedup() in here, so the tray must have taken the tile in
    // before Pickup is called.
    SetSortingOrder(kTopSortingOrder);
    // Clears any select or deselect scaling before the new flight starts its own.
    KillTweens();
    if (assets) trans->SetParent(assets->tileScrs_Pickeds_Parent, true);

    // S is the slot and P the start. With S = (0, 0) and P = (3, 6), p0 is (0, 4), p1 (1.5, 6), p2
    // (0, 5) and p45 (0, 2): the tile swings across to the slot's column, then drops straight down
    // it. p2, p0 and p45 share S.x, so there is no sideways kink where the segments meet.
    const Vec3 S = assets ? assets->GetPickedSlotPosition(index) : Vec3{};
    wp1 = S;
    const Vec3 P = trans->position();
    const Vec3 p0{S.x, (S.y + P.y) * 2 / 3, (S.z + P.z) * 2 / 3};
    const Vec3 p1{(S.x + P.x) * 0.5f, P.y, (p0.z + P.z) * 0.5f};
    const Vec3 p2{S.x, (p0.y + P.y) * 0.5f, (p0.z + P.z) * 0.5f};
    const Vec3 p3 = S;
    const Vec3 p45{S.x, (p0.y + S.y) * 0.5f, (p0.z + S.z) * 0.5f};

    // Two cubic segments through p0; the tween drives the progress along them.
    auto progress = std::make_shared<float>(0.f);
    engine::Transform* t = trans;
    // The progress value is held by a shared pointer because both lambdas outlive this call.
    pathTweener =
        engine::Tweens::To([progress] { return *progress; },
                           [progress, t, P, p0, p1, p2, p3, p45](float u) {
                               *progress = u;
                               // Each half of u is stretched to a full segment: u = 0.25 is the
                               // middle of the first, u = 0.75 the middle of the second.
                               t->SetPosition(u < 0.5f ? CubicBezier(P, p1, p2, p0, u * 2)
                                                       : CubicBezier(p0, p45, p45, p3, (u - 0.5f) * 2));
                           },
                           1.f, GameplayLevelController::pickupTime);
    pathTweener->SetTarget(trans);
    if (assets) pathTweener->SetEase(assets->pickUpPos_Curve);
    TrackTween(pathTweener);

    auto getEuler = [t] { return t->localEulerAngles(); };
    auto setEuler = [t](Vec3 v) { t->SetLocalEulerAngles(v); };
    const float half = GameplayLevelController::pickupTime * 0.5f;
    if (isMystery) {
        // The icon is swapped in while the tile is edge-on.
        auto there = engine::Tweens::To(getEuler, setEuler, tileEulerAngleMystery, half);
        there->SetTarget(trans).OnComplete([this] { OnPickup_Update(); });
        TrackTween(there);
        auto back = engine::Tweens::To(getEuler, setEuler, tileEulerAngleDef, half);
        // The delay makes this turn start as the first one ends, so the whole flip takes
        // pickupTime, like the plain turn below.
        back->SetDelay(half).SetTarget(trans).OnComplete([this] { OnPickupCompleted(); });
        TrackTween(back);
    } else {
        // The landing follows this rotation, so it comes on time even when a re-seat cut the path.
        auto turn =
            engine::Tweens::To(getEuler, setEuler, tileEulerAngleDef, GameplayLevelController::pickupTime);
        turn->SetTarget(trans).OnComplete([this] { OnPickupCompleted(); });
        TrackTween(turn);
    }

    // The tile shrinks with the holder: at a holder scale of 0.8 it ends at 0.8 times pickupScale.
    // With no holder the factor is 1.
    float holderScale = assets && assets->holderTrans ? assets->holderTrans->localScale().x : 1.f;
    auto scaleTween = engine::Tweens::To(
        [t] { return t->localScale(); }, [t](Vec3 v) { t->SetLocalScale(v); },
        GameplayLevelController::pickupScale * holderScale, GameplayLevelController::pickupTime);
    scaleTween->SetTarget(trans);
    if (assets) scaleTween->SetEase(assets->pickupScale_Curve);
    TrackTween(scaleTween);

    // Comes after the tray has taken this tile, since the tiles beneath ask isPickedup() of it to
    // learn whether they are free.
    for (const auto& id : bottomTileIds)
        if (TileScr* bottom = levelController ? levelController->GetTileScr(id) : nullptr)
            bottom->OnTopTileScrPickup();
}

void TileScr::OnPickup_Update() {
    isMystering = false;
    UpdateIcon();
}

void TileScr::OnPickupCompleted() {
    if (levelController)
        levelController->OnPickedup(this);
    else
        Land();
}

// Re-seats a tile, even in mid-flight. The path is stopped because it would also write the
// position, while turning and scaling run on. An unchanged index returns early and leaves the
// flight alone.
void TileScr::Sort(int newPickupIndex) {
    if (isCollecting() || isCollected() || pickupIndex == newPickupIndex) return;
    pickupIndex = newPickupIndex;
    if (pathTweener) pathTweener->Kill();
    if (sortTweener) sortTweener->Kill();
    auto* assets = TileAssetController::Instance();
    wp1 = assets ? assets->GetPickedSlotPosition(newPickupIndex) : Vec3{};
    engine::Transform* t = trans;
    sortTweener = engine::Tweens::To([t] { return t->position(); }, [t](Vec3 v) { t->SetPosition(v); }, wp1,
                                     GameplayLevelController::sortTime);
    sortTweener->SetTarget(trans);
    TrackTween(sortTweener);
}

// The state changes first, so a later Sort leaves the tile alone. The move has no completion
// callback: whoever starts the collection must call Collected() afterwards.
void TileScr::Collect(Vec3 pos) {
    state = TileState::Collecting;
    KillTweens();
    engine::Transform* t = trans;
    auto move = engine::Tweens::To([t] { return t->position(); }, [t](Vec3 v) { t->SetPosition(v); }, pos,
                                   GameplayLevelController::collectTime);
    move->SetTarget(trans);
    if (auto* assets = TileAssetController::Instance()) move->SetEase(assets->collect_Curve);
    TrackTween(move);
}

void TileScr::Collected() {
    state = TileState::Collected;
    Active(false);
}

// Does nothing for a tile that is not a joker; isJokerTransformed keeps the record that this one
// was.
void TileScr::TransformJokerToUnique(int type) {
    if (!isJoker) return;
    tileTypeId = type;
    isJoker = false;
    isJokerTransformed = true;
    UpdateIcon();
    AnnounceFaceChange({0, 0, -0.05f});
}

void TileScr::Hint(int index, int num) {
    // A hint may take a blocked tile, so it is freed first, which also reveals a hidden icon
    // before the flight.
    SetSelectable(true, 0.25f);
    Pickup(index, num);
}

// Gives the tile a new face in the same place. Position, neighbours, isSelectable and isUnknow
// stay, so a blocked hidden tile remains hidden.
void TileScr::Shuffer(int type, bool mystery, bool joker, bool jokerTransformed) {
    tileTypeId = type;
    isMystery = mystery;
    isMystering = mystery;
    isJoker = joker;
    isJokerTransformed = jokerTransformed;
    trans->SetLocalEulerAngles(tileEulerAngleDef);
    UpdateIcon();
}

void TileScr::Undo() {
    if (colli) colli->SetEnabled(false);
    isSelecting = false;
    // The state must change before the checks below: they skip a tile that is off the board, and
    // the tiles beneath have to see this one as covering them again.
    state = TileState::OnBoard;
    // Assumes the tile is free and lets the check correct that: a tile taken by a hint from under
    // another becomes blocked again.
    isSelectable = true;
    OnTopTileScrPickup();
    for (const auto& id : bottomTileIds)
        if (TileScr* bottom = levelController ? levelController->GetTileScr(id) : nullptr)
            bottom->OnTopTileScrPickup();

    // The parent is switched before the tweens are built because tilePos is in the board parent's
    // space.
    if (auto* assets = TileAssetController::Instance()) trans->SetParent(assets->tileScrs_Parent, true);
    KillTweens();

    engine::Transform* t = trans;
    auto getEuler = [t] { return t->localEulerAngles(); };
    auto setEuler = [t](Vec3 v) { t->SetLocalEulerAngles(v); };
    const float time = GameplayLevelController::pickdownTime;
    auto seq = engine::Tweens::NewSequence();
    seq->Append(engine::Tweens::To([t] { return t->localScale(); }, [t](Vec3 v) { t->SetLocalScale(v); },
                                   Vec3::One(), time));
    // Inserted at 0, the move runs alongside the scaling instead of after it, so the sequence
    // lasts just pickdownTime.
    seq->Insert(0, engine::Tweens::To([t] { return t->localPosition(); },
                                      [t](Vec3 v) { t->SetLocalPosition(v); }, tilePos, time));
    if (isMystery) {
        // The mystery box comes back while the tile is edge-on.
        auto there = engine::Tweens::To(getEuler, setEuler, tileEulerAngleMystery, time * 0.5f);
        there->SetEase(engine::Ease::Linear);
        seq->Insert(0, there);
        seq->InsertCallback(time * 0.5f, [this] { OnUndo_Update(); });
        auto back = engine::Tweens::To(getEuler, setEuler, tileEulerAngleDef, time * 0.5f);
        back->SetEase(engine::Ease::Linear);
        seq->Insert(time * 0.5f, back);
    } else {
        seq->Insert(0, engine::Tweens::To(getEuler, setEuler, tileEulerAngleDef, time));
    }
    seq->SetTarget(trans);
    seq->OnComplete([this] { OnUndo_Completed(); });
    TrackTween(seq);
}

void TileScr::Revive() {
    Undo();
}

void TileScr::OnUndo_Update() {
    isMystering = isMystery;
    UpdateIcon();
}

// Writes the exact resting values once the flight is over. Until now the tile was drawn above the
// board and its collider was off; the order change also brings the shadow back, as Undo has
// already set the state.
void TileScr::OnUndo_Completed() {
    trans->SetLocalPosition(tilePos);
    trans->SetLocalScale(Vec3::One());
    trans->SetLocalEulerAngles(tileEulerAngleDef);
    isMystering = isMystery;
    UpdateIcon();
    SetSortingOrder(kBoardSortingOrder);
    if (colli) colli->SetEnabled(true);
}

void TileScr::ChangeTheme() {
    UpdateIcon();
}

// Drops the level's data and stops both tween lists, so no leftover tween moves or tints the tile
// once it is taken for another level.
void TileScr::Clear() {
    state = TileState::OnBoard;
    tileTypeId = -1;
    isMystery = isMystering = isUnknow = isJoker = false;
    tileId = tileIdDef;
    bottomTileIds.clear();
    topTileIds.clear();
    KillTweens();
    KillColorTweens();
    Active(false);
}

// Orders tiles by pickup number: 2 against 5 gives -1, and equal numbers give 0. A tile fresh from
// Setup has -1 and so comes before numbers from 0 up.
int TileScr::CompareTo(const TileScr& other) const {
    if (pickupNum < other.pickupNum) return -1;
    if (pickupNum > other.pickupNum) return 1;
    return 0;
}

void TileScr::OnDestroy() {
    // The tweens' lambdas hold raw pointers to this tile and its transform, so they must stop
    // before either is gone.
    KillTweens();
    KillColorTweens();
}

void TileScr::TrackTween(const engine::TweenHandle& tween) {
    // Finished handles are swept out at each addition, which keeps the list from growing over a
    // long level. The handle passed in must not be null.
    std::erase_if(tweeners, [](const engine::TweenHandle& h) { return !h->IsActive(); });
    tweeners.push_back(tween);
}

void TileScr::TrackColorTween(const engine::TweenHandle& tween) {
    std::erase_if(colorTweeners, [](const engine::TweenHandle& h) { return !h->IsActive(); });
    colorTweeners.push_back(tween);
}

void TileScr::KillColorTweens() {
    // Kills from a local list, so the member is not being looped over if a kill leads to a new
    // tween being tracked. clear() follows because a moved-from vector has no specified contents.
    auto list = std::move(colorTweeners);
    colorTweeners.clear();
    for (auto& h : list)
        h->Kill();
}

// A hidden tile is drawn as such only while blocked, so both flags go into the call.
void TileScr::UpdateIcon() {
    auto* assets = TileAssetController::Instance();
    if (!assets) return;
    assets->SetIcon(numId, tileBox_SpriteRenderer, tileIcon_SpriteRenderer, tileTypeId, isJoker,
                    !isSelectable && isUnknow, isMystering);
}

void TileScr::SetSortingOrder(int order) {
    if (tileBox_SpriteRenderer) tileBox_SpriteRenderer->sortingOrder = order;
    if (tileIcon_SpriteRenderer) tileIcon_SpriteRenderer->sortingOrder = order;
    if (tileShadow_SpriteRenderer) {
        // Refreshed at each order change, so the state has to be set before this method is called.
        tileShadow_SpriteRenderer->sortingOrder = order;
        // A tile in the tray or on its way there lies on nothing.
        tileShadow_SpriteRenderer->SetEnabled(!isPickedup());
    }
}

// Leaves the colour tweens running, so a tint that has just begun survives a pickup or an undo.
void TileScr::KillTweens() {
    auto list = std::move(tweeners);
    tweeners.clear();
    for (auto& h : list)
        h->Kill();
    // Drops the single handles too, so Select or Sort does not later kill a tween from an earlier
    // flight.
    pathTweener.reset();
    sortTweener.reset();
    selectTweener.reset();
}

// The offset is added to the world position. Without a level nothing is announced.
void TileScr::AnnounceFaceChange(Vec3 offset) {
    if (levelController) levelController->events.tileFaceChanged.Invoke({this, trans->position() + offset});
}

}  // namespace Gameplays::Zorvik
