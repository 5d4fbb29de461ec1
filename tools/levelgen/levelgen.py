#!/usr/bin/env python3
"""Writes the game's level files.

    python3 tools/levelgen/levelgen.py            # write both sets under assets/
    python3 tools/levelgen/levelgen.py --check    # only check the files on disk match

The current set (738 levels) goes to "assets/Zorvik/levels 1New/", the older
set (587 simpler levels) to "assets/Zorvik/levels/", each level as
"Level N.json". Every level is drawn from its own seeded random source, so a
rerun writes the same bytes.

A board is a symmetric shape (pyramid, diamond, heart, ring, cross, stairs...)
sampled on a half-cell lattice, one lattice parity per layer: a layer whose
width or height differs in parity from the one under it sits half a cell off
it, so its tiles half-cover two or four tiles below. Upper tiles are kept
only where they stand on the layer under them.
"""

import argparse
import math
import multiprocessing
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import levelcore  # noqa: E402
import solver  # noqa: E402
from levelcore import Rng  # noqa: E402

REPO = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
NEW_DIR = os.path.join("Zorvik", "levels 1New")
OLD_DIR = os.path.join("Zorvik", "levels")
NEW_COUNT = 738
OLD_COUNT = 587

# Largest half-cell offsets from the board centre: 9 cells across, 10 down.
MAX_X = levelcore.MAX_WIDTH - 1
MAX_Y = levelcore.MAX_HEIGHT - 1


# Shapes on normalised coordinates (u across, v up), about [-1, 1] each way;
# every one is mirror-symmetric (depends on |u| only).
def _heart(u, v):
    x, y = abs(u) * 1.2, v * 1.2 + 0.2
    return (x * x + y * y - 1) ** 3 - x * x * y ** 3 <= 0


def _stairs(u, v):
    if abs(v) > 1:
        return False
    step = min(2, int((v + 1) * 1.5))
    return abs(u) <= 1 - 0.34 * step


SHAPES = {
    "rect": lambda u, v: abs(u) <= 1 and abs(v) <= 1,
    "diamond": lambda u, v: abs(u) + abs(v) <= 1.1,
    "circle": lambda u, v: u * u + v * v <= 1.1,
    "octagon": lambda u, v: abs(u) <= 1 and abs(v) <= 1 and abs(u) + abs(v) <= 1.5,
    "ring": lambda u, v: 0.3 <= u * u + v * v <= 1.1,
    "frame": lambda u, v: 0.45 <= max(abs(u), abs(v)) <= 1,
    "cross": lambda u, v: max(abs(u), abs(v)) <= 1 and min(abs(u), abs(v)) <= 0.4,
    "xshape": lambda u, v: max(abs(u), abs(v)) <= 1 and abs(abs(u) - abs(v)) <= 0.4,
    "pyramid": lambda u, v: -1 <= v <= 1 and abs(u) <= (1 - v) / 2 + 0.1,
    "vee": lambda u, v: -1 <= v <= 1 and abs(u) <= (1 + v) / 2 + 0.1,
    "heart": _heart,
    "hourglass": lambda u, v: abs(v) <= 1 and abs(u) <= abs(v) * 0.8 + 0.25,
    "stairs": _stairs,
    "arrow": lambda u, v: (0 <= v <= 1 and abs(u) <= 1.05 - v) or (-1 <= v < 0 and abs(u) <= 0.4),
    "butterfly": lambda u, v: (abs(u) - 0.5) ** 2 * 3 + v * v <= 1 and abs(u) <= 1,
    "hshape": lambda u, v: max(abs(u), abs(v)) <= 1 and (abs(u) >= 0.55 or abs(v) <= 0.3),
}
SIMPLE_SHAPES = ("rect", "diamond", "pyramid", "circle", "cross", "octagon", "stairs")

# Layer parities (x, y) of the half-cell lattice, repeated up the stack.
PARITY_PATTERNS = {
    "diagonal": ((0, 0), (1, 1)),
    "across": ((0, 0), (1, 0)),
    "down": ((0, 0), (0, 1)),
    "aligned": ((0, 0),),
    "twist": ((0, 0), (1, 1), (1, 0), (0, 1)),
}


class Plan:
    """What a level should be; the board builder makes it real."""

    def __init__(self, tiles, layers, types, shape, top_shape, parity, shrink, aspect,
                 time_per_tile=0.0, unknown=False, jokers=(0, 0), mystery=(0, 0)):
        self.tiles = tiles
        self.layers = layers
        self.types = types
        self.shape = shape
        self.top_shape = top_shape
        self.parity = parity
        self.shrink = shrink
        self.aspect = aspect
        self.time_per_tile = time_per_tile  # 0: no clock
        self.unknown = unknown
        self.jokers = jokers
        self.mystery = mystery

    def harder(self, steps):
        """A copy with `steps` more icon types (fewer when negative). Below the
        fewest types that still look sensible for its size, the board shrinks."""
        p = Plan(**self.__dict__)
        fewest = max(3, int(round(self.tiles / 3 / 10)))
        # Big boards keep two or three triples a type; small ones may show up to 6 types.
        most = max(fewest, int(self.tiles / 3 / 2.5), min(self.tiles // 3, 6))
        p.types = min(most, self.types + steps)
        if p.types < fewest:
            short = fewest - p.types
            p.types = fewest
            p.tiles = max(9, int(round(self.tiles * 0.85 ** short)))
            p.layers = max(1, self.layers - (short + 1) // 2)
        return p

    def denser(self, max_layers):
        """A copy stacked deeper: offset layers that shrink slowly, one more of them."""
        p = Plan(**self.__dict__)
        if p.parity == "aligned":
            p.parity = "diagonal"
        p.shrink = 0.25
        p.layers = min(max_layers, self.layers + 1)
        return p


def sample_board(plan, scale):
    """Tiles per layer as sets of (X, Y) half-cell offsets."""
    layers = []
    parities = PARITY_PATTERNS[plan.parity]
    ax, ay = plan.aspect
    for k in range(plan.layers):
        s = scale - plan.shrink * k
        if s <= 0.2:
            break
        shape = SHAPES[plan.top_shape if k >= (plan.layers + 1) // 2 else plan.shape]
        px, py = parities[k % len(parities)]
        cells = set()
        for x in range(-MAX_X + ((MAX_X + px) % 2), MAX_X + 1, 2):
            for y in range(-MAX_Y + ((MAX_Y + py) % 2), MAX_Y + 1, 2):
                if shape(x / 2 / (s * ax), y / 2 / (s * ay)):
                    cells.add((x, y))
        if layers:
            below = layers[-1]
            cells = {(x, y) for (x, y) in cells
                     if any((x + dx, y + dy) in below for dx in (-1, 0, 1) for dy in (-1, 0, 1))}
        if not cells:
            break
        layers.append(cells)
    return layers


def _count(layers):
    return sum(len(c) for c in layers)


def fit_board(plan):
    """The scale whose board comes nearest the planned tile count, and that board."""
    best, best_err = None, None
    scale = 0.6
    while scale <= 6.0:
        layers = sample_board(plan, scale)
        if layers:
            err = abs(_count(layers) - plan.tiles) + 4 * abs(len(layers) - plan.layers)
            if best_err is None or err < best_err:
                best, best_err = layers, err
            elif _count(layers) > 1.5 * plan.tiles + 10:
                break
        scale += 0.05
    return best


def _exposed(layers, k, cell):
    x, y = cell
    return not any((x + dx, y + dy) in layers[j]
                   for j in range(k + 1, len(layers)) for dx in (-1, 0, 1) for dy in (-1, 0, 1))


def _removals(layers):
    """Symmetric groups that can go without leaving any tile unsupported:
    a centre tile alone or a mirrored pair, highest layer first."""
    groups = []
    for k in range(len(layers) - 1, -1, -1):
        for (x, y) in sorted(layers[k], key=lambda c: (-abs(c[1]), -abs(c[0]), c)):
            if x < 0 or not _exposed(layers, k, (x, y)):
                continue
            groups.append((k, [(x, y)] if x == 0 else [(x, y), (-x, y)]))
    return groups


def make_multiple_of_three(layers):
    """Take away as few exposed symmetric tiles as it needs to reach a multiple of 3."""
    while _count(layers) % 3:
        r = _count(layers) % 3
        groups = _removals(layers)
        # A pair removes 2 (fixes r == 2), a centre tile 1 (fixes r == 1).
        pick = next((g for g in groups if len(g[1]) == r), None) or groups[0]
        k, cells = pick
        for c in cells:
            layers[k].discard(c)
        if not layers[k]:
            del layers[k]
    return layers


def centre_vertically(layers):
    """Shift by whole cells so the board's top and bottom are as far from the centre."""
    top = max(y for cells in layers for (_, y) in cells)
    bottom = min(y for cells in layers for (_, y) in cells)
    # An even number of half cells keeps every layer's parity.
    fits = [s for s in range(-MAX_Y - 1, MAX_Y + 2, 2) if top + s <= MAX_Y and bottom + s >= -MAX_Y]
    shift = min(fits, key=lambda s: (abs(top + bottom + 2 * s), abs(s)))
    return [{(x, y + shift) for (x, y) in cells} for cells in layers]


def to_grid(cells):
    """Rows of 0 and 1 for one layer, centred on the board."""
    px = next(iter(cells))[0] % 2
    py = next(iter(cells))[1] % 2
    half_w = max(max(abs(x) for x, _ in cells), px)
    half_h = max(max(abs(y) for _, y in cells), py)
    w, h = half_w + 1, half_h + 1
    grid = [[0] * w for _ in range(h)]
    for x, y in cells:
        grid[(h - 1 - y) // 2][(x + w - 1) // 2] = 1
    return grid


def build_level(plan):
    layers = centre_vertically(make_multiple_of_three(fit_board(plan)))
    grids = [to_grid(cells) for cells in layers]
    n = _count(layers)
    joker_max = levelcore.effective_max(*plan.jokers)
    types = max(1, min(plan.types, n // 3 - joker_max, levelcore.MAX_UNIQUE_TILES))
    limited = round_time(n * plan.time_per_tile) if plan.time_per_tile > 0 else 0
    return levelcore.make_record(grids, types, limited, plan.unknown, plan.jokers, plan.mystery)


def interp(table, x):
    for (x0, y0), (x1, y1) in zip(table, table[1:]):
        if x <= x1:
            return y0 + (y1 - y0) * (x - x0) / (x1 - x0) if x >= x0 else y0
    return table[-1][1]


# Difficulty curves of the current set, by level number.
NEW_TILES = ((1, 9), (2, 12), (3, 15), (5, 21), (10, 33), (20, 48), (30, 57), (50, 72),
             (100, 93), (200, 114), (400, 135), (738, 150))
NEW_LAYERS = ((1, 1), (3, 1.4), (5, 2), (12, 3), (20, 3.6), (40, 4.2), (100, 5), (200, 5.8),
              (400, 6.4), (738, 7))
NEW_TYPES = ((1, 3), (3, 4), (6, 5), (12, 6), (20, 7), (35, 8), (60, 9), (100, 10),
             (200, 11), (400, 12), (738, 13))
NEW_TIME_PER_TILE = ((12, 6.0), (50, 4.5), (150, 3.4), (400, 2.6), (738, 2.0))

FIRST_TIMED, FIRST_JOKERS, FIRST_UNKNOWN, FIRST_MYSTERY = 12, 17, 27, 37
FEATURE_FIRSTS = (FIRST_TIMED, FIRST_JOKERS, FIRST_UNKNOWN, FIRST_MYSTERY)

# The first levels, laid out by hand as tutorials: (tiles, layers, types, shape).
NEW_OPENING = {
    1: (9, 1, 3, "rect"),
    2: (12, 1, 4, "diamond"),
    3: (18, 1, 4, "heart"),
    4: (18, 2, 4, "pyramid"),
}


def round_time(seconds):
    return int(math.ceil(seconds / 10.0)) * 10


def plan_new(number, rng=None):
    """The plan of level `number`; `rng` (default: the level's own source) draws its variety."""
    if rng is None:
        rng = Rng("levels 1New/%d" % number)
    boss = number >= 10 and number % 10 == 0
    relief = number > 10 and number % 10 == 1
    if number in NEW_OPENING:
        tiles, layers, types, shape = NEW_OPENING[number]
        parity = "diagonal"
        return Plan(tiles, layers, types, shape, shape, parity, 0.5, (1.0, 1.0))

    tiles = interp(NEW_TILES, number) * (0.9 + 0.2 * rng.real())
    layers = interp(NEW_LAYERS, number) + rng.real() - 0.5
    types = interp(NEW_TYPES, number) + rng.real() - 0.5
    if boss:
        tiles *= 1.3
        layers += 1
        types += 1
    elif relief or number in FEATURE_FIRSTS:
        tiles *= 0.8
        layers -= 1
        types -= 1
    layers = max(2, min(8, int(round(layers))))
    types = max(3, int(round(types)))

    shape = rng.choice(sorted(SHAPES))
    top_shape = shape if rng.chance(0.6) else rng.choice(sorted(SHAPES))
    parity = rng.choice(("diagonal", "diagonal", "across", "down", "twist", "aligned"))
    shrink = rng.choice((0.25, 0.5, 0.5)) if parity != "aligned" else rng.choice((0.5, 1.0))
    aspect = (1.0, 1.0 + 0.25 * rng.real())

    per_tile = 0.0
    if number >= FIRST_TIMED and (number == FIRST_TIMED or rng.chance(0.22 if number < 100 else 0.28)):
        per_tile = interp(NEW_TIME_PER_TILE, number)
    jokers = (0, 0)
    if number >= FIRST_JOKERS and (number == FIRST_JOKERS or rng.chance(0.25)):
        jokers = (1, 1) if tiles < 90 or rng.chance(0.5) else (1, 3)
    unknown = number >= FIRST_UNKNOWN and (number == FIRST_UNKNOWN or rng.chance(0.15 if number < 150 else 0.2))
    mystery = (0, 0)
    if number >= FIRST_MYSTERY and (number == FIRST_MYSTERY or rng.chance(0.2 if number < 150 else 0.3)):
        hi = max(4, min(12, int(tiles) // 10))
        mystery = (2, hi) if number < 150 else (3, hi + 2)
    if number < 150 and unknown and mystery != (0, 0):
        mystery = (0, 0)  # one new difficulty at a time early on
    return Plan(int(round(tiles)), layers, types, shape, top_shape, parity, shrink, aspect,
                per_tile, unknown, jokers, mystery)


OLD_TILES = ((1, 9), (10, 27), (50, 48), (150, 66), (300, 81), (587, 96))
OLD_LAYERS = ((1, 1), (5, 2), (30, 3), (150, 3.6), (587, 4))
OLD_TYPES = ((1, 3), (10, 5), (50, 7), (200, 8), (587, 10))


def plan_old(number):
    rng = Rng("levels/%d" % number)
    if number == 1:
        return Plan(9, 1, 3, "rect", "rect", "aligned", 0.5, (1.0, 1.0))
    tiles = interp(OLD_TILES, number) * (0.9 + 0.2 * rng.real())
    layers = max(1, min(4, int(round(interp(OLD_LAYERS, number) + rng.real() - 0.5))))
    types = max(3, int(round(interp(OLD_TYPES, number) + rng.real() - 0.5)))
    shape = rng.choice(SIMPLE_SHAPES)
    parity = rng.choice(("aligned", "across", "diagonal"))
    shrink = 0.5 if parity != "aligned" else 1.0
    per_tile = 5.0 if number >= 15 and rng.chance(0.2) else 0.0
    jokers = (1, 1) if number >= 25 and rng.chance(0.2) else (0, 0)
    unknown = number >= 40 and rng.chance(0.12)
    mystery = (2, 5) if number >= 80 and not unknown and rng.chance(0.1) else (0, 0)
    return Plan(int(round(tiles)), layers, types, shape, shape, parity, shrink, (1.0, 1.1),
                per_tile, unknown, jokers, mystery)


# Bot win rates the levels are tuned to, by level number (see solver.py).
NEW_TARGET = ((1, 1.0), (20, 0.97), (25, 0.93), (50, 0.86), (100, 0.77), (200, 0.68),
              (400, 0.58), (738, 0.50))
OLD_TARGET = ((1, 1.0), (20, 0.97), (50, 0.92), (150, 0.85), (300, 0.78), (587, 0.70))
EASY_UNTIL = 20  # levels up to here must be won nearly always
EASY_RATE = 0.975
TOLERANCE = 0.08
CALIBRATION_DEALS = 100
CALIBRATION_DEALS_EASY = 400
MAX_TRIES = 10


def target_new(number):
    goal = interp(NEW_TARGET, number)
    if number >= 10 and number % 10 == 0:
        goal -= 0.15
    elif number > 10 and number % 10 == 1:
        goal += 0.07
    elif number in FEATURE_FIRSTS:
        goal += 0.05
    return min(1.0, goal)


def target_old(number):
    goal = interp(OLD_TARGET, number)
    if number >= 10 and number % 10 == 0:
        goal -= 0.1
    return min(1.0, goal)


class LevelSet:
    def __init__(self, key, folder, count, planner, target, max_layers):
        self.key = key
        self.max_layers = max_layers
        self.folder = folder
        self.count = count
        self.planner = planner
        self.target = target


LEVEL_SETS = (
    LevelSet("new", NEW_DIR, NEW_COUNT, plan_new, target_new, 8),
    LevelSet("old", OLD_DIR, OLD_COUNT, plan_old, target_old, 5),
)


def bot_rate(record, tag, deals):
    """Share of seeded deals the bot wins. The deals differ from the ones the
    solver reports on, so the published rates are not the ones tuned to."""
    board = solver.Board(record)
    wins = sum(solver.play_once(board, "calibrate/%s#%d" % (tag, s))[0] for s in range(deals))
    return wins / deals


def _search(base, goal, floor, tag, deals, tried):
    """Walk the number of icon types from the plan's towards the goal rate."""
    step = 0
    for _ in range(MAX_TRIES):
        text = levelcore.dump_level(build_level(base.harder(step)))
        if text in tried:
            return
        rate = bot_rate(levelcore.json.loads(text), tag, deals)
        tried[text] = rate
        if rate >= floor and abs(rate - goal) <= TOLERANCE:
            return
        if rate < max(goal, floor):
            step -= 1
        else:
            step += 2 if rate - goal > 3 * TOLERANCE else 1


def design(job):
    """The level text of one level: its plan made easier or harder, by icon
    types, until the bot wins it about as often as the curve asks. A board
    that stays too easy with many types is stacked deeper and tried again."""
    key, number = job
    level_set = next(s for s in LEVEL_SETS if s.key == key)
    floor = EASY_RATE if number <= EASY_UNTIL else 0.0
    deals = CALIBRATION_DEALS_EASY if number <= EASY_UNTIL else CALIBRATION_DEALS
    return tune(level_set.planner(number), level_set.target(number), floor, "%s/%d" % (key, number),
                deals, level_set.max_layers)


def tune(base, goal, floor, tag, deals, max_layers):
    """The best level text found from `base` for the bot win rate `goal`."""
    tried = {}  # text -> rate

    def best():
        return min(tried, key=lambda t: (tried[t] < floor, abs(tried[t] - goal)))

    _search(base, goal, floor, tag, deals, tried)
    if tried[best()] - goal > TOLERANCE:
        _search(base.denser(max_layers), goal, floor, tag, deals, tried)
    return best()


def generate(assets_dir, check_only=False, jobs=6):
    """Writes (or compares) every level; returns the list of problems."""
    problems = []
    work = [(s.key, n) for s in LEVEL_SETS for n in range(1, s.count + 1)]
    if jobs > 1:
        with multiprocessing.Pool(jobs) as pool:
            texts = pool.map(design, work, chunksize=2)
    else:
        texts = [design(w) for w in work]
    made = dict(zip(work, texts))
    for level_set in LEVEL_SETS:
        out_dir = os.path.join(assets_dir, level_set.folder)
        if not check_only:
            os.makedirs(out_dir, exist_ok=True)
        for number in range(1, level_set.count + 1):
            text = made[(level_set.key, number)]
            name = "Level %d.json" % number
            for p in levelcore.validate(levelcore.json.loads(text)):
                problems.append("%s/%s: %s" % (level_set.folder, name, p))
            write_or_check(os.path.join(out_dir, name), text, check_only, problems)
        if not check_only:
            for f in os.listdir(out_dir):
                if f.startswith("Level ") and f.endswith(".json") and not 1 <= _number_of(f) <= level_set.count:
                    os.remove(os.path.join(out_dir, f))
    return problems


def write_or_check(path, text, check_only, problems):
    """Writes the text, or (checking) notes in problems where the file on disk differs."""
    if not check_only:
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
        return
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() != text:
                problems.append("%s differs from the generator" % path)
    except OSError:
        problems.append("%s is missing" % path)


def _number_of(name):
    try:
        return int(name[len("Level "):-len(".json")])
    except ValueError:
        return 0


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--assets", default=os.path.join(REPO, "assets"), help="assets folder to write into")
    ap.add_argument("--check", action="store_true", help="compare with the files on disk, write nothing")
    ap.add_argument("--jobs", type=int, default=min(6, os.cpu_count() or 1))
    args = ap.parse_args(argv)
    problems = generate(args.assets, args.check, args.jobs)
    for p in problems:
        print(p, file=sys.stderr)
    if problems:
        return 1
    print("levels: %d current, %d older, all valid%s" % (
        NEW_COUNT, OLD_COUNT, " and up to date" if args.check else ""))
    return 0


if __name__ == "__main__":
    sys.exit(main())
