#!/usr/bin/env python3
"""Paints the background themes: soft 720x1280 pictures under "assets/Themes BG/"
(JPEG, kept quiet in the middle so tiles stay readable), a list picture for each,
the decoration shown over the first background, and assets/data/backgrounds.json.
A background picture is named after its list picture, as the game looks it up."""

import os
import random
import shutil
import subprocess
import tempfile

from svgkit import ASSETS, need, render, rel, svg_doc, write_json

BG_DIR = os.path.join(ASSETS, "Themes BG")
ICON_DIR = os.path.join(ASSETS, "theme_bg_icons")
DECOR_DIR = os.path.join(ASSETS, "background_decor")
W, H = 720, 1280
JPEG_QUALITY = 84

BLUR = '<filter id="blur" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="{s}"/></filter>'


def grad(stops, gid="bg", x2=0, y2=1):
    s = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return f'<linearGradient id="{gid}" x1="0" y1="0" x2="{x2}" y2="{y2}">{s}</linearGradient>'


def base(stops, x2=0, y2=1):
    return grad(stops, "bg", x2, y2), f'<rect width="{W}" height="{H}" fill="url(#bg)"/>'


def hills(layers):
    """Rolling hills from the bottom: (top y, amplitude, colour, phase)."""
    out = ""
    for y, amp, colour, phase in layers:
        pts = [f"M0,{H}", f"L0,{y}"]
        steps = 6
        for i in range(steps):
            x0 = W * i / steps
            x1 = W * (i + 1) / steps
            cy = y + (amp if (i + phase) % 2 else -amp)
            pts.append(f"Q{(x0 + x1) / 2:.0f},{cy} {x1:.0f},{y}")
        pts.append(f"L{W},{H} Z")
        out += f'<path d="{" ".join(pts)}" fill="{colour}"/>'
    return out


def cloud(x, y, s, opacity=0.8):
    parts = [(0, 0, 46), (44, -18, 56), (96, 0, 44), (40, 18, 48)]
    c = "".join(f'<circle cx="{x + dx * s:.0f}" cy="{y + dy * s:.0f}" r="{r * s:.0f}"/>' for dx, dy, r in parts)
    return f'<g fill="#FFFFFF" opacity="{opacity}">{c}</g>'


def dots(rng, n, colour, rmin, rmax, opacity, y0=0, y1=H):
    return "".join(
        f'<circle cx="{rng.uniform(0, W):.0f}" cy="{rng.uniform(y0, y1):.0f}" r="{rng.uniform(rmin, rmax):.1f}" '
        f'fill="{colour}" opacity="{opacity * rng.uniform(0.5, 1):.2f}"/>'
        for _ in range(n)
    )


def bokeh(rng, n, colours, rmin, rmax, opacity, blur=10):
    body = "".join(
        f'<circle cx="{rng.uniform(-40, W + 40):.0f}" cy="{rng.uniform(-40, H + 40):.0f}" r="{rng.uniform(rmin, rmax):.0f}" '
        f'fill="{rng.choice(colours)}" opacity="{opacity * rng.uniform(0.4, 1):.2f}"/>'
        for _ in range(n)
    )
    return BLUR.format(s=blur), f'<g filter="url(#blur)">{body}</g>'


def pattern(pid, w, h, inner):
    return f'<pattern id="{pid}" width="{w}" height="{h}" patternUnits="userSpaceOnUse">{inner}</pattern>'


# Each painter returns (defs, body); rng makes each picture repeatable.


def meadow(rng):
    d, b = base([(0, "#9FDCFF"), (0.55, "#D9F3FF"), (1, "#E8F8E0")])
    b += cloud(80, 190, 1.2) + cloud(430, 120, 0.9, 0.7) + cloud(520, 330, 0.7, 0.6)
    b += hills([(1020, 40, "#B9E59A", 0), (1100, 36, "#9AD67B", 1), (1190, 30, "#7EC765", 0)])
    return d, b


def sunset(rng):
    d, b = base([(0, "#FFB88C"), (0.45, "#FFD6C2"), (0.75, "#F3C6E0"), (1, "#C9B6EE")])
    d += '<radialGradient id="sun"><stop offset="0" stop-color="#FFF4D6" stop-opacity="0.95"/><stop offset="1" stop-color="#FFF4D6" stop-opacity="0"/></radialGradient>'
    b += '<circle cx="360" cy="300" r="260" fill="url(#sun)"/>'
    b += hills([(1080, 30, "#B9A2DA", 1), (1160, 26, "#A48ACC", 0), (1230, 20, "#9479BF", 1)])
    return d, b


def ocean(rng):
    d, b = base([(0, "#8FE3F0"), (0.6, "#5CC4E0"), (1, "#3E9FD0")])
    b += dots(rng, 40, "#FFFFFF", 4, 16, 0.25)
    for i, (y, o) in enumerate(((1040, 0.18), (1110, 0.22), (1180, 0.26))):
        b += hills([(y, 22, "#FFFFFF", i % 2)]).replace('fill="#FFFFFF"', f'fill="#FFFFFF" opacity="{o}"')
    return d, b


def candy(rng):
    d, b = base([(0, "#FFD3E6"), (1, "#FFB6D5")])
    d += pattern("p", 80, 80, '<circle cx="20" cy="20" r="9" fill="#FFFFFF" opacity="0.35"/><circle cx="60" cy="60" r="9" fill="#FFFFFF" opacity="0.35"/>')
    b += f'<rect width="{W}" height="{H}" fill="url(#p)"/>'
    return d, b


def mint_stripes(rng):
    d, b = base([(0, "#C9F2E3"), (1, "#9EE0CA")])
    d += pattern("p", 60, 60, '<rect width="30" height="60" fill="#FFFFFF" opacity="0.18"/>')
    b += f'<rect width="{W * 2}" height="{H * 2}" x="-{W // 2}" y="-{H // 2}" fill="url(#p)" transform="rotate(35 360 640)"/>'
    return d, b


def night_sky(rng):
    d, b = base([(0, "#1E2A5C"), (0.6, "#3B3F86"), (1, "#6A5AA8")])
    d += '<radialGradient id="moon"><stop offset="0" stop-color="#FFF6D0" stop-opacity="0.9"/><stop offset="0.25" stop-color="#FFF6D0" stop-opacity="0.9"/><stop offset="0.3" stop-color="#FFF6D0" stop-opacity="0.25"/><stop offset="1" stop-color="#FFF6D0" stop-opacity="0"/></radialGradient>'
    b += '<circle cx="560" cy="180" r="170" fill="url(#moon)"/>'
    b += dots(rng, 140, "#FFFFFF", 1, 2.6, 0.8)
    b += hills([(1130, 24, "#2C2F6A", 0), (1200, 20, "#24275A", 1)])
    return d, b


def forest(rng):
    d, b = base([(0, "#CFF0D8"), (0.6, "#E6F7E4"), (1, "#B8E2B0")])
    trees = ""
    for row, (y, colour, size) in enumerate(((1000, "#A8D9A0", 70), (1090, "#86C67E", 80), (1180, "#6BB566", 90))):
        x = -20 + row * 30
        while x < W + 60:
            s = size * rng.uniform(0.8, 1.15)
            trees += f'<polygon points="{x:.0f},{y - s * 1.6:.0f} {x + s * 0.6:.0f},{y + 40:.0f} {x - s * 0.6:.0f},{y + 40:.0f}" fill="{colour}"/>'
            x += s * rng.uniform(0.8, 1.1)
        trees += f'<rect x="0" y="{y + 30}" width="{W}" height="{H - y}" fill="{colour}"/>'
    return d, b + trees


def desert(rng):
    d, b = base([(0, "#FFE2B0"), (0.6, "#FFF0D4"), (1, "#F6D29A")])
    d += '<radialGradient id="sun"><stop offset="0" stop-color="#FFFFFF" stop-opacity="0.9"/><stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/></radialGradient>'
    b += '<circle cx="180" cy="240" r="200" fill="url(#sun)"/>'
    b += hills([(1050, 34, "#F2C684", 0), (1140, 30, "#E9B56E", 1), (1220, 24, "#DDA55D", 0)])
    return d, b


def snow(rng):
    d, b = base([(0, "#CFE7FF"), (0.7, "#EEF6FF"), (1, "#FFFFFF")])
    b += dots(rng, 90, "#FFFFFF", 3, 8, 0.9)
    b += hills([(1060, 36, "#E3EEF9", 1), (1150, 30, "#F4F8FD", 0)])
    return d, b


def lavender(rng):
    d, b = base([(0, "#E7DDFF"), (0.6, "#D5C6F5"), (1, "#B9A3EA")])
    rows = ""
    for i in range(8):
        y = 980 + i * 40
        rows += f'<path d="M-20,{y} Q360,{y - 30} 740,{y}" stroke="#9C82D8" stroke-width="{10 + i * 2}" opacity="0.35" fill="none" stroke-linecap="round"/>'
    return d, b + rows


def bokeh_blue(rng):
    d, b = base([(0, "#A9C8FF"), (1, "#7AA6F5")])
    fd, fb = bokeh(rng, 26, ["#FFFFFF", "#D7E6FF", "#BFD9FF"], 40, 120, 0.35)
    return d + fd, b + fb


def bokeh_warm(rng):
    d, b = base([(0, "#FFD9A0"), (1, "#FFB27A")])
    fd, fb = bokeh(rng, 26, ["#FFFFFF", "#FFF0C0", "#FFE0B0"], 40, 120, 0.35)
    return d + fd, b + fb


def sakura(rng):
    d, b = base([(0, "#FFE8F0"), (1, "#FFD0E0")])
    petals = ""
    for _ in range(34):
        x, y, s, a = rng.uniform(0, W), rng.uniform(0, H), rng.uniform(0.5, 1.0), rng.uniform(0, 360)
        petals += (
            f'<path d="M0,20 C-14,12 -16,-4 -8,-12 C-4,-16 0,-14 0,-8 C0,-14 4,-16 8,-12 C16,-4 14,12 0,20 Z" '
            f'fill="#FFB3CE" opacity="0.45" transform="translate({x:.0f} {y:.0f}) rotate({a:.0f}) scale({s * 1.6:.2f})"/>'
        )
    return d, b + petals


def lemon(rng):
    d, b = base([(0, "#FFF6B8"), (1, "#FFE37A")])
    rings = ""
    for _ in range(14):
        x, y, r = rng.uniform(0, W), rng.uniform(0, H), rng.uniform(40, 110)
        rings += f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{r:.0f}" fill="none" stroke="#FFFFFF" stroke-width="{r / 6:.0f}" opacity="0.35"/>'
    return d, b + rings


def checker(rng):
    d, b = base([(0, "#BDEBEA"), (1, "#98D8DA")])
    d += pattern("p", 120, 120, '<rect width="60" height="60" fill="#FFFFFF" opacity="0.14"/><rect x="60" y="60" width="60" height="60" fill="#FFFFFF" opacity="0.14"/>')
    b += f'<rect width="{W}" height="{H}" fill="url(#p)"/>'
    return d, b


def purple_waves(rng):
    d, b = base([(0, "#D8C8FF"), (1, "#A88BEB")])
    for i in range(9):
        y = 140 + i * 140
        b += f'<path d="M-20,{y} C180,{y - 60} 360,{y + 60} 740,{y - 10} L740,{y + 60} C360,{y + 120} 180,{y} -20,{y + 60} Z" fill="#FFFFFF" opacity="0.10"/>'
    return d, b


def autumn(rng):
    d, b = base([(0, "#FFE0B8"), (0.7, "#FFCB94"), (1, "#F4A96A")])
    leaves = ""
    for _ in range(22):
        x, y, s, a = rng.uniform(0, W), rng.uniform(0, H), rng.uniform(0.6, 1.2), rng.uniform(0, 360)
        colour = rng.choice(["#F08A4B", "#E86A3A", "#F2B24C"])
        leaves += (
            f'<path d="M-30,0 C-20,-22 20,-22 30,0 C20,22 -20,22 -30,0 Z" fill="{colour}" opacity="0.3" '
            f'transform="translate({x:.0f} {y:.0f}) rotate({a:.0f}) scale({s:.2f})"/>'
        )
    return d, b + leaves


def cloudy(rng):
    d, b = base([(0, "#8FCBFF"), (1, "#D6EEFF")])
    for _ in range(9):
        b += cloud(rng.uniform(-60, W - 100), rng.uniform(60, H - 100), rng.uniform(0.7, 1.4), rng.uniform(0.35, 0.6))
    return d, b


def hexagons(rng):
    d, b = base([(0, "#DCE6F2"), (1, "#B8C9DE")])
    hexes = ""
    r = 56
    import math

    dx, dy = r * math.sqrt(3), r * 1.5
    j = 0
    y = 0.0
    while y < H + r:
        x = (dx / 2 if j % 2 else 0) - dx
        while x < W + dx:
            pts = " ".join(
                f"{x + (r - 6) * math.cos(math.radians(60 * k + 30)):.1f},{y + (r - 6) * math.sin(math.radians(60 * k + 30)):.1f}" for k in range(6)
            )
            hexes += f'<polygon points="{pts}" fill="#FFFFFF" opacity="{rng.uniform(0.06, 0.2):.2f}"/>'
            x += dx
        y += dy
        j += 1
    return d, b + hexes


def pastel_rainbow(rng):
    d, b = base([(0, "#FFD1D1"), (0.25, "#FFE9C7"), (0.5, "#FFFBD0"), (0.75, "#D3F5DA"), (1, "#CDE3FF")], x2=1, y2=1)
    return d, b


def coral_reef(rng):
    d, b = base([(0, "#A8F0E6"), (0.7, "#7FD8D4"), (1, "#5BBFC8")])
    b += dots(rng, 30, "#FFFFFF", 4, 14, 0.25)
    b += hills([(1120, 40, "#FF9E9E", 0)]).replace('fill="#FF9E9E"', 'fill="#FF9E9E" opacity="0.35"')
    b += hills([(1190, 30, "#F7D08A", 1)]).replace('fill="#F7D08A"', 'fill="#F7D08A" opacity="0.6"')
    return d, b


def mint_choco(rng):
    d, b = base([(0, "#D4F5E8"), (1, "#B2E8D3")])
    chips = ""
    for _ in range(40):
        x, y, a = rng.uniform(0, W), rng.uniform(0, H), rng.uniform(0, 180)
        chips += f'<rect x="-8" y="-5" width="16" height="10" rx="4" fill="#8A5A44" opacity="0.22" transform="translate({x:.0f} {y:.0f}) rotate({a:.0f})"/>'
    return d, b + chips


# (name shown, picture name, painter, background effect, tap effect, purchase type, cost)
BACKGROUNDS = [
    ("Meadow", "bg_meadow", meadow, "Leaf", "Leaf", "Free", 0),
    ("Sunset", "bg_sunset", sunset, "None", "Blossom", "Free", 0),
    ("Ocean", "bg_ocean", ocean, "Windlines", "Leaf", "Coin", 300),
    ("Candy", "bg_candy", candy, "Blossom", "Blossom", "Coin", 300),
    ("Mint Stripes", "bg_mint_stripes", mint_stripes, "None", "Leaf", "Ads", 0),
    ("Night Sky", "bg_night_sky", night_sky, "Windlines", "Blossom", "Coin", 500),
    ("Forest", "bg_forest", forest, "Leaf", "Leaf", "Coin", 500),
    ("Desert", "bg_desert", desert, "Windlines", "Leaf", "Ads", 0),
    ("Snow", "bg_snow", snow, "Windlines", "Blossom", "Coin", 500),
    ("Lavender", "bg_lavender", lavender, "Blossom", "Blossom", "Coin", 600),
    ("Blue Bokeh", "bg_bokeh_blue", bokeh_blue, "None", "Leaf", "Ads", 0),
    ("Warm Bokeh", "bg_bokeh_warm", bokeh_warm, "None", "Blossom", "Coin", 600),
    ("Sakura", "bg_sakura", sakura, "Blossom", "Blossom", "Coin", 800),
    ("Lemonade", "bg_lemonade", lemon, "None", "Leaf", "Ads", 0),
    ("Teal Checks", "bg_teal_checks", checker, "None", "Leaf", "Coin", 800),
    ("Purple Waves", "bg_purple_waves", purple_waves, "Windlines", "Blossom", "Coin", 800),
    ("Autumn", "bg_autumn", autumn, "Leaf", "Leaf", "Coin", 1000),
    ("Clouds", "bg_clouds", cloudy, "Windlines", "Leaf", "Ads", 0),
    ("Honeycomb", "bg_honeycomb", hexagons, "None", "Leaf", "Coin", 1000),
    ("Pastel Rainbow", "bg_pastel_rainbow", pastel_rainbow, "Random", "Blossom", "Coin", 1200),
    ("Coral Reef", "bg_coral_reef", coral_reef, "Windlines", "Leaf", "Ads", 0),
    ("Mint Chocolate", "bg_mint_chocolate", mint_choco, "None", "Blossom", "Coin", 1200),
]

FX_TYPES = {"Random": -1, "None": 0, "Leaf": 1, "Blossom": 2, "Windlines": 3}
TAP_TYPES = {"Random": -1, "None": 0, "Leaf": 1, "Blossom": 2}


def decor():
    """Flowers and grass tufts along the bottom, shown over the first background."""
    rng = random.Random(7)
    body = ""
    for _ in range(26):
        x = rng.uniform(0, W)
        y = rng.uniform(1200, 1270)
        h = rng.uniform(30, 60)
        body += f'<path d="M{x:.0f},{y + 10:.0f} Q{x - 8:.0f},{y - h / 2:.0f} {x - 14:.0f},{y - h:.0f} M{x:.0f},{y + 10:.0f} Q{x + 6:.0f},{y - h / 2:.0f} {x + 12:.0f},{y - h * 0.8:.0f}" stroke="#5FAE4C" stroke-width="5" fill="none" stroke-linecap="round"/>'
    for _ in range(12):
        x, y = rng.uniform(20, W - 20), rng.uniform(1190, 1250)
        colour = rng.choice(["#FFFFFF", "#FFD23F", "#FF8FB8", "#B08CFF"])
        petals = "".join(f'<circle cx="{x + 9 * dx:.0f}" cy="{y + 9 * dy:.0f}" r="8" fill="{colour}"/>' for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
        body += petals + f'<circle cx="{x:.0f}" cy="{y:.0f}" r="6" fill="#FFB300"/>'
    # Two butterflies in the top corners, clear of the board.
    for x, y, c in ((60, 150, "#FFB347"), (664, 96, "#7FC8FF")):
        body += f'<g transform="translate({x} {y})"><ellipse cx="-12" cy="-6" rx="14" ry="10" fill="{c}"/><ellipse cx="12" cy="-6" rx="14" ry="10" fill="{c}"/><ellipse cx="-9" cy="9" rx="9" ry="7" fill="{c}"/><ellipse cx="9" cy="9" rx="9" ry="7" fill="{c}"/><rect x="-2" y="-14" width="4" height="28" rx="2" fill="#5A3A2A"/></g>'
    return svg_doc(W, H, body)


def to_jpeg(png, jpg):
    im = "/usr/bin/convert" if os.path.exists("/usr/bin/convert") else "convert"
    # A whisper of noise keeps the soft gradients from banding in JPEG.
    subprocess.run(
        [im, png, "-attenuate", "0.25", "+noise", "Uniform", "-strip", "-interlace", "Plane", "-sampling-factor", "4:2:0", "-quality", str(JPEG_QUALITY), jpg],
        check=True,
    )


def thumb(png, out):
    im = "/usr/bin/convert" if os.path.exists("/usr/bin/convert") else "convert"
    subprocess.run(
        [
            im, png, "-resize", "144x256!",
            "(", "-size", "144x256", "xc:none", "-fill", "white", "-draw", "roundrectangle 0,0 143,255 18,18", ")",
            "-compose", "DstIn", "-composite", "-strip", out,
        ],
        check=True,
    )


def main():
    need("rsvg-convert")
    for d in (BG_DIR, ICON_DIR, DECOR_DIR):
        if os.path.isdir(d):
            shutil.rmtree(d)
        os.makedirs(d)
    tmp = tempfile.mkdtemp()
    themes = []
    try:
        for i, (title, name, painter, fx, tap, ptype, cost) in enumerate(BACKGROUNDS):
            defs, body = painter(random.Random(1000 + i))
            png = os.path.join(tmp, name + ".png")
            render(svg_doc(W, H, body, defs), png)
            jpg = os.path.join(BG_DIR, name + ".jpg")
            to_jpeg(png, jpg)
            icon = os.path.join(ICON_DIR, name + ".png")
            thumb(png, icon)
            themes.append(
                {
                    "themeName": title,
                    "shopIcon": name,
                    "shopIconFile": rel(icon),
                    "picture": rel(jpg),
                    "backgroundFXType": fx,
                    "backgroundFXTypeValue": FX_TYPES[fx],
                    "tapFxType": tap,
                    "tapFxTypeValue": TAP_TYPES[tap],
                    "themePurchaseType": ptype,
                    "themePurchaseCost": cost,
                    "themePurchaseDescription": "",
                }
            )
            print(f"make_backgrounds: {name} {os.path.getsize(jpg) // 1024} KB")
    finally:
        shutil.rmtree(tmp)
    decor_png = os.path.join(DECOR_DIR, "bg_decor_meadow.png")
    render(decor(), decor_png)
    write_json(
        "backgrounds.json",
        {
            "version": 1,
            "size": {"width": W, "height": H},
            "pictureFolder": "Themes BG/",
            "pictureExtension": ".jpg",
            "decor": {"file": rel(decor_png), "shownWithIndex": 0},
            "backgroundFxTypes": FX_TYPES,
            "tapFxTypes": TAP_TYPES,
            "purchaseTypes": {"Free": 0, "Coin": 1, "Ads": 2, "Iap": 3, "Special": 4},
            "themes": themes,
        },
    )


if __name__ == "__main__":
    main()
