#!/usr/bin/env python3
"""Writes the month files of the daily challenge.

    python3 tools/levelgen/dailygen.py            # write every month under assets/data/daily/
    python3 tools/levelgen/dailygen.py --check    # only check the files on disk match

One file per month, "YYYY-MM.json", from FIRST_MONTH to LAST_MONTH:

    {"dateTimeStr": "01/03/2026",          # a date inside the month, day before month
     "monthlyPrizeInfos": [...],           # the prizes of daily_prizes.json, in order
     "textAssets": ["<level text>", ...]}  # one level a day, entry i is day i + 1

Each day's level is planned like a current-set level of a mid-game number
drawn from the date, then tuned by the bot to that number's win rate, so a
rerun writes the same bytes.
"""

import argparse
import calendar
import json
import multiprocessing
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import levelcore  # noqa: E402
import levelgen  # noqa: E402
from levelcore import Rng  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
DAILY_DIR = os.path.join("data", "daily")
PRIZES_FILE = os.path.join(HERE, "daily_prizes.json")
FIRST_MONTH = (2026, 7)
LAST_MONTH = (2029, 12)
# Day levels stand where the current set is in mid-game.
MID_LEVELS = (60, 160)
DEALS = 40


def months(first=FIRST_MONTH, last=LAST_MONTH):
    year, month = first
    while (year, month) <= last:
        yield year, month
        year, month = (year + 1, 1) if month == 12 else (year, month + 1)


def day_plan(year, month, day):
    """The level number a day stands for, and its plan."""
    rng = Rng("daily/%04d-%02d-%02d" % (year, month, day))
    number = rng.range(*MID_LEVELS)
    return number, levelgen.plan_new(number, rng)


def design_day(job):
    year, month, day = job
    number, plan = day_plan(year, month, day)
    goal = levelgen.interp(levelgen.NEW_TARGET, number)
    text = levelgen.tune(plan, goal, 0.0, "daily/%04d-%02d-%02d" % job, DEALS, 8)
    # Compact: one level a line in the month file.
    return json.dumps(json.loads(text), separators=(",", ":"))


def load_prizes(path=PRIZES_FILE):
    with open(path, encoding="utf-8") as f:
        prizes = json.load(f)["monthlyPrizeInfos"]
    if not 1 <= len(prizes) <= 5:
        raise ValueError("%s: between one and five prizes, one per trophy" % path)
    return prizes


def month_text(year, month, prizes, levels):
    out = ["{", '  "dateTimeStr": %s,' % json.dumps("01/%02d/%04d" % (month, year)), '  "monthlyPrizeInfos": [']
    for i, prize in enumerate(prizes):
        out.append("    " + json.dumps(prize, separators=(", ", ": ")) + ("," if i + 1 < len(prizes) else ""))
    out.append("  ],")
    out.append('  "textAssets": [')
    for i, level in enumerate(levels):
        out.append("    " + json.dumps(level) + ("," if i + 1 < len(levels) else ""))
    out.append("  ]")
    out.append("}")
    return "\n".join(out) + "\n"


def generate(assets_dir, check_only=False, jobs=4, first=FIRST_MONTH, last=LAST_MONTH):
    """Writes (or compares) every month file; returns the list of problems."""
    problems = []
    prizes = load_prizes()
    work = [(y, m, d) for y, m in months(first, last) for d in range(1, calendar.monthrange(y, m)[1] + 1)]
    if jobs > 1:
        with multiprocessing.Pool(jobs) as pool:
            texts = pool.map(design_day, work, chunksize=4)
    else:
        texts = [design_day(w) for w in work]
    made = dict(zip(work, texts))
    out_dir = os.path.join(assets_dir, DAILY_DIR)
    if not check_only:
        os.makedirs(out_dir, exist_ok=True)
    for year, month in months(first, last):
        days = calendar.monthrange(year, month)[1]
        levels = [made[(year, month, d)] for d in range(1, days + 1)]
        name = "%04d-%02d.json" % (year, month)
        for d, level in enumerate(levels, 1):
            for p in levelcore.validate(json.loads(level)):
                problems.append("%s day %d: %s" % (name, d, p))
        text = month_text(year, month, prizes, levels)
        levelgen.write_or_check(os.path.join(out_dir, name), text, check_only, problems)
    return problems


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--assets", default=os.path.join(levelgen.REPO, "assets"), help="assets folder to write into")
    ap.add_argument("--check", action="store_true", help="compare with the files on disk, write nothing")
    ap.add_argument("--jobs", type=int, default=min(4, os.cpu_count() or 1))
    args = ap.parse_args(argv)
    problems = generate(args.assets, args.check, args.jobs)
    for p in problems:
        print(p, file=sys.stderr)
    if problems:
        return 1
    count = sum(1 for _ in months())
    print("daily challenge: %d months, all valid%s" % (count, " and up to date" if args.check else ""))
    return 0


if __name__ == "__main__":
    sys.exit(main())
