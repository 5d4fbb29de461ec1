#!/usr/bin/env python3
"""Draws the tile box (face, side, shadow layers and whole boxes), the mystery,
hidden and joker looks, and writes assets/data/tile_materials.json.

Every layer shares one canvas so the game can stack them at the same origin:
shadow, then side, then face, then the icon inside icon_rect."""

import os

from svgkit import ASSETS, FONT, render, rel, shadow_filter, svg_doc, vgrad, write_json

OUT = os.path.join(ASSETS, "tiles")

W, H = 176, 192  # canvas of every tile layer
FX, FY, FS = 8, 4, 160  # face square: left, top, size
DEPTH = 16  # how far the side shows under the face
R = 30  # corner radius
ICON = 128  # icon size drawn on the face
ICON_X = FX + (FS - ICON) // 2
ICON_Y = FY + (FS - ICON) // 2

FACE_TOP, FACE_BOTTOM, FACE_EDGE = "#FFFDF6", "#F3E7D3", "#E0CDAE"
SIDE_TOP, SIDE_BOTTOM, SIDE_EDGE = "#D8BE93", "#B8976A", "#A3825A"


def rrect(x, y, w, h, r, fill, stroke="none", sw=0, extra=""):
    return (
        f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" ry="{r}" '
        f'fill="{fill}" stroke="{stroke}" stroke-width="{sw}" {extra}/>'
    )


def shadow_layer():
    defs = '<filter id="b" x="-20%" y="-20%" width="140%" height="140%"><feGaussianBlur stdDeviation="4"/></filter>'
    body = rrect(FX + 2, FY + DEPTH + 5, FS - 4, FS - 6, R, "#000", extra='opacity="0.32" filter="url(#b)"')
    return svg_doc(W, H, body, defs)


def side_layer():
    defs = vgrad("s", SIDE_TOP, SIDE_BOTTOM)
    body = rrect(FX + 0.5, FY + DEPTH + 0.5, FS - 1, FS - 1, R, "url(#s)", SIDE_EDGE, 1)
    return svg_doc(W, H, body, defs)


def face_layer(top, bottom, edge, inner=""):
    defs = vgrad("f", top, bottom)
    body = rrect(FX + 1, FY + 1, FS - 2, FS - 2, R, "url(#f)", edge, 2)
    # A thin light rim along the top edge sells the bevel.
    body += rrect(FX + 5, FY + 4, FS - 10, FS - 12, R - 5, "none", "#FFFFFF", 2, 'opacity="0.7"')
    return svg_doc(W, H, body + inner, defs)


def normal_face():
    return face_layer(FACE_TOP, FACE_BOTTOM, FACE_EDGE)


def mystery_face():
    cx, cy = FX + FS / 2, FY + FS / 2
    inner = (
        f'<g filter="url(#q)"><text x="{cx}" y="{cy + 40}" text-anchor="middle" font-family="{FONT}" '
        f'font-weight="bold" font-size="118" fill="#FFFFFF" stroke="#7A3FB0" stroke-width="3">?</text></g>'
    )
    svg = face_layer("#C58BFF", "#8A4FE0", "#6B34B8", inner)
    return svg.replace("<defs>", "<defs>" + shadow_filter("q", 0, 4, 2, 0.45), 1)


def unknown_face():
    # The back of a tile: a calm blue-green with a quiet lattice, no symbol.
    dots = []
    step = 22
    for j in range(0, 8):
        for i in range(0, 8):
            x = FX + 14 + i * step + (step / 2 if j % 2 else 0)
            y = FY + 14 + j * step
            if FX + 12 < x < FX + FS - 12 and FY + 12 < y < FY + FS - 12:
                dots.append(f'<circle cx="{x}" cy="{y}" r="3.2" fill="#FFFFFF" opacity="0.22"/>')
    inner = "".join(dots)
    inner += rrect(FX + 18, FY + 18, FS - 36, FS - 36, R - 12, "none", "#FFFFFF", 3, 'opacity="0.35"')
    return face_layer("#6FC7C0", "#3E9A9C", "#2F7F82", inner)


def joker_face():
    return face_layer("#FFF6D2", "#FFE39A", "#E8B84A")


def star_points(cx, cy, r1, r2, n=5, rot=-90):
    import math

    pts = []
    for k in range(n * 2):
        r = r1 if k % 2 == 0 else r2
        a = math.radians(rot + k * 180 / n)
        pts.append(f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
    return " ".join(pts)


def joker_icon():
    defs = (
        '<linearGradient id="rb" x1="0" y1="0" x2="1" y2="1">'
        '<stop offset="0" stop-color="#FF5A5A"/><stop offset="0.25" stop-color="#FFB23F"/>'
        '<stop offset="0.5" stop-color="#FFE84A"/><stop offset="0.75" stop-color="#4FD18B"/>'
        '<stop offset="1" stop-color="#4F8BFF"/></linearGradient>'
    ) + shadow_filter("d", 0, 3, 2.5, 0.35)
    star = star_points(64, 68, 56, 26)
    body = (
        f'<g filter="url(#d)"><polygon points="{star}" fill="url(#rb)" stroke="#FFFFFF" '
        f'stroke-width="6" stroke-linejoin="round"/></g>'
        f'<polygon points="{star_points(64, 68, 30, 14)}" fill="#FFFFFF" opacity="0.35"/>'
        '<circle cx="102" cy="22" r="6" fill="#FFFFFF"/><circle cx="22" cy="30" r="4" fill="#FFFFFF"/>'
    )
    return svg_doc(ICON, ICON, body, defs)


def box(face_svg):
    """Side and face flattened into one sprite (no shadow)."""
    side = side_layer()
    side_body = side[side.index("</defs>") + 7 : side.rindex("</svg>")]
    side_defs = side[side.index("<defs>") + 6 : side.index("</defs>")].replace('id="s"', 'id="side"')
    side_body = side_body.replace("url(#s)", "url(#side)")
    face_body = face_svg[face_svg.index("</defs>") + 7 : face_svg.rindex("</svg>")]
    face_defs = face_svg[face_svg.index("<defs>") + 6 : face_svg.index("</defs>")]
    return svg_doc(W, H, side_body + face_body, side_defs + face_defs)


def main():
    files = {
        "tile_shadow.png": shadow_layer(),
        "tile_side.png": side_layer(),
        "tile_face.png": normal_face(),
        "tile_face_mystery.png": mystery_face(),
        "tile_face_unknown.png": unknown_face(),
        "tile_face_joker.png": joker_face(),
        "tile_box_normal.png": box(normal_face()),
        "tile_box_mystery.png": box(mystery_face()),
        "tile_box_unknown.png": box(unknown_face()),
        "tile_box_joker.png": box(joker_face()),
    }
    for name, svg in files.items():
        render(svg, os.path.join(OUT, name))
    render(joker_icon(), os.path.join(OUT, "icon_joker.png"))

    def p(name):
        return rel(os.path.join(OUT, name))

    write_json(
        "tile_materials.json",
        {
            "version": 1,
            "canvas": {"width": W, "height": H},
            "face_rect": {"x": FX, "y": FY, "w": FS, "h": FS},
            "side_depth": DEPTH,
            "corner_radius": R,
            "icon_rect": {"x": ICON_X, "y": ICON_Y, "w": ICON, "h": ICON},
            "layers": {
                "shadow": p("tile_shadow.png"),
                "side": p("tile_side.png"),
                "face": p("tile_face.png"),
            },
            "faces": {
                "normal": p("tile_face.png"),
                "mystery": p("tile_face_mystery.png"),
                "unknown": p("tile_face_unknown.png"),
                "joker": p("tile_face_joker.png"),
            },
            "boxes": {
                "normal": p("tile_box_normal.png"),
                "mystery": p("tile_box_mystery.png"),
                "unknown": p("tile_box_unknown.png"),
                "joker": p("tile_box_joker.png"),
            },
            "icon_joker": p("icon_joker.png"),
            "icon_unknown": None,
            "tints": {
                "selectable": "#FFFFFFFF",
                "unselectable": "#9A9A9AFF",
            },
            "joker_icon_tint": "#FFFFFFFF",
        },
    )


if __name__ == "__main__":
    main()
