"""Checks of the level tools and of every shipped level file.

    python3 -m unittest discover -s tools/levelgen
"""

import copy
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import dailygen  # noqa: E402
import levelcore  # noqa: E402
import levelgen  # noqa: E402
import solver  # noqa: E402


def square(size):
    return [[1] * size for _ in range(size)]


class CoveringTest(unittest.TestCase):
    def relation(self, layers):
        tiles = levelcore.board_tiles(layers)
        below, above = levelcore.covering(tiles)
        return tiles, below, above

    def test_layer_one_cell_smaller_half_covers_four(self):
        tiles, below, above = self.relation([square(3), square(2)])
        uppers = [t for t in tiles if t.layer == 1]
        self.assertEqual([len(below[t.index]) for t in uppers], [4, 4, 4, 4])
        # The centre tile of the 3x3 layer sits under all four upper tiles, a corner under one.
        centre = next(t for t in tiles if t.layer == 0 and (t.col, t.row) == (1, 1))
        corner = next(t for t in tiles if t.layer == 0 and (t.col, t.row) == (0, 0))
        self.assertEqual(len(above[centre.index]), 4)
        self.assertEqual(len(above[corner.index]), 1)
        free = [t.layer for t in tiles if not above[t.index]]
        self.assertEqual(free, [1, 1, 1, 1])

    def test_offsets_between_layers(self):
        cases = [
            # (lower, upper, tiles each upper tile covers)
            (square(3), square(3), 1),  # same size: straight on top
            (square(3), [[1, 1]] * 3, 2),  # one narrower: half a cell across
            (square(3), [[1]], 1),  # two smaller: aligned again
        ]
        for lower, upper, covered in cases:
            tiles, below, _ = self.relation([lower, upper])
            for t in tiles:
                if t.layer == 1:
                    self.assertEqual(len(below[t.index]), covered, (lower, upper))

    def test_any_lower_layer_counts(self):
        zeros = [[0, 0, 0], [0, 0, 0], [0, 0, 0]]
        tiles, below, _ = self.relation([square(3), zeros, [[0, 0, 0], [0, 1, 0], [0, 0, 0]]])
        top = tiles[-1]
        self.assertEqual(top.layer, 2)
        self.assertEqual(len(below[top.index]), 1)


class ValidateTest(unittest.TestCase):
    def good(self):
        # 9 + 3 = 12 tiles, four triples.
        return levelcore.make_record([square(3), [[1, 1], [1, 0]]], 3)

    def test_sound_level_passes(self):
        self.assertEqual(levelcore.validate(self.good()), [])

    def test_faults_are_reported(self):
        five = [[0] * 5 for _ in range(5)]
        five[0][0] = five[0][4] = five[4][0] = 1  # three tiles beyond the lower layers' edges
        faults = {
            "row 1 has 2 cells": lambda r: r["Layers"][0][1].pop(),
            "not a positive multiple of 3": lambda r: r["Layers"][1][1].__setitem__(1, 1),
            "UniqueTiles 0 outside": lambda r: r.__setitem__("UniqueTiles", 0),
            "UniqueTiles 30 outside": lambda r: r.__setitem__("UniqueTiles", 30),
            "UniqueTiles 5 but only 4": lambda r: r.__setitem__("UniqueTiles", 5),
            "joker range 2..1": lambda r: r.update(JokersTriplesMinCountKey=2, JokersTriplesMaxCountKey=1),
            "15 joker tiles but 12": lambda r: r.update(JokersTriplesMinCountKey=5, JokersTriplesMaxCountKey=5),
            "mystery range 3..1": lambda r: r.update(MysteryTilesMinCount=3, MysteryTilesMaxCount=1),
            "more mystery picks": lambda r: r.update(MysteryTilesMinCount=12, MysteryTilesMaxCount=12),
            "3 tiles stand on nothing": lambda r: r["Layers"].append(five),
            "larger than the screen": lambda r: r["Layers"].__setitem__(0, [[1] * 12, [1] * 12]),
            "value other than 0 and 1": lambda r: r["Layers"][0][0].__setitem__(0, 2),
            "expected": lambda r: r.pop("UniqueTiles"),
        }
        for expected, spoil in faults.items():
            rec = copy.deepcopy(self.good())
            spoil(rec)
            problems = levelcore.validate(rec)
            self.assertTrue(any(expected in p for p in problems), (expected, problems))

    def test_text_round_trips_with_keys_in_order(self):
        rec = self.good()
        back = levelcore.json.loads(levelcore.dump_level(rec))
        self.assertEqual(back, rec)
        self.assertEqual(tuple(back.keys()), levelcore.KEYS)


class DealTest(unittest.TestCase):
    def deal(self, layers, **fields):
        rec = levelcore.make_record(layers, fields.pop("types", 3))
        rec.update(fields)
        return solver.Game(solver.Board(rec), "deal")

    def test_two_types_cycle_over_four_triples(self):
        game = self.deal([[[1] * 12]], types=2)
        counts = sorted(game.types.count(t) for t in set(game.types))
        self.assertEqual(counts, [6, 6])

    def test_types_above_the_icon_list_count_as_24(self):
        game = self.deal([square(9)], types=30)  # 81 tiles, 27 triples
        self.assertEqual(max(game.types), 23)

    def test_jokers_and_mystery_counts(self):
        game = self.deal([square(6)], JokersTriplesMinCountKey=2, JokersTriplesMaxCountKey=2,
                         MysteryTilesMinCount=40, MysteryTilesMaxCount=40)
        self.assertEqual(sum(game.joker), 6)
        self.assertLessEqual(sum(game.mystery), 35)
        for t in set(game.types):
            if t != solver.JOKER:
                self.assertEqual(game.types.count(t) % 3, 0)

    def test_one_layer_board_is_always_won(self):
        board = solver.Board(levelcore.make_record([square(3)], 3))
        self.assertTrue(all(solver.play_once(board, s)[0] for s in range(20)))


class GeneratorTest(unittest.TestCase):
    def test_boards_are_deterministic_and_valid(self):
        for number in (1, 5, 37, 250, 738):
            a = levelcore.dump_level(levelgen.build_level(levelgen.plan_new(number)))
            b = levelcore.dump_level(levelgen.build_level(levelgen.plan_new(number)))
            self.assertEqual(a, b)
            self.assertEqual(levelcore.validate(levelcore.json.loads(a)), [], number)

    def test_boards_are_mirror_symmetric(self):
        for number in (3, 40, 300):
            rec = levelgen.build_level(levelgen.plan_new(number))
            for layer in rec["Layers"]:
                for row in layer:
                    self.assertEqual(row, row[::-1], number)


class ShippedLevelsTest(unittest.TestCase):
    def test_every_shipped_level_is_valid(self):
        for level_set in levelgen.LEVEL_SETS:
            folder = os.path.join(levelgen.REPO, "assets", level_set.folder)
            names = sorted(f for f in os.listdir(folder) if f.endswith(".json"))
            self.assertEqual(len(names), level_set.count, folder)
            for number in range(1, level_set.count + 1):
                rec = levelcore.load_level(os.path.join(folder, "Level %d.json" % number))
                self.assertEqual(levelcore.validate(rec), [], (folder, number))

    def test_first_level_is_a_one_layer_tutorial(self):
        folder = os.path.join(levelgen.REPO, "assets", levelgen.NEW_DIR)
        rec = levelcore.load_level(os.path.join(folder, "Level 1.json"))
        self.assertEqual(len(rec["Layers"]), 1)
        self.assertLessEqual(len(levelcore.board_tiles(rec["Layers"])), 12)


class DailyMonthsTest(unittest.TestCase):
    def test_month_walk_crosses_years(self):
        self.assertEqual(list(dailygen.months((2026, 11), (2027, 2))),
                         [(2026, 11), (2026, 12), (2027, 1), (2027, 2)])

    def test_day_levels_are_deterministic(self):
        self.assertEqual(dailygen.day_plan(2028, 2, 29)[0], dailygen.day_plan(2028, 2, 29)[0])
        self.assertEqual(dailygen.design_day((2027, 3, 5)), dailygen.design_day((2027, 3, 5)))

    def test_every_month_file_has_a_valid_level_a_day_and_the_prizes(self):
        import calendar
        import json
        prizes = dailygen.load_prizes()
        folder = os.path.join(levelgen.REPO, "assets", dailygen.DAILY_DIR)
        for year, month in dailygen.months():
            path = os.path.join(folder, "%04d-%02d.json" % (year, month))
            with open(path, encoding="utf-8") as f:
                asset = json.load(f)
            self.assertEqual(asset["dateTimeStr"], "01/%02d/%04d" % (month, year))
            self.assertEqual(asset["monthlyPrizeInfos"], prizes)
            self.assertEqual(len(asset["textAssets"]), calendar.monthrange(year, month)[1], path)
            for day, text in enumerate(asset["textAssets"], 1):
                self.assertEqual(levelcore.validate(json.loads(text)), [], (path, day))

    def test_prizes_ask_for_more_wins_one_after_another(self):
        requests = [p["winRequest"] for p in dailygen.load_prizes()]
        self.assertEqual(requests, sorted(requests))
        self.assertLessEqual(requests[-1], 28)


if __name__ == "__main__":
    unittest.main()
