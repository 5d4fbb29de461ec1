#!/usr/bin/env python3
"""Draws the effect sprites: sparkles, firework burst, collect flash, tap ring,
combo backdrop and the ambient background particles (leaf, blossom, wind line).
White sprites are meant to be tinted by the game; see "tintable" in ui_kit.json.
Run through make_ui.py, which records them in the descriptor."""

import math
import os

from svgkit import ASSETS, render, rel, shadow_filter, svg_doc

FX = os.path.join(ASSETS, "effects")

# Tints of the collect burst, in the order of the burst kinds (Green, Blue,
# Purple, Yellow, Pink, Red).
COLLECT_COLOURS = ["#5BD16BFF", "#4FA8FFFF", "#B07CFFFF", "#FFD23FFF", "#FF7FC8FF", "#FF5A5AFF"]
COLLECT_NAMES = ["Green", "Blue", "Purple", "Yellow", "Pink", "Red"]
FIREWORK_COLOURS = ["#FF5A5AFF", "#FFD23FFF", "#5BD16BFF", "#4FA8FFFF", "#FF7FC8FF"]


def radial(gid, stops):
    s = "".join(f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in stops)
    return f'<radialGradient id="{gid}" cx="0.5" cy="0.5" r="0.5">{s}</radialGradient>'


def four_point(cx, cy, r, w):
    return (
        f"M{cx},{cy - r} Q{cx + w},{cy - w} {cx + r},{cy} Q{cx + w},{cy + w} {cx},{cy + r} "
        f"Q{cx - w},{cy + w} {cx - r},{cy} Q{cx - w},{cy - w} {cx},{cy - r} Z"
    )


def sparkle():
    defs = radial("g", [(0, "#FFFFFF", 0.9), (0.4, "#FFFFFF", 0.25), (1, "#FFFFFF", 0)])
    body = '<circle cx="32" cy="32" r="30" fill="url(#g)"/>'
    body += f'<path d="{four_point(32, 32, 30, 5)}" fill="#FFFFFF"/>'
    return svg_doc(64, 64, body, defs)


def star_particle():
    pts = []
    for k in range(10):
        r = 22 if k % 2 == 0 else 10
        a = math.radians(-90 + k * 36)
        pts.append(f"{24 + r * math.cos(a):.1f},{25 + r * math.sin(a):.1f}")
    body = (
        f'<polygon points="{" ".join(pts)}" fill="#FFD23F" stroke="#F29A0E" stroke-width="3" stroke-linejoin="round"/>'
        '<circle cx="20" cy="20" r="3" fill="#FFFFFF" opacity="0.8"/>'
    )
    return svg_doc(48, 48, body)


def spark_dot():
    defs = radial("g", [(0, "#FFFFFF", 1), (0.35, "#FFFFFF", 0.8), (1, "#FFFFFF", 0)])
    return svg_doc(32, 32, '<circle cx="16" cy="16" r="16" fill="url(#g)"/>', defs)


def firework_burst():
    c = 128
    defs = radial("g", [(0, "#FFFFFF", 0.9), (0.25, "#FFFFFF", 0.3), (1, "#FFFFFF", 0)])
    body = f'<circle cx="{c}" cy="{c}" r="60" fill="url(#g)"/>'
    for k in range(16):
        a = math.radians(k * 360 / 16)
        for j, (d, r) in enumerate(((46, 5), (70, 6.5), (94, 7.5), (114, 5))):
            x, y = c + d * math.cos(a), c + d * math.sin(a)
            body += f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r}" fill="#FFFFFF" opacity="{1 - j * 0.18:.2f}"/>'
        x1, y1 = c + 20 * math.cos(a), c + 20 * math.sin(a)
        x2, y2 = c + 40 * math.cos(a), c + 40 * math.sin(a)
        body += f'<line x1="{x1:.1f}" y1="{y1:.1f}" x2="{x2:.1f}" y2="{y2:.1f}" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round"/>'
    return svg_doc(256, 256, body, defs)


def collect_flash():
    defs = radial(
        "g",
        [(0, "#FFFFFF", 1), (0.3, "#FFFFFF", 0.85), (0.62, "#FFFFFF", 0.25), (0.8, "#FFFFFF", 0.45), (0.9, "#FFFFFF", 0.1), (1, "#FFFFFF", 0)],
    )
    body = '<circle cx="128" cy="128" r="128" fill="url(#g)"/>'
    for k in range(8):
        a = k * 45
        body += f'<path d="{four_point(128, 128, 120, 6)}" fill="#FFFFFF" opacity="0.35" transform="rotate({a + 22.5} 128 128)"/>'
    return svg_doc(256, 256, body, defs)


def tap_ring():
    defs = '<filter id="b"><feGaussianBlur stdDeviation="2"/></filter>'
    body = '<circle cx="64" cy="64" r="52" fill="none" stroke="#FFFFFF" stroke-width="8" filter="url(#b)"/>'
    body += '<circle cx="64" cy="64" r="52" fill="none" stroke="#FFFFFF" stroke-width="4"/>'
    return svg_doc(128, 128, body, defs)


def soft_glow():
    defs = radial("g", [(0, "#FFFFFF", 1), (0.5, "#FFFFFF", 0.4), (1, "#FFFFFF", 0)])
    return svg_doc(128, 128, '<circle cx="64" cy="64" r="64" fill="url(#g)"/>', defs)


def combo_backdrop():
    w, h = 360, 160
    defs = (
        '<linearGradient id="r" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FFB347"/>'
        '<stop offset="1" stop-color="#FF6A3D"/></linearGradient>'
        + radial("gl", [(0, "#FFF3A0", 0.95), (0.6, "#FFE066", 0.5), (1, "#FFE066", 0)])
        + shadow_filter("sh", 0, 4, 3, 0.35)
    )
    body = f'<ellipse cx="{w / 2}" cy="{h / 2}" rx="{w / 2}" ry="{h / 2}" fill="url(#gl)"/>'
    # A burst behind the ribbon.
    pts = []
    for k in range(24):
        r = 76 if k % 2 == 0 else 56
        a = math.radians(k * 15)
        pts.append(f"{w / 2 + r * 2.0 * math.cos(a):.1f},{h / 2 + r * math.sin(a):.1f}")
    body += f'<polygon points="{" ".join(pts)}" fill="#FFE066" opacity="0.85"/>'
    body += (
        f'<g filter="url(#sh)"><path d="M26 52 H334 L316 82 L334 112 H26 L44 82 Z" fill="#C9401E"/>'
        f'<rect x="48" y="44" width="264" height="76" rx="22" fill="url(#r)" stroke="#B8360F" stroke-width="4"/></g>'
        '<rect x="62" y="52" width="236" height="18" rx="9" fill="#FFFFFF" opacity="0.35"/>'
    )
    return svg_doc(w, h, body, defs)


def leaf():
    body = (
        '<path d="M8 56 C8 24 28 8 58 6 C56 36 40 56 8 56 Z" fill="#7CCB5A" stroke="#4E9A34" stroke-width="3" stroke-linejoin="round"/>'
        '<path d="M10 54 C24 40 38 26 54 10" stroke="#4E9A34" stroke-width="3" fill="none" stroke-linecap="round"/>'
    )
    return svg_doc(64, 64, body)


def blossom():
    body = (
        '<path d="M32 58 C14 50 6 34 12 20 C18 8 28 10 32 18 C36 10 46 8 52 20 C58 34 50 50 32 58 Z" '
        'fill="#FFC1DA" stroke="#F08DB5" stroke-width="3" stroke-linejoin="round"/>'
        '<path d="M32 22 V46" stroke="#F08DB5" stroke-width="2" stroke-linecap="round"/>'
    )
    return svg_doc(64, 64, body)


def windline():
    defs = (
        '<linearGradient id="w" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#FFFFFF" stop-opacity="0"/>'
        '<stop offset="0.5" stop-color="#FFFFFF" stop-opacity="0.9"/><stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/></linearGradient>'
    )
    body = '<path d="M4 20 C70 6 140 30 252 12" stroke="url(#w)" stroke-width="5" fill="none" stroke-linecap="round"/>'
    return svg_doc(256, 32, body, defs)


SPRITES = {
    "sparkle": (sparkle, 64, 64, True),
    "star_particle": (star_particle, 48, 48, False),
    "spark_dot": (spark_dot, 32, 32, True),
    "firework_burst": (firework_burst, 256, 256, True),
    "collect_flash": (collect_flash, 256, 256, True),
    "tap_ring": (tap_ring, 128, 128, True),
    "soft_glow": (soft_glow, 128, 128, True),
    "combo_backdrop": (combo_backdrop, 360, 160, False),
    "leaf": (leaf, 64, 64, False),
    "blossom": (blossom, 64, 64, False),
    "windline": (windline, 256, 32, True),
}


def build():
    """Renders every effect sprite; returns the descriptor section."""
    sprites = {}
    for name, (fn, w, h, tintable) in SPRITES.items():
        p = os.path.join(FX, f"{name}.png")
        render(fn(), p)
        sprites[name] = {"file": rel(p), "w": w, "h": h, "tintable": tintable}
    return {
        "sprites": sprites,
        "collect_colours": COLLECT_COLOURS,
        "collect_colour_names": COLLECT_NAMES,
        "firework_colours": FIREWORK_COLOURS,
        "background_fx": {"Leaf": "leaf", "Blossom": "blossom", "Windlines": "windline"},
        "tap_fx": {"Leaf": "leaf", "Blossom": "blossom"},
    }


if __name__ == "__main__":
    build()
