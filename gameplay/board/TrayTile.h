#pragma once

namespace Gameplays::Zorvik {

// Where a tile is in its life. A tile may be bound for a triple while it still flies (a tap that
// completes a triple, a hinted tile); the landing rules must still wait for it, so that is a
// state of its own.
enum class TileState { OnBoard, Flying, FlyingReserved, Landed, Reserved, Collecting, Collected };

// The part of a tile the tray's rules read and change.
struct TrayTile {
    int tileTypeId = -1;  // -1: an untransformed joker, or no type yet
    bool isJoker = false;
    bool isJokerTransformed = false;
    int pickupNum = -1;  // pick-up order
    TileState state = TileState::OnBoard;

    // In the tray (also while flying there, clearing or cleared).
    bool isPickedup() const { return state != TileState::OnBoard; }
    bool isPickingup() const { return state == TileState::Flying || state == TileState::FlyingReserved; }
    // Reserved for a triple already decided.
    bool willCollect() const { return state == TileState::FlyingReserved || state == TileState::Reserved; }
    bool isCollecting() const { return state == TileState::Collecting; }
    bool isCollected() const { return state == TileState::Collected; }

    // In the tray, not flying, not clearing.
    bool IsLanded() const { return state == TileState::Landed || state == TileState::Reserved; }
    // In the tray and not yet bound for a triple.
    bool CanCollect() const { return state == TileState::Flying || state == TileState::Landed; }
    bool IsOnBoard() const { return state == TileState::OnBoard; }
    bool IsUntransformedJoker() const { return isJoker && !isJokerTransformed; }
    bool IsReadyJoker() const { return state == TileState::Landed && IsUntransformedJoker(); }

    void Fly() { state = TileState::Flying; }
    void Reserve() {
        if (state == TileState::Flying) state = TileState::FlyingReserved;
        if (state == TileState::Landed) state = TileState::Reserved;
    }
    void Land() {
        if (state == TileState::Flying) state = TileState::Landed;
        if (state == TileState::FlyingReserved) state = TileState::Reserved;
    }
};

}  // namespace Gameplays::Zorvik
