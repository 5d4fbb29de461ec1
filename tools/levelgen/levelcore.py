"""Shared pieces of the level tools: the level record, its text form, board
geometry (which tile covers which) and the validity checks.

Geometry works in half-cell units: a tile in column c of a layer w cells wide
sits at X = 2c - (w - 1), in row r of a layer h rows high at Y = (h - 1) - 2r
(Y grows upwards on screen). Every layer is centred on its own size, so a
layer one cell wider than its neighbour lands half a cell off it.
"""

import hashlib
import json

PITCH = 1.52  # distance between cell centres
HALF_PITCH = PITCH / 2
PROBE = 0.5  # offset of the four test points around an upper tile's centre
COLLIDER_HALF_SIDE = 0.75  # half side of a tile's box shape

MAX_WIDTH = 9  # cells that fit across the portrait screen
MAX_HEIGHT = 10
MAX_UNIQUE_TILES = 24  # the icon list of a theme

# Keys of the level record, in the order the game declares them.
KEYS = (
    "Layers",
    "nextStage",
    "LimitedTime",
    "IsAllUnknowTiles",
    "MysteryTilesMaxCount",
    "MysteryTilesMinCount",
    "JokersTriplesMaxCountKey",
    "JokersTriplesMinCountKey",
    "UniqueTiles",
)


class Rng:
    """SplitMix64: the same numbers on every Python version and machine."""

    MASK = (1 << 64) - 1

    def __init__(self, seed):
        if isinstance(seed, str):
            seed = int.from_bytes(hashlib.sha256(seed.encode()).digest()[:8], "little")
        self.state = seed & self.MASK

    def next_u64(self):
        self.state = (self.state + 0x9E3779B97F4A7C15) & self.MASK
        z = self.state
        z = ((z ^ (z >> 30)) * 0xBF58476D1CE4E5B9) & self.MASK
        z = ((z ^ (z >> 27)) * 0x94D049BB133111EB) & self.MASK
        return z ^ (z >> 31)

    def below(self, n):
        """Whole number in [0, n)."""
        return (self.next_u64() * n) >> 64

    def range(self, a, b):
        """The game's draw: a <= value < b, and a itself when a >= b."""
        if b <= a:
            return a
        return a + self.below(b - a)

    def real(self):
        return (self.next_u64() >> 11) / float(1 << 53)

    def chance(self, p):
        return self.real() < p

    def choice(self, seq):
        return seq[self.below(len(seq))]

    def shuffle(self, items):
        for i in range(len(items) - 1, 0, -1):
            j = self.below(i + 1)
            items[i], items[j] = items[j], items[i]


def empty_record():
    """The default record: what an unused nested stage holds."""
    return {
        "Layers": [],
        "LimitedTime": 0,
        "IsAllUnknowTiles": False,
        "MysteryTilesMaxCount": 0,
        "MysteryTilesMinCount": 0,
        "JokersTriplesMaxCountKey": 0,
        "JokersTriplesMinCountKey": 0,
        "UniqueTiles": 0,
    }


def make_record(layers, unique_tiles, limited_time=0, unknown=False,
                jokers=(0, 0), mystery=(0, 0)):
    """A level record; jokers and mystery are (min, max) pairs."""
    return {
        "Layers": layers,
        "nextStage": empty_record(),
        "LimitedTime": limited_time,
        "IsAllUnknowTiles": unknown,
        "MysteryTilesMaxCount": mystery[1],
        "MysteryTilesMinCount": mystery[0],
        "JokersTriplesMaxCountKey": jokers[1],
        "JokersTriplesMinCountKey": jokers[0],
        "UniqueTiles": unique_tiles,
    }


def _scalar(value):
    return json.dumps(value)


def _nested(record):
    return "{" + ", ".join('"%s": %s' % (k, _scalar(v)) for k, v in record.items()) + "}"


def dump_level(record):
    """Level text: one board row a line, every other field on a line of its own."""
    out = ["{", '  "Layers": [']
    layers = record["Layers"]
    for li, layer in enumerate(layers):
        out.append("    [")
        for ri, row in enumerate(layer):
            comma = "," if ri + 1 < len(layer) else ""
            out.append("      [" + ",".join(str(v) for v in row) + "]" + comma)
        out.append("    ]" + ("," if li + 1 < len(layers) else ""))
    out.append("  ],")
    rest = [k for k in KEYS if k != "Layers" and k in record]
    for i, key in enumerate(rest):
        value = record[key]
        text = _nested(value) if isinstance(value, dict) else _scalar(value)
        out.append('  "%s": %s%s' % (key, text, "," if i + 1 < len(rest) else ""))
    out.append("}")
    return "\n".join(out) + "\n"


def load_level(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


class Tile:
    __slots__ = ("index", "col", "row", "layer", "x", "y")

    def __init__(self, index, col, row, layer, x, y):
        self.index = index
        self.col = col
        self.row = row
        self.layer = layer
        self.x = x  # half-cell units
        self.y = y


def board_tiles(layers):
    """Tiles in the game's creation order: layer by layer, row by row, column by column."""
    tiles = []
    for li, layer in enumerate(layers):
        if not layer or not layer[0]:
            continue
        h = len(layer)
        w = len(layer[0])
        for r, row in enumerate(layer):
            for c, cell in enumerate(row):
                if cell == 1:
                    tiles.append(Tile(len(tiles), c, r, li, 2 * c - (w - 1), (h - 1) - 2 * r))
    return tiles


def _covers_axis(d_half_cells):
    # One of the probes at +-PROBE lies on the lower box along this axis.
    return abs(d_half_cells) * HALF_PITCH - PROBE <= COLLIDER_HALF_SIDE


def covering(tiles):
    """below[i]: tiles under tile i; above[i]: tiles over tile i (any layer gap)."""
    below = [[] for _ in tiles]
    above = [[] for _ in tiles]
    by_layer = {}
    for t in tiles:
        by_layer.setdefault(t.layer, []).append(t)
    for t in tiles:
        for layer, lower in by_layer.items():
            if layer >= t.layer:
                continue
            for b in lower:
                if _covers_axis(t.x - b.x) and _covers_axis(t.y - b.y):
                    below[t.index].append(b.index)
                    above[b.index].append(t.index)
    return below, above


def effective_max(lo, hi):
    """Largest value the game's draw Random(lo, hi) can give."""
    return lo if hi <= lo else hi - 1


def validate(record):
    """Every problem found in a level record, as text; empty when it is sound."""
    problems = []
    if list(record.keys()) != list(KEYS):
        problems.append("keys %s, expected %s" % (list(record.keys()), list(KEYS)))
        if not all(k in record for k in KEYS):
            return problems
    layers = record["Layers"]
    if not isinstance(layers, list) or not layers:
        return problems + ["no layers"]
    for li, layer in enumerate(layers):
        if not layer or not layer[0]:
            problems.append("layer %d is empty" % li)
            continue
        w = len(layer[0])
        if w > MAX_WIDTH or len(layer) > MAX_HEIGHT:
            problems.append("layer %d is %dx%d, larger than the screen" % (li, w, len(layer)))
        for ri, row in enumerate(layer):
            if len(row) != w:
                problems.append("layer %d row %d has %d cells, first row %d" % (li, ri, len(row), w))
            if any(v not in (0, 1) for v in row):
                problems.append("layer %d row %d holds a value other than 0 and 1" % (li, ri))
        if not any(any(v == 1 for v in row) for row in layer):
            problems.append("layer %d holds no tile" % li)
    if problems:
        return problems
    tiles = board_tiles(layers)
    n = len(tiles)
    if n == 0 or n % 3:
        problems.append("%d tiles, not a positive multiple of 3" % n)
    below, _ = covering(tiles)
    floating = [t for t in tiles if t.layer > 0 and not below[t.index]]
    if floating:
        problems.append("%d tiles stand on nothing" % len(floating))

    for key in ("LimitedTime", "MysteryTilesMaxCount", "MysteryTilesMinCount",
                "JokersTriplesMaxCountKey", "JokersTriplesMinCountKey", "UniqueTiles"):
        if not isinstance(record[key], int) or isinstance(record[key], bool):
            problems.append("%s is not a whole number" % key)
    if not isinstance(record["IsAllUnknowTiles"], bool):
        problems.append("IsAllUnknowTiles is not true or false")
    if problems:
        return problems

    jlo, jhi = record["JokersTriplesMinCountKey"], record["JokersTriplesMaxCountKey"]
    mlo, mhi = record["MysteryTilesMinCount"], record["MysteryTilesMaxCount"]
    u = record["UniqueTiles"]
    if record["LimitedTime"] < 0:
        problems.append("negative time limit")
    if jlo < 0 or jhi < jlo:
        problems.append("joker range %d..%d" % (jlo, jhi))
    if mlo < 0 or mhi < mlo:
        problems.append("mystery range %d..%d" % (mlo, mhi))
    joker_triples = effective_max(jlo, jhi)
    normal_triples = n // 3 - joker_triples
    if 3 * joker_triples > n:
        problems.append("%d joker tiles but %d tiles" % (3 * joker_triples, n))
    elif normal_triples < 1:
        problems.append("no ordinary triple left beside the jokers")
    if effective_max(mlo, mhi) >= n:
        problems.append("more mystery picks than tiles")
    if not 1 <= u <= MAX_UNIQUE_TILES:
        problems.append("UniqueTiles %d outside 1..%d" % (u, MAX_UNIQUE_TILES))
    elif normal_triples >= 1 and u > max(normal_triples, 1):
        problems.append("UniqueTiles %d but only %d ordinary triples" % (u, normal_triples))
    return problems


def render(layers):
    """The board seen from above: each tile's face as two characters per half
    cell, showing the number of its layer, so offsets and stacking are visible."""
    tiles = board_tiles(layers)
    if not tiles:
        return ""
    top = {}
    for t in tiles:
        for dx in (-1, 0):
            for dy in (-1, 0):
                key = (t.x + dx, t.y + dy)
                top[key] = max(top.get(key, -1), t.layer)
    xs = [k[0] for k in top]
    ys = [k[1] for k in top]
    lines = []
    for y in range(max(ys), min(ys) - 1, -1):
        lines.append("".join(str(top[(x, y)]) if (x, y) in top else "." for x in range(min(xs), max(xs) + 1)))
    return "\n".join(lines)
