#!/usr/bin/env python3
"""Checks the asset kit: every file a descriptor names exists, pictures have the
sizes the descriptors promise, backgrounds and the whole kit stay small, paths
are lower case, and every theme has enough icons. Exit 1 with a list of faults."""

import json
import os
import struct
import sys

ASSETS = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", "assets"))
MEDIA = (".png", ".jpg", ".ogg", ".wav", ".ttf")
faults = []


def png_size(path):
    if not os.path.isfile(path):
        return None
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return struct.unpack(">II", head[16:24])


def jpeg_size(path):
    if not os.path.isfile(path):
        return None
    with open(path, "rb") as f:
        data = f.read()
    i = 2
    while i < len(data) - 9:
        if data[i] != 0xFF:
            return None
        marker = data[i + 1]
        length = struct.unpack(">H", data[i + 2 : i + 4])[0]
        if marker in (0xC0, 0xC1, 0xC2):
            h, w = struct.unpack(">HH", data[i + 5 : i + 9])
            return w, h
        i += 2 + length
    return None


def walk(node, found):
    if isinstance(node, dict):
        for v in node.values():
            walk(v, found)
    elif isinstance(node, list):
        for v in node:
            walk(v, found)
    elif isinstance(node, str) and node.lower().endswith(MEDIA) and not node.startswith("."):
        found.append(node)


def load(name):
    with open(os.path.join(ASSETS, "data", name), encoding="utf-8") as f:
        return json.load(f)


def check_refs():
    for name in sorted(os.listdir(os.path.join(ASSETS, "data"))):
        if not name.endswith(".json"):
            continue
        refs = []
        walk(load(name), refs)
        for r in refs:
            if not os.path.isfile(os.path.join(ASSETS, r)):
                faults.append(f"{name}: missing file {r}")


def check_sizes():
    ui = load("ui_kit.json")
    for key, rec in ui["sprites"].items():
        size = png_size(os.path.join(ASSETS, rec["file"]))
        if size != (rec["w"], rec["h"]):
            faults.append(f"ui_kit.json: {key} is {size}, descriptor says {(rec['w'], rec['h'])}")
        s = rec.get("slice")
        if s and (s["left"] + s["right"] >= rec["w"] or s["top"] + s["bottom"] >= rec["h"]):
            faults.append(f"ui_kit.json: {key} slice borders leave no middle")
    themes = load("theme_icons.json")
    for t in themes["themes"]:
        if len(t["iconThemes"]) < 24:
            faults.append(f"theme {t['id']}: only {len(t['iconThemes'])} icons")
        for icon in t["iconThemes"]:
            if png_size(os.path.join(ASSETS, icon)) != (128, 128):
                faults.append(f"theme {t['id']}: {icon} is not 128x128")
    bgs = load("backgrounds.json")
    if len(bgs["themes"]) < 18:
        faults.append(f"backgrounds.json: only {len(bgs['themes'])} backgrounds")
    for t in bgs["themes"]:
        pic = os.path.join(ASSETS, t["picture"])
        if t["picture"] != bgs["pictureFolder"] + t["shopIcon"] + bgs["pictureExtension"]:
            faults.append(f"backgrounds.json: {t['picture']} is not named after its list picture")
        if jpeg_size(pic) != (720, 1280):
            faults.append(f"{t['picture']}: not 720x1280")
        if os.path.isfile(pic) and os.path.getsize(pic) > 150 * 1024:
            faults.append(f"{t['picture']}: over 150 KB")


def check_tree():
    total = 0
    for root, dirs, files in os.walk(ASSETS):
        for name in dirs + files:
            path = os.path.relpath(os.path.join(root, name), ASSETS)
            # the game's own folder names keep their spelling
            if path.startswith("Themes BG") or path.startswith("Zorvik"):
                continue
            if (path != path.lower() and name != "LICENSES") or " " in path:
                faults.append(f"path not lower case: {path}")
        total += sum(os.path.getsize(os.path.join(root, f)) for f in files)
    if total > 25 * 1024 * 1024:
        faults.append(f"asset kit is {total // 1024} KB, over 25 MB")


def main():
    check_refs()
    check_sizes()
    check_tree()
    for f in faults:
        print("check_assets:", f, file=sys.stderr)
    if faults:
        return 1
    print("check_assets: ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
