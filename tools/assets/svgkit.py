"""Small helpers shared by the picture scripts: write an SVG text, rasterise it
with rsvg-convert, and write the JSON descriptors in one stable layout."""

import json
import os
import shutil
import subprocess
import sys
import tempfile

REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
ASSETS = os.path.join(REPO, "assets")
DATA = os.path.join(ASSETS, "data")

# Rounded, friendly face for every text drawn into a picture.
FONT = "Comfortaa"


def need(tool):
    if shutil.which(tool) is None:
        sys.exit(f"missing tool '{tool}': run tools/setup-assets.sh first")


def svg_doc(w, h, body, defs=""):
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
        f'viewBox="0 0 {w} {h}"><defs>{defs}</defs>{body}</svg>'
    )


def render(svg_text, out_png, w=None, h=None):
    """Rasterise one SVG text to a PNG (size from the SVG unless given)."""
    need("rsvg-convert")
    os.makedirs(os.path.dirname(out_png), exist_ok=True)
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False) as f:
        f.write(svg_text)
        tmp = f.name
    try:
        cmd = ["rsvg-convert", tmp, "-o", out_png]
        if w:
            cmd += ["-w", str(w)]
        if h:
            cmd += ["-h", str(h)]
        subprocess.run(cmd, check=True)
    finally:
        os.unlink(tmp)


def shadow_filter(fid, dx=0, dy=3, blur=3, opacity=0.35):
    """A soft drop shadow under whatever the filter is applied to."""
    return (
        f'<filter id="{fid}" x="-30%" y="-30%" width="160%" height="160%">'
        f'<feGaussianBlur in="SourceAlpha" stdDeviation="{blur}"/>'
        f'<feOffset dx="{dx}" dy="{dy}" result="o"/>'
        f'<feComponentTransfer><feFuncA type="linear" slope="{opacity}"/></feComponentTransfer>'
        f'<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>'
    )


def vgrad(gid, top, bottom, x2="0", y2="1"):
    return (
        f'<linearGradient id="{gid}" x1="0" y1="0" x2="{x2}" y2="{y2}">'
        f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/>'
        f"</linearGradient>"
    )


def write_json(name, obj):
    os.makedirs(DATA, exist_ok=True)
    path = os.path.join(DATA, name)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(obj, f, indent=2, ensure_ascii=False)
        f.write("\n")
    return path


def rel(path):
    """Path relative to assets/, with forward slashes, as the game reads it."""
    return os.path.relpath(path, ASSETS).replace(os.sep, "/")
