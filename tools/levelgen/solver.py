#!/usr/bin/env python3
"""Plays levels with the game's rules and a greedy bot, and reports win rates.

The rules follow the game: types are dealt in triples (jokers first, then the
triples cycling over UniqueTiles types, then mystery picks), a tapped tile goes
next to its equals in a 7-slot tray, three equal tiles clear, jokers complete
a pair or a single, and a joker triple turns waiting jokers into the used type.
The bot only sees what a player sees: no type of a mystery tile still on the
board, no type of a hidden tile that has never been free.

    python3 tools/levelgen/solver.py --seeds 40
    python3 tools/levelgen/solver.py --set old --levels 1-50
    python3 tools/levelgen/solver.py --file "assets/Zorvik/levels 1New/Level 10.json" --seeds 200
"""

import argparse
import multiprocessing
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import levelcore  # noqa: E402

JOKER = -1
SLOTS = 7
REPO = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
SET_DIRS = {
    "new": os.path.join(REPO, "assets", "Zorvik", "levels 1New"),
    "old": os.path.join(REPO, "assets", "Zorvik", "levels"),
}
BANDS = ((1, 10), (11, 25), (26, 50), (51, 100), (101, 200), (201, 300), (301, 400),
         (401, 500), (501, 600), (601, 738))

# How full the tray may get before a new single hurts, by tray length after the tap.
SINGLE_PENALTY = (0, 0, 4, 12, 30, 80, 250, 10**6, 10**6)


class Board:
    """A level's geometry, shared by every deal of it."""

    def __init__(self, record):
        self.record = record
        self.tiles = levelcore.board_tiles(record["Layers"])
        self.below, self.above = levelcore.covering(self.tiles)
        self.n = len(self.tiles)


class Game:
    def __init__(self, board, seed, tap_seconds=1.5, slots=SLOTS):
        rec = board.record
        self.board = board
        self.rng = levelcore.Rng(seed)
        self.slots = slots
        n = board.n
        self.n = n
        self.types = [JOKER] * n
        self.joker = [False] * n
        self.mystery = [False] * n
        self.unknown = [bool(rec["IsAllUnknowTiles"])] * n
        self.on_board = [True] * n
        self.blockers = [len(a) for a in board.above]
        self.tray = []  # types in slot order, JOKER for an untransformed joker
        self.cleared = 0
        self.tap_seconds = tap_seconds
        self.time_limit = rec["LimitedTime"]
        self.time_left = float(self.time_limit)
        self.combo = 0
        self.combo_cd = 0.0
        self.taps = 0
        self.lost_by = None
        self._deal(rec)
        self.free = {i for i in range(n) if self.blockers[i] == 0}
        for i in self.free:
            self.unknown[i] = False

    def _deal(self, rec):
        rng = self.rng
        u = min(rec["UniqueTiles"], levelcore.MAX_UNIQUE_TILES)
        j = rng.range(rec["JokersTriplesMinCountKey"], rec["JokersTriplesMaxCountKey"])
        m = rng.range(rec["MysteryTilesMinCount"], rec["MysteryTilesMaxCount"])
        work = list(range(self.n))
        for _ in range(3 * j):
            i = work.pop(rng.below(len(work)))
            self.joker[i] = True
        t = 0
        while work:
            for _ in range(3):
                i = work.pop(rng.below(len(work)))
                self.types[i] = t % u
            t += 1
        if m >= self.n:
            m = self.n - 1
        for _ in range(m):
            self.mystery[rng.below(self.n)] = True

    # What the player sees.
    def known(self, i):
        if self.on_board[i] and self.mystery[i]:
            return False
        return not self.unknown[i]

    def kind(self, i):
        return JOKER if self.joker[i] else self.types[i]

    @property
    def won(self):
        return self.cleared * 3 == self.n

    def play(self, bot):
        while not self.won and self.lost_by is None:
            if not self.free:
                self.lost_by = "stuck"
                break
            if self.time_limit > 0:
                self.time_left -= self.tap_seconds
                self.combo_cd -= self.tap_seconds
                if self.combo_cd <= 0:
                    self.combo = 0
                if self.time_left <= 0:
                    self.lost_by = "time"
                    break
            self.pick(bot.choose(self))
        return self.won

    def pick(self, i):
        self.taps += 1
        self.on_board[i] = False
        self.free.discard(i)
        for b in self.board.below[i]:
            self.blockers[b] -= 1
            if self.blockers[b] == 0 and self.on_board[b]:
                self.free.add(b)
                self.unknown[b] = False
        kind = self.kind(i)
        slot = len(self.tray)
        for k in range(len(self.tray) - 1, -1, -1):
            if self.tray[k] == kind:
                slot = k + 1
                break
        self.tray.insert(slot, kind)
        if not self._land(kind) and len(self.tray) >= self.slots:
            self.lost_by = "tray"

    def _land(self, kind):
        tray = self.tray
        if tray.count(kind) >= 3:
            self._remove(kind, 3)
            self._normal_triple()
            return True
        jokers = tray.count(JOKER)
        if kind == JOKER:
            pair = next((t for t in tray if t != JOKER and tray.count(t) >= 2), None)
            if jokers == 1 and pair is not None:
                self._joker_triple(pair, 2, 1)
                return True
            if jokers == 2:
                singles = [t for t in tray if t != JOKER]
                if singles:
                    self._joker_triple(singles[-1], 1, 2)
                    return True
            return False
        same = tray.count(kind)
        if same == 2 and jokers >= 1:
            self._joker_triple(kind, 2, 1)
            return True
        if same == 1 and jokers >= 2:
            self._joker_triple(kind, 1, 2)
            return True
        return False

    def _remove(self, kind, count):
        for _ in range(count):
            self.tray.remove(kind)

    def _normal_triple(self):
        self.cleared += 1
        c = self.combo
        self.combo = c + 1
        self.combo_cd = float(min(10, max(3, 10 - (c - 1))))
        if self.time_limit > 0:
            self.time_left = min(self.time_limit, self.time_left + 1 + (self.combo - 1) * 0.1)

    def _joker_triple(self, kind, same, jokers):
        self._remove(kind, same)
        self._remove(JOKER, jokers)
        self.cleared += 1
        waiting = [i for i in range(self.n) if self.on_board[i] and self.joker[i]]
        for _ in range(min(3 - jokers, len(waiting))):
            i = waiting.pop(self.rng.below(len(waiting)))
            self.joker[i] = False
            self.types[i] = kind


class GreedyBot:
    """Plays as a careful player: finish triples first, then build on what the
    tray holds, then dig where it frees the most useful tiles."""

    def choose(self, g):
        tray = g.tray
        length = len(tray)
        counts = {}
        for t in tray:
            counts[t] = counts.get(t, 0) + 1
        tray_jokers = counts.pop(JOKER, 0)
        free_counts = {}
        for i in g.free:
            if g.known(i):
                k = g.kind(i)
                free_counts[k] = free_counts.get(k, 0) + 1
        free_jokers = free_counts.get(JOKER, 0)
        best, best_score = None, None
        for i in g.free:
            score = self._score(g, i, length, counts, tray_jokers, free_counts, free_jokers)
            score += 0.5 * g.board.tiles[i].layer
            if best_score is None or score > best_score:
                best, best_score = i, score
        return best

    def _score(self, g, i, length, counts, tray_jokers, free_counts, free_jokers):
        if not g.known(i):
            return self._uncover(g, i, counts, None) + 5 - SINGLE_PENALTY[length + 1]
        kind = g.kind(i)
        if kind == JOKER:
            jokers = tray_jokers + 1
            if (jokers == 3 or (jokers == 1 and any(c >= 2 for c in counts.values()))
                    or (jokers == 2 and counts)):
                return 100000 + self._uncover(g, i, counts, kind)
            singles = [t for t, c in counts.items() if c == 1 and free_counts.get(t, 0) >= 1]
            if singles and length + 1 <= g.slots - 1:
                return 49000 + self._uncover(g, i, counts, kind)
            return 30 + self._uncover(g, i, counts, kind) - SINGLE_PENALTY[length + 1] // 2
        have = counts.get(kind, 0)
        if have == 2 or (have == 1 and tray_jokers >= 1) or (have == 0 and tray_jokers >= 2):
            return 100000 + self._uncover(g, i, counts, kind)
        need = 3 - (have + 1) - tray_jokers
        sources = free_counts.get(kind, 0) - 1 + free_jokers
        uncover = self._uncover(g, i, counts, kind)
        if need <= sources and length + need <= g.slots - 1:
            return 50000 - 1000 * need + 200 * have + uncover
        score = uncover - SINGLE_PENALTY[length + 1]
        if have == 1:
            score += 40 + SINGLE_PENALTY[length + 1] // 2
        return score

    def _uncover(self, g, i, counts, kind):
        value = 0
        for b in g.board.below[i]:
            if not g.on_board[b]:
                continue
            left = g.blockers[b]
            if left == 1:
                value += 12
                if not g.known(b):
                    continue
                kb = g.kind(b)
                if kb == JOKER:
                    value += 25
                elif kb == kind or counts.get(kb, 0) >= 1:
                    value += 30
            elif left == 2:
                value += 3
        return value


def play_once(board, seed, tap_seconds=1.5, slots=SLOTS):
    game = Game(board, seed, tap_seconds, slots)
    return game.play(GreedyBot()), game


def level_path(set_name, number):
    return os.path.join(SET_DIRS[set_name], "Level %d.json" % number)


def _rate_job(args):
    path, seeds, tap_seconds, slots = args
    board = Board(levelcore.load_level(path))
    wins = 0
    for s in range(seeds):
        won, _ = play_once(board, "%s#%d" % (os.path.basename(path), s), tap_seconds, slots)
        wins += won
    return wins


def win_rates(paths, seeds, tap_seconds=1.5, slots=SLOTS, jobs=6):
    jobs_args = [(p, seeds, tap_seconds, slots) for p in paths]
    if jobs <= 1:
        return [_rate_job(a) / seeds for a in jobs_args]
    with multiprocessing.Pool(jobs) as pool:
        return [w / seeds for w in pool.map(_rate_job, jobs_args, chunksize=4)]


def band_table(numbers, rates, bosses=()):
    rows = []
    for lo, hi in BANDS:
        sel = [(n, r) for n, r in zip(numbers, rates) if lo <= n <= hi]
        if not sel:
            continue
        vals = [r for _, r in sel]
        boss_vals = [r for n, r in sel if n in bosses]
        rows.append((lo, min(hi, max(n for n, _ in sel)), len(sel), sum(vals) / len(vals),
                     min(vals), sum(boss_vals) / len(boss_vals) if boss_vals else None))
    return rows


def format_table(rows, seeds):
    out = ["| levels | count | bot win rate | worst level | boss levels |",
           "|---|---|---|---|---|"]
    for lo, hi, count, mean, worst, boss in rows:
        out.append("| %d-%d | %d | %.1f %% | %.1f %% | %s |" % (
            lo, hi, count, 100 * mean, 100 * worst, "-" if boss is None else "%.1f %%" % (100 * boss)))
    out.append("")
    out.append("%d seeded deals per level." % seeds)
    return "\n".join(out)


def parse_range(text):
    lo, _, hi = text.partition("-")
    return int(lo), int(hi or lo)


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--set", choices=sorted(SET_DIRS), default="new")
    ap.add_argument("--levels", help="level numbers, e.g. 1-100")
    ap.add_argument("--file", help="play one level file")
    ap.add_argument("--seeds", type=int, default=40)
    ap.add_argument("--tap-seconds", type=float, default=1.5, help="time the bot spends per tap")
    ap.add_argument("--extra-slot", action="store_true", help="play with the eighth tray slot")
    ap.add_argument("--jobs", type=int, default=min(6, os.cpu_count() or 1))
    ap.add_argument("--per-level", help="write the rate of every level to this CSV file")
    args = ap.parse_args(argv)
    slots = SLOTS + (1 if args.extra_slot else 0)

    if args.file:
        board = Board(levelcore.load_level(args.file))
        outcomes = {}
        wins = 0
        for s in range(args.seeds):
            won, game = play_once(board, "%s#%d" % (os.path.basename(args.file), s), args.tap_seconds, slots)
            wins += won
            if not won:
                outcomes[game.lost_by] = outcomes.get(game.lost_by, 0) + 1
        print("%s: %d tiles, won %d of %d (%.1f %%), losses %s" % (
            args.file, board.n, wins, args.seeds, 100.0 * wins / args.seeds, outcomes or "none"))
        return 0

    folder = SET_DIRS[args.set]
    count = len([f for f in os.listdir(folder) if f.startswith("Level ") and f.endswith(".json")])
    lo, hi = parse_range(args.levels) if args.levels else (1, count)
    numbers = list(range(lo, min(hi, count) + 1))
    rates = win_rates([level_path(args.set, n) for n in numbers], args.seeds, args.tap_seconds, slots, args.jobs)
    if args.per_level:
        with open(args.per_level, "w", encoding="utf-8") as f:
            f.write("level,win_rate\n")
            for n, r in zip(numbers, rates):
                f.write("%d,%.3f\n" % (n, r))
    bosses = {n for n in numbers if n % 10 == 0}
    print(format_table(band_table(numbers, rates, bosses), args.seeds))
    return 0


if __name__ == "__main__":
    sys.exit(main())
