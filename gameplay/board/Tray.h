#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "gameplay/board/TrayTile.h"

namespace Gameplays::Zorvik {

// Three tray slots.
using TraySlots = std::array<int, 3>;

// What a landing leads to.
struct TrayLanding {
    enum class Kind { Nothing, Triple, JokerTriple, Full };
    Kind kind = Kind::Nothing;
    // For a triple: the slots to clear, in the order the rules name them.
    TraySlots slots{-1, -1, -1};
};

// What the scan after a landing saw, slot 0 to the end.
struct TrayScan {
    int length = 0;  // the tray's length on entry
    // Three landed tiles of the landed tile's type; the scan stops at the third.
    std::optional<TraySlots> sameType;
    // Landed tiles of that type that are not reserved, and the first two of them.
    int free = 0;
    int free0 = -1, free1 = -1;
    // The last landed single seen before a pair, and the first pair of equal tiles after it.
    int single = -1;
    int pair0 = -1, pair1 = -1;
    // Ready jokers, and the first two of them.
    int jokers = 0;
    int joker0 = -1, joker1 = -1;
    bool anyCollecting = false;
    bool anyFlying = false;

    bool PairFound() const { return pair0 >= 0; }
};

// The collecting tray as rules: which slot a tile takes, which triples a tap binds, what a
// landing clears and when the tray is full. It works on the level's tray list (slot order) and
// knows nothing of drawing or time; Tile is a TrayTile or a component built on one.
template <class Tile>
class Tray {
  public:
    explicit Tray(std::vector<Tile*>& tiles) : tiles_(tiles) {}
    Tray(const Tray&) = delete;
    Tray& operator=(const Tray&) = delete;

    const std::vector<Tile*>& Tiles() const { return tiles_; }
    int Size() const { return static_cast<int>(tiles_.size()); }
    Tile* At(int slot) const { return tiles_[static_cast<size_t>(slot)]; }

    // The last slot holding this type, or -1.
    int LastOfType(int type) const {
        for (int i = Size() - 1; i >= 0; --i)
            if (At(i)->tileTypeId == type) return i;
        return -1;
    }

    // Where a tile inserts: right after the last tile of its type, else at the end. Returns its slot.
    int Insert(Tile* tile) { return InsertAfter(tile, LastOfType(tile->tileTypeId)); }

    struct Pick {
        int slot = -1;
        bool bound = false;  // the tap completed a triple, bound at once
    };
    // A tapped tile flies in next to its equals; two collectable equals right before it make a
    // triple that is bound at once.
    Pick Pickup(Tile* tile) {
        const int i = LastOfType(tile->tileTypeId);
        const int slot = InsertAfter(tile, i);
        tile->Fly();
        const bool bound = i >= 1 && At(i - 1)->tileTypeId == tile->tileTypeId && At(i)->CanCollect() &&
                           At(i - 1)->CanCollect();
        if (bound) {
            At(i)->Reserve();
            At(i - 1)->Reserve();
            tile->Reserve();
        }
        return {slot, bound};
    }

    // A hinted tile flies in next to its equals, bound for the triple the hint completes.
    int HintIn(Tile* tile) {
        const int slot = Insert(tile);
        tile->Fly();
        tile->Reserve();
        return slot;
    }

    // Room for one more tile: tiles bound for a triple or clearing do not take up room.
    bool HasRoom(int maxSlot) const {
        int bound = 0;
        for (const Tile* t : tiles_)
            if (t->willCollect() || t->isCollecting() || t->isCollected()) ++bound;
        return Size() < bound + maxSlot;
    }

    // The scan after `landed` has landed.
    TrayScan ScanAfterLanding(const Tile& landed) const {
        TrayScan s;
        s.length = Size();
        int same = 0, same0 = -1, same1 = -1;
        for (int k = 0; k < s.length; ++k) {
            const Tile* x = At(k);
            if (x->tileTypeId == landed.tileTypeId && x->IsLanded()) {
                ++same;
                if (same == 1) same0 = k;
                if (same == 2) same1 = k;
                if (same == 3) {
                    s.sameType = TraySlots{same0, same1, k};
                    return s;
                }
                if (!x->willCollect()) {
                    ++s.free;
                    if (s.free == 1) s.free0 = k;
                    if (s.free == 2) s.free1 = k;
                }
            }
            if (!s.PairFound() && x->IsLanded() && !x->willCollect() && !x->isJoker) {
                s.single = k;
                if (k + 1 < s.length) {
                    const Tile* y = At(k + 1);
                    if (y->tileTypeId == x->tileTypeId && !y->isJoker && y->CanCollect()) {
                        s.pair0 = k;
                        s.pair1 = k + 1;
                    }
                }
            }
            if (x->IsReadyJoker()) {
                ++s.jokers;
                if (s.jokers == 1) s.joker0 = k;
                if (s.jokers == 2) s.joker1 = k;
            }
            s.anyCollecting = s.anyCollecting || x->isCollecting();
            s.anyFlying = s.anyFlying || x->isPickingup();
        }
        return s;
    }

    // Three landed equals clear as a normal triple.
    static std::optional<TraySlots> SameTypeTriple(const TrayScan& s) { return s.sameType; }

    // A triple that ready jokers complete: a landed joker with a pair or a single and the other
    // joker, or a landed tile with its unreserved equals and the jokers.
    static std::optional<TraySlots> JokerTriple(const TrayScan& s, const Tile& landed) {
        if (landed.isJoker) {
            const int p = s.PairFound() ? 2 : (s.single >= 0 ? 1 : 0);
            if (s.jokers + p >= 3 && s.jokers == 2)
                return TraySlots{s.PairFound() ? s.pair0 : s.single, s.joker0, s.joker1};
            if (s.jokers + p >= 3 && s.jokers == 1) return TraySlots{s.pair0, s.pair1, s.joker0};
            return std::nullopt;
        }
        if (s.free + s.jokers >= 3 && s.free == 2) return TraySlots{s.free0, s.free1, s.joker0};
        if (s.free + s.jokers >= 3 && s.free == 1) return TraySlots{s.free0, s.joker0, s.joker1};
        return std::nullopt;
    }

    // The tray is full and nothing can clear; decided only once no tile flies.
    static bool IsFull(const TrayScan& s, int maxSlot) { return !s.anyFlying && s.length >= maxSlot; }

    // A tile's flight has ended: it lands, and the tray decides what that leads to.
    TrayLanding Land(Tile* tile, int maxSlot) {
        tile->Land();
        const TrayScan s = ScanAfterLanding(*tile);
        if (auto triple = SameTypeTriple(s)) return {TrayLanding::Kind::Triple, *triple};
        // A triple still clearing decides nothing yet.
        if (s.anyCollecting) return {};
        if (auto triple = JokerTriple(s, *tile)) return {TrayLanding::Kind::JokerTriple, *triple};
        if (IsFull(s, maxSlot)) return {TrayLanding::Kind::Full};
        return {};
    }

    // Takes the tiles at three slots out of the tray; none when a slot is out of range.
    std::optional<std::array<Tile*, 3>> TakeOut(TraySlots slots) {
        for (int i : slots)
            if (i < 0 || i >= Size()) return std::nullopt;
        std::array<Tile*, 3> out{At(slots[0]), At(slots[1]), At(slots[2])};
        for (Tile* t : out)
            Remove(t);
        return out;
    }

    void Remove(const Tile* tile) { std::erase(tiles_, tile); }

  private:
    int InsertAfter(Tile* tile, int found) {
        if (found < 0) {
            tiles_.push_back(tile);
            return Size() - 1;
        }
        tiles_.insert(tiles_.begin() + found + 1, tile);
        return found + 1;
    }

    std::vector<Tile*>& tiles_;
};

}  // namespace Gameplays::Zorvik
