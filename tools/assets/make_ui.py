#!/usr/bin/env python3
"""Draws the UI kit: 9-slice panels, buttons and bars, round buttons, the tray,
coloured icons (coin, star, boosters, trophies, chests...) and white glyphs for
buttons. Writes assets/data/ui_kit.json with every file and its slice borders."""

import math
import os

import make_effects
from svgkit import ASSETS, FONT, render, rel, shadow_filter, svg_doc, vgrad, write_json

UI = os.path.join(ASSETS, "ui")
S = 128  # icon and glyph canvas

# face top, face bottom, lip (darker bottom edge), outline
BUTTON_COLOURS = {
    "green": ("#9BEA6E", "#43B83A", "#2E8A2B", "#236B22"),
    "blue": ("#7FD0FF", "#2F8FE8", "#1F66B0", "#174F8A"),
    "orange": ("#FFC95E", "#FF8A1F", "#C9610E", "#9C4A08"),
    "red": ("#FF8A84", "#E8423F", "#A92A2A", "#7F1E1E"),
    "purple": ("#C99BFF", "#8A4FE0", "#6332AA", "#4B2385"),
    "grey": ("#DADADA", "#A9A9A9", "#7D7D7D", "#666666"),
}

GOLD = ("#FFE680", "#F5A623", "#B86E0A")
SILVER = ("#F7F9FC", "#AEB6C4", "#6E7684")
BRONZE = ("#F6C08F", "#C0703A", "#7E4320")

entries = {}  # name -> record for the descriptor


def add(name, path, **extra):
    rec = {"file": rel(path)}
    rec.update(extra)
    entries[name] = rec


def out(*parts):
    return os.path.join(UI, *parts)


# ---------------------------------------------------------------- 9-slice art


def button_svg(c, w=192, h=104, lip=10):
    top, bottom, lipc, line = c
    defs = vgrad("g", top, bottom)
    body = (
        f'<rect x="2" y="2" width="{w - 4}" height="{h - 4}" rx="30" fill="{lipc}" stroke="{line}" stroke-width="3"/>'
        f'<rect x="5" y="5" width="{w - 10}" height="{h - 10 - lip}" rx="26" fill="url(#g)"/>'
        f'<rect x="16" y="11" width="{w - 32}" height="{(h - lip) * 0.34:.0f}" rx="14" fill="#FFFFFF" opacity="0.32"/>'
    )
    return svg_doc(w, h, body, defs)


def panel_svg():
    w = h = 200
    defs = vgrad("p", "#FFFCF4", "#FFF0D6") + shadow_filter("sh", 0, 4, 3, 0.3)
    body = (
        f'<g filter="url(#sh)"><rect x="6" y="4" width="{w - 12}" height="{h - 14}" rx="44" fill="#E7C990" stroke="#B9925A" stroke-width="3"/></g>'
        f'<rect x="15" y="13" width="{w - 30}" height="{h - 34}" rx="36" fill="url(#p)"/>'
    )
    return svg_doc(w, h, body, defs)


def panel_inner_svg():
    w = h = 120
    defs = (
        '<filter id="in" x="0" y="0" width="100%" height="100%">'
        '<feGaussianBlur in="SourceAlpha" stdDeviation="3"/><feOffset dy="3"/>'
        '<feComposite operator="out" in="SourceAlpha"/><feComponentTransfer><feFuncA type="linear" slope="0.35"/>'
        '</feComponentTransfer><feComposite operator="in" in2="SourceAlpha" result="s"/>'
        '<feMerge><feMergeNode in="SourceGraphic"/><feMergeNode in="s"/></feMerge></filter>'
    )
    body = f'<rect x="2" y="2" width="{w - 4}" height="{h - 4}" rx="26" fill="#F1DEBB" filter="url(#in)"/>'
    return svg_doc(w, h, body, defs)


def header_svg():
    w, h = 256, 96
    defs = vgrad("hd", "#7FC4FF", "#3C7FE0")
    body = (
        f'<rect x="2" y="8" width="{w - 4}" height="{h - 12}" rx="26" fill="#2A5FB0" stroke="#1D4485" stroke-width="3"/>'
        f'<rect x="6" y="8" width="{w - 12}" height="{h - 24}" rx="24" fill="url(#hd)"/>'
        f'<rect x="20" y="14" width="{w - 40}" height="20" rx="10" fill="#FFFFFF" opacity="0.3"/>'
    )
    return svg_doc(w, h, body, defs)


def bar_svg(kind):
    w, h = 120, 40
    if kind == "bg":
        body = f'<rect x="1" y="1" width="{w - 2}" height="{h - 2}" rx="19" fill="#5B3E2A" stroke="#3F2A1C" stroke-width="2" opacity="0.85"/>'
        return svg_doc(w, h, body)
    defs = vgrad("f", "#A8F07A", "#45B83A")
    body = (
        f'<rect x="4" y="4" width="{w - 8}" height="{h - 8}" rx="16" fill="url(#f)"/>'
        f'<rect x="12" y="8" width="{w - 24}" height="8" rx="4" fill="#FFFFFF" opacity="0.45"/>'
    )
    return svg_doc(w, h, body, defs)


def toggle_svg(on):
    w, h = 128, 64
    track = "#4CC24A" if on else "#B9B9B9"
    edge = "#2E8A2B" if on else "#8A8A8A"
    kx = 96 if on else 32
    defs = shadow_filter("sh", 0, 2, 2, 0.35) + vgrad("k", "#FFFFFF", "#E6E6E6")
    body = (
        f'<rect x="3" y="5" width="{w - 6}" height="{h - 10}" rx="27" fill="{track}" stroke="{edge}" stroke-width="3"/>'
        f'<g filter="url(#sh)"><circle cx="{kx}" cy="32" r="23" fill="url(#k)" stroke="#C9C9C9" stroke-width="2"/></g>'
    )
    return svg_doc(w, h, body, defs)


def tray_bar_svg():
    w, h = 256, 168
    defs = vgrad("w", "#C8976A", "#8E5E3B") + shadow_filter("sh", 0, 5, 4, 0.35)
    body = (
        f'<g filter="url(#sh)"><rect x="6" y="6" width="{w - 12}" height="{h - 18}" rx="40" fill="url(#w)" stroke="#5E3B22" stroke-width="4"/></g>'
        f'<rect x="16" y="14" width="{w - 32}" height="16" rx="8" fill="#FFFFFF" opacity="0.22"/>'
    )
    return svg_doc(w, h, body, defs)


def tray_slot_svg():
    w, h = 100, 112
    defs = (
        '<filter id="in" x="0" y="0" width="100%" height="100%">'
        '<feGaussianBlur in="SourceAlpha" stdDeviation="4"/><feOffset dy="4"/>'
        '<feComposite operator="out" in="SourceAlpha"/><feComponentTransfer><feFuncA type="linear" slope="0.5"/>'
        '</feComponentTransfer><feComposite operator="in" in2="SourceAlpha" result="s"/>'
        '<feMerge><feMergeNode in="SourceGraphic"/><feMergeNode in="s"/></feMerge></filter>'
    )
    body = f'<rect x="3" y="3" width="{w - 6}" height="{h - 6}" rx="20" fill="#6E4529" stroke="#D9B48A" stroke-width="2" filter="url(#in)"/>'
    return svg_doc(w, h, body, defs)


def tray_full_svg(slots=7):
    """The bar with its slot recesses already drawn, for the usual 7-slot tray."""
    sw, sh_, gap, pad = 86, 96, 8, 20
    w = pad * 2 + slots * sw + (slots - 1) * gap
    h = sh_ + 2 * 26
    defs = (
        vgrad("w", "#C8976A", "#8E5E3B")
        + shadow_filter("sh", 0, 5, 4, 0.35)
        + '<filter id="in" x="0" y="0" width="100%" height="100%">'
        '<feGaussianBlur in="SourceAlpha" stdDeviation="4"/><feOffset dy="4"/>'
        '<feComposite operator="out" in="SourceAlpha"/><feComponentTransfer><feFuncA type="linear" slope="0.5"/>'
        '</feComponentTransfer><feComposite operator="in" in2="SourceAlpha" result="s"/>'
        '<feMerge><feMergeNode in="SourceGraphic"/><feMergeNode in="s"/></feMerge></filter>'
    )
    body = f'<g filter="url(#sh)"><rect x="6" y="6" width="{w - 12}" height="{h - 16}" rx="36" fill="url(#w)" stroke="#5E3B22" stroke-width="4"/></g>'
    body += f'<rect x="24" y="12" width="{w - 48}" height="12" rx="6" fill="#FFFFFF" opacity="0.22"/>'
    centres = []
    for i in range(slots):
        x = pad + i * (sw + gap)
        y = 22
        body += f'<rect x="{x}" y="{y}" width="{sw}" height="{sh_}" rx="18" fill="#6E4529" stroke="#D9B48A" stroke-width="2" filter="url(#in)"/>'
        centres.append([x + sw // 2, y + sh_ // 2])
    return svg_doc(w, h, body, defs), w, h, centres


def round_button_svg(c):
    top, bottom, lipc, line = c
    defs = vgrad("g", top, bottom) + shadow_filter("sh", 0, 3, 3, 0.3)
    body = (
        f'<g filter="url(#sh)"><circle cx="64" cy="66" r="56" fill="{lipc}" stroke="{line}" stroke-width="3"/></g>'
        f'<circle cx="64" cy="60" r="52" fill="url(#g)"/>'
        f'<ellipse cx="64" cy="34" rx="34" ry="16" fill="#FFFFFF" opacity="0.32"/>'
    )
    return svg_doc(S, S, body, defs)


# --------------------------------------------------------------- icon helpers


def icon(body, defs=""):
    defs += shadow_filter("sh", 0, 3, 2.5, 0.35)
    return svg_doc(S, S, f'<g filter="url(#sh)">{body}</g>', defs)


def star_points(cx, cy, r1, r2, n=5, rot=-90):
    pts = []
    for k in range(n * 2):
        r = r1 if k % 2 == 0 else r2
        a = math.radians(rot + k * 180 / n)
        pts.append(f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
    return " ".join(pts)


def gear_path(cx, cy, ro, ri, teeth, hole):
    pts = []
    n = teeth * 4
    for k in range(n):
        a = 2 * math.pi * k / n
        r = ro if (k % 4) in (0, 1) else ri
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    d = "M" + " L".join(f"{x:.1f},{y:.1f}" for x, y in pts) + " Z"
    d += f" M{cx + hole},{cy} A{hole},{hole} 0 1 0 {cx - hole},{cy} A{hole},{hole} 0 1 0 {cx + hole},{cy} Z"
    return d


def coin():
    defs = vgrad("c", GOLD[0], GOLD[1])
    body = (
        f'<circle cx="64" cy="64" r="54" fill="url(#c)" stroke="{GOLD[2]}" stroke-width="5"/>'
        '<circle cx="64" cy="64" r="41" fill="none" stroke="#FFF2A8" stroke-width="4" opacity="0.8"/>'
        f'<polygon points="{star_points(64, 66, 27, 12)}" fill="#F7B233" stroke="#C97E0E" stroke-width="3" stroke-linejoin="round"/>'
        '<path d="M30 50 A38 38 0 0 1 56 26" stroke="#FFFFFF" stroke-width="7" stroke-linecap="round" fill="none" opacity="0.75"/>'
    )
    return icon(body, defs)


def star():
    defs = vgrad("s", "#FFE95C", "#FFA41F")
    pts = star_points(64, 68, 56, 25)
    body = (
        f'<polygon points="{pts}" fill="url(#s)" stroke="#D9800B" stroke-width="7" stroke-linejoin="round"/>'
        f'<polygon points="{star_points(56, 58, 16, 7)}" fill="#FFFFFF" opacity="0.55"/>'
    )
    return icon(body, defs)


def heart():
    defs = vgrad("h", "#FF8193", "#E8334F")
    d = "M64 112 C22 86 8 62 14 40 C20 18 48 12 64 34 C80 12 108 18 114 40 C120 62 106 86 64 112 Z"
    body = (
        f'<path d="{d}" fill="url(#h)" stroke="#A81D36" stroke-width="5" stroke-linejoin="round"/>'
        '<ellipse cx="38" cy="42" rx="11" ry="7" transform="rotate(-35 38 42)" fill="#FFFFFF" opacity="0.7"/>'
    )
    return icon(body, defs)


def lock():
    defs = vgrad("l", GOLD[0], GOLD[1])
    body = (
        '<path d="M40 60 V42 A24 24 0 0 1 88 42 V60" stroke="#5E6470" stroke-width="18" fill="none" stroke-linecap="round"/>'
        '<path d="M40 60 V42 A24 24 0 0 1 88 42 V60" stroke="#B8BFCB" stroke-width="10" fill="none" stroke-linecap="round"/>'
        f'<rect x="20" y="54" width="88" height="64" rx="16" fill="url(#l)" stroke="{GOLD[2]}" stroke-width="5"/>'
        '<circle cx="64" cy="80" r="10" fill="#6B4A12"/><rect x="59" y="84" width="10" height="18" rx="4" fill="#6B4A12"/>'
        '<rect x="28" y="60" width="72" height="8" rx="4" fill="#FFFFFF" opacity="0.4"/>'
    )
    return icon(body, defs)


def trophy(col):
    top, bottom, line = col
    defs = vgrad("t", top, bottom)
    handles = (
        f'<path d="M36 34 H20 C12 34 12 62 40 66" stroke="{line}" stroke-width="13" fill="none" stroke-linecap="round"/>'
        f'<path d="M92 34 H108 C116 34 116 62 88 66" stroke="{line}" stroke-width="13" fill="none" stroke-linecap="round"/>'
        f'<path d="M36 34 H20 C12 34 12 62 40 66" stroke="{bottom}" stroke-width="6" fill="none" stroke-linecap="round"/>'
        f'<path d="M92 34 H108 C116 34 116 62 88 66" stroke="{bottom}" stroke-width="6" fill="none" stroke-linecap="round"/>'
    )
    body = (
        handles
        + f'<path d="M32 18 H96 V48 C96 74 82 86 64 86 C46 86 32 74 32 48 Z" fill="url(#t)" stroke="{line}" stroke-width="5" stroke-linejoin="round"/>'
        f'<rect x="55" y="84" width="18" height="16" fill="{bottom}" stroke="{line}" stroke-width="4"/>'
        f'<rect x="34" y="98" width="60" height="18" rx="6" fill="url(#t)" stroke="{line}" stroke-width="5"/>'
        f'<polygon points="{star_points(64, 50, 16, 7)}" fill="#FFFFFF" opacity="0.75"/>'
        '<rect x="40" y="24" width="9" height="34" rx="4.5" fill="#FFFFFF" opacity="0.45"/>'
    )
    return icon(body, defs)


def chest(opened):
    defs = vgrad("wd", "#D9995A", "#8E5A2B") + vgrad("lid", "#E3A865", "#A86B34") + vgrad("gd", GOLD[0], GOLD[1])
    out_line = "#5A3417"
    if not opened:
        body = (
            f'<rect x="14" y="58" width="100" height="56" rx="8" fill="url(#wd)" stroke="{out_line}" stroke-width="5"/>'
            f'<path d="M14 62 V46 C14 26 30 18 64 18 C98 18 114 26 114 46 V62 Z" fill="url(#lid)" stroke="{out_line}" stroke-width="5" stroke-linejoin="round"/>'
            f'<rect x="28" y="20" width="12" height="94" fill="url(#gd)" stroke="{GOLD[2]}" stroke-width="2"/>'
            f'<rect x="88" y="20" width="12" height="94" fill="url(#gd)" stroke="{GOLD[2]}" stroke-width="2"/>'
            f'<rect x="52" y="50" width="24" height="28" rx="5" fill="url(#gd)" stroke="{GOLD[2]}" stroke-width="3"/>'
            '<circle cx="64" cy="61" r="4" fill="#5A3417"/><rect x="62" y="62" width="4" height="9" fill="#5A3417"/>'
            '<rect x="20" y="26" width="88" height="6" rx="3" fill="#FFFFFF" opacity="0.25"/>'
        )
        return icon(body, defs)
    defs += (
        '<radialGradient id="glow" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#FFF6B0" stop-opacity="1"/>'
        '<stop offset="0.6" stop-color="#FFE680" stop-opacity="0.6"/><stop offset="1" stop-color="#FFE680" stop-opacity="0"/></radialGradient>'
    )
    rays = '<circle cx="64" cy="46" r="60" fill="url(#glow)"/>'
    rays += "".join(
        f'<polygon points="{star_points(x, y, r, r * 0.3, 4, 0)}" fill="#FFFFFF"/>'
        for x, y, r in ((16, 20, 9), (110, 14, 7), (100, 40, 5))
    )
    body = (
        rays
        + f'<path d="M18 56 L26 14 H102 L110 56 Z" fill="#7A4A22" stroke="{out_line}" stroke-width="5" stroke-linejoin="round"/>'
        f'<path d="M26 52 L32 22 H96 L102 52 Z" fill="#4A2A12"/>'
        '<ellipse cx="64" cy="60" rx="44" ry="12" fill="#FFE680"/>'
        f'<circle cx="46" cy="56" r="9" fill="url(#gd)" stroke="{GOLD[2]}" stroke-width="2"/>'
        f'<circle cx="66" cy="52" r="10" fill="url(#gd)" stroke="{GOLD[2]}" stroke-width="2"/>'
        f'<circle cx="84" cy="57" r="8" fill="url(#gd)" stroke="{GOLD[2]}" stroke-width="2"/>'
        f'<rect x="14" y="60" width="100" height="54" rx="8" fill="url(#wd)" stroke="{out_line}" stroke-width="5"/>'
        f'<rect x="28" y="60" width="12" height="54" fill="url(#gd)" stroke="{GOLD[2]}" stroke-width="2"/>'
        f'<rect x="88" y="60" width="12" height="54" fill="url(#gd)" stroke="{GOLD[2]}" stroke-width="2"/>'
        f'<rect x="52" y="60" width="24" height="18" rx="4" fill="url(#gd)" stroke="{GOLD[2]}" stroke-width="3"/>'
    )
    return icon(body, defs)


def stroke_path(d, colour, line, w=16, outline=6):
    return (
        f'<path d="{d}" stroke="{line}" stroke-width="{w + outline}" fill="none" stroke-linecap="round" stroke-linejoin="round"/>'
        f'<path d="{d}" stroke="{colour}" stroke-width="{w}" fill="none" stroke-linecap="round" stroke-linejoin="round"/>'
    )


def arrow_head(x, y, angle_deg, size, colour, line):
    a = math.radians(angle_deg)
    tip = (x + size * math.cos(a), y + size * math.sin(a))
    l = (x + size * 0.8 * math.cos(a + 2.2), y + size * 0.8 * math.sin(a + 2.2))
    r = (x + size * 0.8 * math.cos(a - 2.2), y + size * 0.8 * math.sin(a - 2.2))
    pts = f"{tip[0]:.1f},{tip[1]:.1f} {l[0]:.1f},{l[1]:.1f} {r[0]:.1f},{r[1]:.1f}"
    return f'<polygon points="{pts}" fill="{colour}" stroke="{line}" stroke-width="5" stroke-linejoin="round"/>'


def undo():
    c, line = "#FFB730", "#B8650A"
    d = "M98 100 C110 66 94 40 62 40 H46"
    return icon(stroke_path(d, c, line, 18) + arrow_head(40, 40, 180, 30, c, line))


def hint():
    defs = vgrad("b", "#FFF38A", "#FFC21F")
    rays = "".join(
        f'<line x1="{64 + 46 * math.cos(math.radians(a)):.1f}" y1="{54 + 46 * math.sin(math.radians(a)):.1f}" '
        f'x2="{64 + 55 * math.cos(math.radians(a)):.1f}" y2="{54 + 55 * math.sin(math.radians(a)):.1f}" '
        f'stroke="#FFB300" stroke-width="6" stroke-linecap="round"/>'
        for a in (-155, -125, -90, -55, -25)
    )
    body = (
        rays
        + '<path d="M64 14 C42 14 28 30 28 50 C28 64 36 72 44 80 V90 H84 V80 C92 72 100 64 100 50 C100 30 86 14 64 14 Z" '
        'fill="url(#b)" stroke="#C98A0B" stroke-width="5" stroke-linejoin="round"/>'
        '<rect x="44" y="88" width="40" height="12" rx="4" fill="#A7B0BE" stroke="#5E6470" stroke-width="4"/>'
        '<rect x="48" y="100" width="32" height="12" rx="4" fill="#C5CCD7" stroke="#5E6470" stroke-width="4"/>'
        '<rect x="56" y="112" width="16" height="6" rx="3" fill="#5E6470"/>'
        '<path d="M46 44 C48 34 54 28 62 26" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round" fill="none" opacity="0.8"/>'
    )
    return icon(body, defs)


def shuffle():
    c, line = "#56C8FF", "#1F6FB0"
    d1 = "M18 40 H40 C66 40 64 88 90 88 H96"
    d2 = "M18 88 H40 C66 88 64 40 90 40 H96"
    body = stroke_path(d2, c, line, 14) + stroke_path(d1, "#B98BFF", "#5B2FA8", 14)
    body += arrow_head(100, 40, 0, 22, c, line) + arrow_head(100, 88, 0, 22, "#B98BFF", "#5B2FA8")
    return icon(body)


def extra_slot():
    defs = vgrad("g", "#9BEA6E", "#43B83A")
    body = (
        '<rect x="14" y="20" width="84" height="92" rx="18" fill="#F7EBD5" stroke="#B9925A" stroke-width="4" stroke-dasharray="10 7"/>'
        '<circle cx="84" cy="46" r="34" fill="url(#g)" stroke="#236B22" stroke-width="5"/>'
        f'<text x="84" y="60" text-anchor="middle" font-family="{FONT}" font-weight="bold" font-size="38" '
        'fill="#FFFFFF" stroke="#236B22" stroke-width="1.5">+1</text>'
    )
    return icon(body, defs)


def clock():
    ticks = "".join(
        f'<line x1="{64 + 32 * math.cos(math.radians(a)):.1f}" y1="{72 + 32 * math.sin(math.radians(a)):.1f}" '
        f'x2="{64 + 38 * math.cos(math.radians(a)):.1f}" y2="{72 + 38 * math.sin(math.radians(a)):.1f}" stroke="#6E7684" stroke-width="4" stroke-linecap="round"/>'
        for a in range(0, 360, 90)
    )
    body = (
        '<rect x="54" y="6" width="20" height="14" rx="4" fill="#FF8A1F" stroke="#9C4A08" stroke-width="4"/>'
        '<rect x="60" y="18" width="8" height="10" fill="#9C4A08"/>'
        '<line x1="96" y1="34" x2="104" y2="26" stroke="#9C4A08" stroke-width="10" stroke-linecap="round"/>'
        '<circle cx="64" cy="72" r="48" fill="#FFFFFF" stroke="#2F7FD8" stroke-width="9"/>'
        + ticks
        + '<path d="M64 72 V44" stroke="#3A3A3A" stroke-width="7" stroke-linecap="round"/>'
        '<path d="M64 72 L84 82" stroke="#E8423F" stroke-width="6" stroke-linecap="round"/>'
        '<circle cx="64" cy="72" r="6" fill="#3A3A3A"/>'
    )
    return icon(body)


def ad_badge():
    defs = vgrad("a", "#C58BFF", "#7B3FE4")
    body = (
        '<rect x="8" y="22" width="112" height="84" rx="20" fill="url(#a)" stroke="#4E2399" stroke-width="5"/>'
        '<polygon points="50,44 50,84 84,64" fill="#FFFFFF" stroke="#FFFFFF" stroke-width="8" stroke-linejoin="round"/>'
        '<rect x="78" y="86" width="46" height="30" rx="9" fill="#FFD23F" stroke="#B8650A" stroke-width="4"/>'
        f'<text x="101" y="108" text-anchor="middle" font-family="{FONT}" font-weight="bold" font-size="20" fill="#6B3A05">AD</text>'
        '<rect x="18" y="30" width="92" height="10" rx="5" fill="#FFFFFF" opacity="0.3"/>'
    )
    return icon(body, defs)


def no_ads():
    body = (
        '<rect x="10" y="30" width="108" height="68" rx="18" fill="#FFFFFF" stroke="#7B3FE4" stroke-width="6"/>'
        f'<text x="64" y="78" text-anchor="middle" font-family="{FONT}" font-weight="bold" font-size="40" fill="#7B3FE4">AD</text>'
        '<circle cx="64" cy="64" r="54" fill="none" stroke="#E8423F" stroke-width="10"/>'
        '<line x1="26" y1="26" x2="102" y2="102" stroke="#E8423F" stroke-width="10" stroke-linecap="round"/>'
    )
    return icon(body)


def check_icon():
    defs = vgrad("g", "#9BEA6E", "#43B83A")
    body = (
        '<circle cx="64" cy="64" r="54" fill="url(#g)" stroke="#236B22" stroke-width="5"/>'
        '<path d="M38 66 L56 84 L92 46" stroke="#FFFFFF" stroke-width="14" fill="none" stroke-linecap="round" stroke-linejoin="round"/>'
    )
    return icon(body, defs)


# --------------------------------------------------------------- white glyphs


def glyph(body):
    # A faint dark edge keeps white glyphs readable on pale buttons too.
    defs = (
        '<filter id="gl" x="-30%" y="-30%" width="160%" height="160%">'
        '<feMorphology in="SourceAlpha" operator="dilate" radius="2" result="d"/>'
        '<feComponentTransfer in="d" result="e"><feFuncA type="linear" slope="0.22"/></feComponentTransfer>'
        '<feGaussianBlur in="SourceAlpha" stdDeviation="2.5"/><feOffset dy="3"/>'
        '<feComponentTransfer result="s"><feFuncA type="linear" slope="0.3"/></feComponentTransfer>'
        '<feMerge><feMergeNode in="s"/><feMergeNode in="e"/><feMergeNode in="SourceGraphic"/></feMerge></filter>'
    )
    return svg_doc(S, S, f'<g filter="url(#gl)" fill="#FFFFFF" stroke="#FFFFFF">{body}</g>', defs)


def g_close():
    return glyph('<path d="M36 36 L92 92 M92 36 L36 92" stroke-width="20" stroke-linecap="round" fill="none"/>')


def g_check():
    return glyph('<path d="M30 66 L54 90 L98 42" stroke-width="18" stroke-linecap="round" stroke-linejoin="round" fill="none"/>')


def g_pause():
    return glyph('<rect x="34" y="28" width="22" height="72" rx="8" stroke="none"/><rect x="72" y="28" width="22" height="72" rx="8" stroke="none"/>')


def g_play():
    return glyph('<polygon points="44,28 44,100 100,64" stroke-width="12" stroke-linejoin="round"/>')


def g_home():
    d = "M64 18 L112 60 H98 V108 H74 V80 H54 V108 H30 V60 H16 Z"
    return glyph(f'<path d="{d}" stroke-width="6" stroke-linejoin="round"/>')


def g_retry():
    cx, cy, r = 64, 66, 38
    a0, a1 = -60, 200  # clockwise from the upper right round to the upper left
    x0, y0 = cx + r * math.cos(math.radians(a0)), cy + r * math.sin(math.radians(a0))
    x1, y1 = cx + r * math.cos(math.radians(a1)), cy + r * math.sin(math.radians(a1))
    d = f"M{x0:.1f},{y0:.1f} A{r},{r} 0 1 1 {x1:.1f},{y1:.1f}"
    a = math.radians(a1)
    tx, ty = -math.sin(a), math.cos(a)  # direction of travel at the end
    nx, ny = math.cos(a), math.sin(a)
    size = 26
    tip = (x1 + tx * size, y1 + ty * size)
    b1 = (x1 + nx * size * 0.75 - tx * 4, y1 + ny * size * 0.75 - ty * 4)
    b2 = (x1 - nx * size * 0.75 - tx * 4, y1 - ny * size * 0.75 - ty * 4)
    pts = " ".join(f"{x:.1f},{y:.1f}" for x, y in (tip, b1, b2))
    head = f'<polygon points="{pts}" stroke-width="6" stroke-linejoin="round"/>'
    return glyph(f'<path d="{d}" stroke-width="16" fill="none" stroke-linecap="round"/>' + head)


def g_gear():
    return glyph(f'<path d="{gear_path(64, 64, 54, 42, 8, 17)}" fill-rule="evenodd" stroke-width="4" stroke-linejoin="round"/>')


def g_arrow(left=False):
    pts = "18,50 66,50 66,24 112,64 66,104 66,78 18,78"
    tr = ' transform="translate(128 0) scale(-1 1)"' if left else ""
    return glyph(f'<polygon points="{pts}" stroke-width="8" stroke-linejoin="round"{tr}/>')


def g_plus():
    return glyph('<path d="M64 28 V100 M28 64 H100" stroke-width="20" stroke-linecap="round" fill="none"/>')


def g_music():
    return glyph(
        '<path d="M50 92 V30 L100 20 V82" stroke-width="9" fill="none" stroke-linejoin="round"/>'
        '<ellipse cx="38" cy="94" rx="16" ry="12" stroke="none"/><ellipse cx="88" cy="84" rx="16" ry="12" stroke="none"/>'
        '<path d="M50 42 L100 32" stroke-width="12" fill="none"/>'
    )


def g_sound():
    return glyph(
        '<polygon points="18,50 40,50 66,26 66,102 40,78 18,78" stroke-width="6" stroke-linejoin="round"/>'
        '<path d="M80 46 C88 54 88 74 80 82" stroke-width="9" fill="none" stroke-linecap="round"/>'
        '<path d="M92 34 C106 48 106 80 92 94" stroke-width="9" fill="none" stroke-linecap="round"/>'
    )


def g_vibration():
    return glyph(
        '<rect x="42" y="18" width="44" height="92" rx="10" stroke="none"/>'
        '<rect x="49" y="28" width="30" height="64" rx="3" fill="#000000" stroke="none" opacity="0.25"/>'
        '<path d="M28 40 L20 52 L28 64 L20 76 L28 88" stroke-width="6" fill="none" stroke-linecap="round" stroke-linejoin="round"/>'
        '<path d="M100 40 L108 52 L100 64 L108 76 L100 88" stroke-width="6" fill="none" stroke-linecap="round" stroke-linejoin="round"/>'
    )


def g_lock():
    return glyph(
        '<path d="M42 58 V44 A22 22 0 0 1 86 44 V58" stroke-width="12" fill="none"/>'
        '<rect x="26" y="56" width="76" height="56" rx="14" stroke="none"/>'
        '<circle cx="64" cy="80" r="8" fill="#000000" stroke="none" opacity="0.3"/>'
    )


# ------------------------------------------------------------------ app icon


def app_icon(path):
    """Three stacked tiles with fruit on a bright rounded square."""
    tiles = os.path.join(ASSETS, "tiles")
    themes = os.path.join(ASSETS, "themes", "fruits")

    def href(p):
        import base64

        with open(p, "rb") as f:
            return "data:image/png;base64," + base64.b64encode(f.read()).decode()

    def tile(x, y, scale, icon_file, rot):
        w, h = 176 * scale, 192 * scale
        g = f'<g transform="translate({x} {y}) rotate({rot} {w / 2} {h / 2})">'
        for layer in ("tile_shadow.png", "tile_side.png", "tile_face.png"):
            g += f'<image href="{href(os.path.join(tiles, layer))}" width="{w}" height="{h}"/>'
        g += f'<image href="{href(os.path.join(themes, icon_file))}" x="{24 * scale}" y="{20 * scale}" width="{128 * scale}" height="{128 * scale}"/>'
        return g + "</g>"

    defs = (
        '<radialGradient id="bg" cx="0.35" cy="0.3" r="0.9"><stop offset="0" stop-color="#7FE0FF"/>'
        '<stop offset="1" stop-color="#3C6FE0"/></radialGradient>'
    )
    body = '<rect x="0" y="0" width="256" height="256" rx="56" fill="url(#bg)"/>'
    body += '<circle cx="60" cy="52" r="70" fill="#FFFFFF" opacity="0.12"/>'
    body += tile(20, 96, 0.7, "icon_08.png", -10)  # strawberry
    body += tile(120, 100, 0.7, "icon_02.png", 10)  # banana
    body += tile(66, 30, 0.8, "icon_01.png", 0)  # apple
    render(svg_doc(256, 256, body, defs), path)


# ---------------------------------------------------------------------- main


def main():
    for name, c in BUTTON_COLOURS.items():
        p = out("buttons", f"button_{name}.png")
        render(button_svg(c), p)
        add(f"button_{name}", p, w=192, h=104, slice={"left": 40, "top": 36, "right": 40, "bottom": 46})
        p = out("buttons", f"button_round_{name}.png")
        render(round_button_svg(c), p)
        add(f"button_round_{name}", p, w=128, h=128)

    p = out("panels", "panel.png")
    render(panel_svg(), p)
    add("panel", p, w=200, h=200, slice={"left": 56, "top": 56, "right": 56, "bottom": 64})
    p = out("panels", "panel_inner.png")
    render(panel_inner_svg(), p)
    add("panel_inner", p, w=120, h=120, slice={"left": 32, "top": 32, "right": 32, "bottom": 32})
    p = out("panels", "panel_header.png")
    render(header_svg(), p)
    add("panel_header", p, w=256, h=96, slice={"left": 40, "top": 40, "right": 40, "bottom": 40})

    for kind in ("bg", "fill"):
        p = out("bars", f"progress_{kind}.png")
        render(bar_svg(kind), p)
        add(f"progress_{kind}", p, w=120, h=40, slice={"left": 20, "top": 18, "right": 20, "bottom": 18})
    for on in (True, False):
        p = out("bars", f"toggle_{'on' if on else 'off'}.png")
        render(toggle_svg(on), p)
        add(f"toggle_{'on' if on else 'off'}", p, w=128, h=64)

    p = out("tray", "tray_bar.png")
    render(tray_bar_svg(), p)
    add("tray_bar", p, w=256, h=168, slice={"left": 64, "top": 56, "right": 64, "bottom": 64})
    p = out("tray", "tray_slot.png")
    render(tray_slot_svg(), p)
    add("tray_slot", p, w=100, h=112)
    svg, w, h, centres = tray_full_svg(7)
    p = out("tray", "tray_7_slots.png")
    render(svg, p)
    add("tray_7_slots", p, w=w, h=h, slot_centres=centres, slot_size=[86, 96])

    icons = {
        "coin": coin(),
        "star": star(),
        "heart": heart(),
        "lock": lock(),
        "trophy_gold": trophy(GOLD),
        "trophy_silver": trophy(SILVER),
        "trophy_bronze": trophy(BRONZE),
        "chest_closed": chest(False),
        "chest_open": chest(True),
        "booster_undo": undo(),
        "booster_hint": hint(),
        "booster_shuffle": shuffle(),
        "booster_extra_slot": extra_slot(),
        "clock": clock(),
        "ad_badge": ad_badge(),
        "no_ads": no_ads(),
        "check": check_icon(),
    }
    for name, svg in icons.items():
        p = out("icons", f"icon_{name}.png")
        render(svg, p)
        add(f"icon_{name}", p, w=S, h=S)

    glyphs = {
        "close": g_close(),
        "check": g_check(),
        "pause": g_pause(),
        "play": g_play(),
        "home": g_home(),
        "retry": g_retry(),
        "settings": g_gear(),
        "arrow_right": g_arrow(False),
        "arrow_left": g_arrow(True),
        "plus": g_plus(),
        "music": g_music(),
        "sound": g_sound(),
        "vibration": g_vibration(),
        "lock": g_lock(),
    }
    for name, svg in glyphs.items():
        p = out("glyphs", f"glyph_{name}.png")
        render(svg, p)
        add(f"glyph_{name}", p, w=S, h=S)

    # Icons cut from the emoji set by make_icons.sh, listed here when present.
    for name in ("calendar", "palette", "puzzle", "gift", "shop"):
        p = out("icons", f"icon_{name}.png")
        if os.path.exists(p):
            add(f"icon_{name}", p, w=S, h=S)

    p = out("app_icon.png")
    app_icon(p)
    add("app_icon", p, w=256, h=256)

    write_json(
        "ui_kit.json",
        {
            "version": 1,
            "note": "slice = 9-slice borders in pixels of the source image; sprites without slice are drawn as they are",
            "sprites": dict(sorted(entries.items())),
            "effects": make_effects.build(),
            # Copied by copy_fonts.sh; Comfortaa lacks some scripts, DejaVu covers them.
            "fonts": {
                "title": "fonts/comfortaa_bold.ttf",
                "body": "fonts/comfortaa_regular.ttf",
                "fallback": "fonts/dejavu_sans.ttf",
                "fallback_bold": "fonts/dejavu_sans_bold.ttf",
            },
        },
    )


if __name__ == "__main__":
    main()
