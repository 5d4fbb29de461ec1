/*
 * Plays a level to its end by choosing one free tile after another and tapping it. Run repeats the
 * same round: Settle steps frames until no tile is moving, Choose or ChooseToLose picks a tile,
 * and Tap sends it to the game. Choose first counts the tray and the free tiles into members,
 * which Score and Uncover then read, so those two are valid only within a Choose call. Scores come
 * in bands: completing a triple beats starting or continuing one that can be finished, and that
 * beats everything else.
 */
#pragma once

#include <functional>
#include <map>
#include <set>
#include <vector>

#include "engine/scene2d/Camera.h"
#include "gameplay/controller/GameplayController.h"
#include "gameplay/controller/GameplayLevelController.h"
#include "gameplay/main/MainManager.h"
#include "gameplay/tiles/TileScr.h"

namespace gameplay_test {

// Plays a created level through taps only, as a careful player would, from what the screen
// shows: the tray, and the icon of every board tile that is not a mystery box or a hidden tile
// that was never free. The strategy is the level tools' greedy bot, so win rates compare.
class LevelBot {
  public:
    // Stuck covers the ends that are no result of the game: no free tile, a tap that missed, or a
    // game still running when the taps are used up.
    enum class Outcome { Won, LostTray, LostTime, Stuck };

    // Only references are kept, so the world and its objects must outlive the bot.
    LevelBot(engine::World& world, GameFlows::Main::MainManager& main,
             Gameplays::Zorvik::GameplayController& controller, engine::Camera& camera, double dt)
        : world_(world), main_(main), controller_(controller), camera_(camera), dt_(dt) {}

    // How a tap reaches the game; by default straight to the controller. A tap may step frames.
    using TapAt = std::function<void(engine::Vec3 worldPoint)>;
    void SetTap(TapAt tap) { tap_ = std::move(tap); }

    Outcome Play(int maxTaps = 2000) { return Run(maxTaps, false); }
    // Fills the tray on purpose: never a third of a kind while another tile is free.
    Outcome Lose(int maxTaps = 2000) { return Run(maxTaps, true); }

  private:
    // Both public ways of playing share this loop and differ only in how the tile is picked.
    Outcome Run(int maxTaps, bool losing) {
        auto& level = *controller_.levelController;
        for (int taps = 0; taps < maxTaps; ++taps) {
            // Looking before everything has landed would count a tray that is about to change.
            Settle();
            if (main_.IsEnding() || main_.IsEnded()) break;
            Gameplays::Zorvik::TileScr* pick = losing ? ChooseToLose(level) : Choose(level);
            if (!pick) return Outcome::Stuck;
            Tap(pick->trans->position());
            if (!pick->isPickedup()) return Outcome::Stuck;  // the tap missed its tile
        }
        // The last tap may still be in flight when the loop runs out, and could yet end the game.
        Settle();
        if (!main_.IsEnding() && !main_.IsEnded()) return Outcome::Stuck;
        const auto& r = controller_.GameplayEndGameResult();
        if (r.isWinGame) return Outcome::Won;
        return r.loseReason == MyManager::Gameplay::LoseReason::TimeOut ? Outcome::LostTime
                                                                        : Outcome::LostTray;
    }

    void Tap(engine::Vec3 point) {
        if (tap_) {
            tap_(point);
            return;
        }
        controller_.OnPointerDown(camera_.WorldToScreenPoint(point));
        controller_.OnPointerUp();
    }

    Gameplays::Zorvik::TileScr* ChooseToLose(Gameplays::Zorvik::GameplayLevelController& level) {
        std::map<int, int> tray;
        for (auto* t : level.tileScrs_Pickedups)
            ++tray[Kind(t)];
        Gameplays::Zorvik::TileScr* best = nullptr;
        // Lowest cost wins, and the first tile found keeps a tie. A kind not yet in the tray costs
        // 0, a hidden face 5, a kind held once 10 and held twice 20; a joker at 100 comes last
        // because it helps to complete a triple.
        int bestCost = 0;
        for (auto* t : level.tileScrs) {
            if (!t->isSelectable || !t->IsOnBoard()) continue;
            const int kind = Known(t) ? Kind(t) : kJoker - 1;
            int cost = kind == kJoker ? 100 : kind == kJoker - 1 ? 5 : 10 * tray[kind];
            if (!best || cost < bestCost) {
                best = t;
                bestCost = cost;
            }
        }
        return best;
    }

    // kJoker - 1, or -2, is used in turn for a tile whose face is not known.
    static constexpr int kJoker = -1;
    // How full the tray may get before a new single hurts, by tray length after the tap.
    static constexpr int kSinglePenalty[9] = {0, 0, 4, 12, 30, 80, 250, 1000000, 1000000};

    // Waits until nothing flies or clears, the moment a player would look again.
    void Settle() {
        auto& level = *controller_.levelController;
        // The limit stops a tile that never comes to rest from hanging the test: at 1/64 s a
        // frame, 400 frames are 6.25 s, after which play goes on regardless.
        for (int guard = 0; guard < 400; ++guard) {
            if (main_.IsEnding() || main_.IsEnded()) return;
            bool busy = false;
            for (auto* t : level.tileScrs)
                busy =
                    busy || t->isPickingup() || t->isCollecting() || (t->willCollect() && !t->isCollected());
            if (!busy) return;
            world_.StepFrames(1, dt_);
        }
    }

    // A mystery box stays unknown even when free, whereas a hidden tile counts as known once it is
    // selectable.
    static bool Known(const Gameplays::Zorvik::TileScr* t) {
        if (t->isMystering) return false;
        return !(t->isUnknow && !t->isSelectable);
    }
    static int Kind(const Gameplays::Zorvik::TileScr* t) {
        // A joker that has been transformed counts as the type it took on.
        return t->isJoker && !t->isJokerTransformed ? kJoker : t->tileTypeId;
    }

    Gameplays::Zorvik::TileScr* Choose(Gameplays::Zorvik::GameplayLevelController& level) {
        // All counts are rebuilt on each call, as the tray and the board have changed since the
        // last tap.
        counts_.clear();
        trayJokers_ = 0;
        length_ = static_cast<int>(level.tileScrs_Pickedups.size());
        slots_ = level.MaxSlot();
        for (auto* t : level.tileScrs_Pickedups) {
            if (Kind(t) == kJoker)
                ++trayJokers_;
            else
                ++counts_[Kind(t)];
        }
        std::vector<Gameplays::Zorvik::TileScr*> free;
        freeCounts_.clear();
        for (auto* t : level.tileScrs)
            if (t->isSelectable && t->IsOnBoard()) {
                free.push_back(t);
                if (Known(t)) ++freeCounts_[Kind(t)];
            }
        // Asks count first, so that looking up an absent joker adds no entry to the map.
        freeJokers_ = freeCounts_.count(kJoker) ? freeCounts_[kJoker] : 0;
        Gameplays::Zorvik::TileScr* best = nullptr;
        double bestScore = 0;
        for (auto* t : free) {
            // Half a point per layer prefers the higher tile when scores are otherwise close.
            double score = Score(level, t) + 0.5 * t->tileId.z;
            if (!best || score > bestScore) {
                best = t;
                bestScore = score;
            }
        }
        return best;
    }

    // Lengths beyond the table use its last entry.
    int Penalty(int length) const { return kSinglePenalty[std::min(length, 8)]; }

    double Score(Gameplays::Zorvik::GameplayLevelController& level, Gameplays::Zorvik::TileScr* t) {
        // The face is unknown, so no match is counted: only what lies beneath, a small bonus, and
        // the penalty for one more tile in the tray.
        if (!Known(t)) return Uncover(level, t, kJoker - 1) + 5 - Penalty(length_ + 1);
        const int kind = Kind(t);
        if (kind == kJoker) {
            const int jokers = trayJokers_ + 1;
            bool pair = false;
            for (auto [k, c] : counts_)
                pair = pair || c >= 2;
            // This joker completes a triple at once: as the third joker, with a pair, or with
            // another joker and any single.
            if (jokers == 3 || (jokers == 1 && pair) || (jokers == 2 && !counts_.empty()))
                return 100000 + Uncover(level, t, kind);
            bool single = false;
            for (auto [k, c] : counts_)
                single = single || (c == 1 && freeCounts_.count(k) && freeCounts_[k] >= 1);
            // A tray single with its partner free can be finished with this joker. 49000 lies
            // below continuing with a known pair partner (50000 - 1000 + 200 = 49200) and above
            // starting a new kind that needs two more (48000).
            if (single && length_ + 1 <= slots_ - 1) return 49000 + Uncover(level, t, kind);
            return 30 + Uncover(level, t, kind) - Penalty(length_ + 1) / 2;
        }
        const int have = counts_.count(kind) ? counts_[kind] : 0;
        if (have == 2 || (have == 1 && trayJokers_ >= 1) || (have == 0 && trayJokers_ >= 2))
            return 100000 + Uncover(level, t, kind);
        // Tiles still missing after this one, with tray jokers filling in: none held and no joker
        // gives 2, one held gives 1.
        const int need = 3 - (have + 1) - trayJokers_;
        // The tile itself is among the free ones, hence the - 1.
        const int sources = freeCounts_[kind] - 1 + freeJokers_;
        const double uncover = Uncover(level, t, kind);
        // The triple must be complete by the last slot: with 7 slots, 4 in the tray and 2 more
        // needed, 6 <= 6 still passes.
        if (need <= sources && length_ + need <= slots_ - 1)
            return 50000 - 1000 * need + 200 * have + uncover;
        double score = uncover - Penalty(length_ + 1);
        // A second of a kind gets half the penalty back and 40 more. At 4 in the tray the penalty
        // is 80, so 40 + 40 cancels it entirely.
        if (have == 1) score += 40 + Penalty(length_ + 1) / 2;
        return score;
    }

    // What taking the tile opens up beneath it.
    double Uncover(Gameplays::Zorvik::GameplayLevelController& level, Gameplays::Zorvik::TileScr* t,
                   int kind) {
        double value = 0;
        for (const auto& id : t->bottomTileIds) {
            auto* b = level.GetTileScr(id);
            if (!b || !b->IsOnBoard()) continue;
            // Counts the tiles still lying on b, with t among them, so 1 means that this tap frees
            // b.
            int left = 0;
            for (const auto& topId : b->topTileIds)
                if (auto* top = level.GetTileScr(topId); top && top->IsOnBoard()) ++left;
            if (left == 1) {
                // A freed tile is worth 12, or 37 if it is a joker, or 42 if it matches t or a
                // kind in the tray. An unknown face stays at 12.
                value += 12;
                if (!Known(b)) continue;
                const int kb = Kind(b);
                if (kb == kJoker)
                    value += 25;
                else if (kb == kind || (counts_.count(kb) && counts_[kb] >= 1))
                    value += 30;
            } else if (left == 2) {
                // One more tile would remain on top, so this is only a step towards freeing b.
                value += 3;
            }
        }
        return value;
    }

    engine::World& world_;
    GameFlows::Main::MainManager& main_;
    Gameplays::Zorvik::GameplayController& controller_;
    engine::Camera& camera_;
    double dt_;
    TapAt tap_;
    // Working counts from here to slots_, filled by Choose for one decision.
    std::map<int, int> counts_;
    std::map<int, int> freeCounts_;
    int trayJokers_ = 0;
    int freeJokers_ = 0;
    int length_ = 0;
    int slots_ = 7;
};

}  // namespace gameplay_test
