#!/usr/bin/env bash
# Copies the game's fonts from Debian packages into assets/fonts/, each with its
# licence text beside it: Comfortaa (rounded, for titles and buttons; OFL 1.1)
# and DejaVu Sans (wide character coverage, as fallback; Bitstream Vera licence).
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
OUT="$ROOT/assets/fonts"
COMFORTAA=/usr/share/fonts/truetype/comfortaa
DEJAVU=/usr/share/fonts/truetype/dejavu
for f in "$COMFORTAA/Comfortaa-Bold.ttf" "$DEJAVU/DejaVuSans.ttf" /usr/share/doc/fonts-comfortaa/OFL.txt.gz; do
  [ -f "$f" ] || { echo "missing $f: run tools/setup-assets.sh" >&2; exit 1; }
done
mkdir -p "$OUT"
cp "$COMFORTAA/Comfortaa-Bold.ttf" "$OUT/comfortaa_bold.ttf"
cp "$COMFORTAA/Comfortaa-Regular.ttf" "$OUT/comfortaa_regular.ttf"
cp "$DEJAVU/DejaVuSans.ttf" "$OUT/dejavu_sans.ttf"
cp "$DEJAVU/DejaVuSans-Bold.ttf" "$OUT/dejavu_sans_bold.ttf"
gzip -dc /usr/share/doc/fonts-comfortaa/OFL.txt.gz >"$OUT/comfortaa_ofl.txt"
cp /usr/share/doc/fonts-comfortaa/copyright "$OUT/comfortaa_copyright.txt"
cp /usr/share/doc/fonts-dejavu-core/copyright "$OUT/dejavu_license.txt"
echo "copy_fonts: $(ls "$OUT" | tr '\n' ' ')"
