#!/usr/bin/python3
"""Composes the picture-puzzle collection: each picture is a scene of one of our
backgrounds with a handful of theme icons placed on it (a soft shadow under
each), saved square under assets/pictures/ with a small preview, and the list of
pictures (name, files, fragment grid) in assets/data/jigsaw_pictures.json.
Needs Debian's python3-pil (tools/setup-assets.sh installs it)."""

import json
import os
import random

from PIL import Image, ImageDraw, ImageFilter

ASSETS = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", "assets"))
OUT = os.path.join(ASSETS, "pictures")
SIDE = 600
PREVIEW = 240

# name key, background, icon theme, icons (numbers), fragment grid (columns, rows)
SCENES = [
    ("Meadow Friends", "bg_meadow", "animals", [1, 4, 7, 10, 13], (3, 3)),
    ("Fruit Picnic", "bg_sunset", "fruits", [1, 3, 5, 8, 11, 14], (4, 4)),
    ("Sweet Dreams", "bg_candy", "sweets", [2, 4, 6, 9, 12, 15], (4, 4)),
    ("Ocean Toys", "bg_ocean", "toys", [1, 3, 6, 9, 12, 16], (5, 5)),
    ("Forest Walk", "bg_forest", "nature", [1, 2, 5, 8, 11, 14, 17], (5, 5)),
    ("Snow Day", "bg_snow", "sports", [1, 4, 7, 10, 13, 18], (5, 6)),
    ("Autumn Feast", "bg_autumn", "fruits", [2, 6, 9, 12, 15, 18, 21], (6, 6)),
    ("Night Zoo", "bg_night_sky", "animals", [3, 6, 9, 12, 15, 18, 21], (6, 6)),
]


def scene(background, theme, icons, seed):
    rnd = random.Random(seed)
    bg = Image.open(os.path.join(ASSETS, "Themes BG", background + ".jpg")).convert("RGBA")
    # the middle of the tall background, square
    top = (bg.height - bg.width) // 2
    pic = bg.crop((0, top, bg.width, top + bg.width)).resize((SIDE, SIDE), Image.LANCZOS)
    placed = []
    for n in icons:
        icon = Image.open(os.path.join(ASSETS, "themes", theme, f"icon_{n:02d}.png")).convert("RGBA")
        size = rnd.randint(150, 230)
        icon = icon.resize((size, size), Image.LANCZOS).rotate(rnd.uniform(-18, 18), Image.BICUBIC, expand=True)
        for _ in range(40):
            x = rnd.randint(-20, SIDE - icon.width + 20)
            y = rnd.randint(-20, SIDE - icon.height + 20)
            if all(abs(x - px) > 110 or abs(y - py) > 110 for px, py in placed):
                break
        placed.append((x, y))
        shadow = Image.new("RGBA", icon.size, (0, 0, 0, 0))
        shadow.putalpha(icon.getchannel("A").point(lambda a: a * 0.35))
        shadow = shadow.filter(ImageFilter.GaussianBlur(8))
        pic.alpha_composite(shadow, (x + 8, y + 12))
        pic.alpha_composite(icon, (x, y))
    # a thin light border keeps the edge fragments apart from the screen
    ImageDraw.Draw(pic).rectangle((0, 0, SIDE - 1, SIDE - 1), outline=(255, 255, 255, 200), width=4)
    return pic.convert("RGB")


def main():
    os.makedirs(OUT, exist_ok=True)
    infos = []
    for i, (name, background, theme, icons, (cols, rows)) in enumerate(SCENES, start=1):
        pic = scene(background, theme, icons, 1600 + i)
        stem = f"pictures/picture_{i:02d}"
        pic.quantize(colors=256, method=Image.MEDIANCUT, dither=Image.FLOYDSTEINBERG).save(
            os.path.join(ASSETS, stem + ".png"), optimize=True)
        pic.resize((PREVIEW, PREVIEW), Image.LANCZOS).quantize(colors=256).save(
            os.path.join(ASSETS, stem + "_preview.png"), optimize=True)
        infos.append({"pictureName": name, "picture": stem + ".png", "preview": stem + "_preview.png",
                      "size": {"x": cols, "y": rows}})
    with open(os.path.join(ASSETS, "data", "jigsaw_pictures.json"), "w", encoding="utf-8") as f:
        json.dump({"jigsawInfos": infos}, f, indent=2)
        f.write("\n")
    print(f"make_pictures: {len(infos)} pictures")


if __name__ == "__main__":
    main()
