#!/usr/bin/env python3
"""Recomputes every id of the sound tables, the bus table and the sound identifiers under
assets/data from their names, the way the game hashes names. Run after editing a name."""
import glob
import json
import os
import sys


def name_hash(text):
    """Hash of the UTF-16 code units of a name: two interleaved djb-style accumulators."""
    units = []
    for ch in text:
        cp = ord(ch)
        if cp >= 0x10000:
            cp -= 0x10000
            units += [0xD800 + (cp >> 10), 0xDC00 + (cp & 0x3FF)]
        else:
            units.append(cp)
    h1 = h2 = 5381
    for i, unit in enumerate(units):
        if unit == 0:
            break
        if i % 2 == 0:
            h1 = ((h1 * 33) & 0xFFFFFFFF) ^ unit
        else:
            h2 = ((h2 * 33) & 0xFFFFFFFF) ^ unit
    value = (h1 + h2 * 1566083941) & 0xFFFFFFFF
    return value - (1 << 32) if value >= 1 << 31 else value


PAIRS = [("assetName", "assetId"), ("soundName", "soundId"), ("busName", "busId"), ("name", "id")]


def fix(node):
    changed = 0
    if isinstance(node, dict):
        for name_key, id_key in PAIRS:
            if isinstance(node.get(name_key), str):
                want = name_hash(node[name_key])
                if node.get(id_key) != want:
                    node[id_key] = want
                    changed += 1
        for value in node.values():
            changed += fix(value)
    elif isinstance(node, list):
        for value in node:
            changed += fix(value)
    return changed


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "data")
    check_only = "--check" in sys.argv
    bad = 0
    for path in sorted(glob.glob(os.path.join(root, "audio_*.json"))):
        with open(path, encoding="utf-8") as f:
            doc = json.load(f)
        changed = fix(doc)
        if not changed:
            continue
        bad += changed
        print(f"{os.path.basename(path)}: {changed} id(s) {'wrong' if check_only else 'fixed'}")
        if not check_only:
            with open(path, "w", encoding="utf-8") as f:
                json.dump(doc, f, indent=2, ensure_ascii=False)
                f.write("\n")
    return 1 if check_only and bad else 0


if __name__ == "__main__":
    sys.exit(main())
