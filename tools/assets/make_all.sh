#!/usr/bin/env bash
# Rebuilds the whole asset kit under assets/ (run tools/setup-assets.sh once first).
# Order matters: the UI kit's app icon uses the tile art and the fruit icons.
set -euo pipefail
HERE="$(cd "$(dirname "$0")" && pwd)"
bash "$HERE/copy_fonts.sh"
python3 "$HERE/make_tiles.py"
bash "$HERE/make_icons.sh"
python3 "$HERE/make_ui.py"
python3 "$HERE/make_backgrounds.py"
/usr/bin/python3 "$HERE/make_pictures.py"
bash "$HERE/make_sounds.sh"
python3 "$HERE/check_assets.py"
echo "make_all: done"
