#!/usr/bin/env bash
# Builds the tile icon themes from the Twemoji SVG set (npm package @twemoji/svg,
# graphics CC-BY 4.0): each icon rasterised to 128x128 PNG with a soft shadow so
# pale icons still read on the cream tile face. Writes assets/themes/<id>/icon_NN.png,
# a shop picture per theme, and assets/data/theme_icons.json.
# The npm package goes to a temporary folder and is never committed.
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
OUT="$ROOT/assets/themes"
DATA="$ROOT/assets/data"
EMOJI_PKG="@twemoji/svg@15.0.0"
SIZE=128
INNER=108 # emoji drawn size inside the 128 canvas; the rest is room for the shadow

for t in rsvg-convert convert npm python3; do
  command -v "$t" >/dev/null || { echo "missing $t: run tools/setup-assets.sh" >&2; exit 1; }
done
# convert may be a stand-in elsewhere on the PATH; use ImageMagick's own.
IM=convert
[ -x /usr/bin/convert ] && IM=/usr/bin/convert

WORK="${ZV_EMOJI_DIR:-$(mktemp -d)}"
SVG="$WORK/node_modules/@twemoji/svg"
if [ ! -f "$SVG/1f34e.svg" ]; then
  echo "make_icons: installing $EMOJI_PKG into $WORK"
  npm install --prefix "$WORK" --no-save --no-audit --no-fund "$EMOJI_PKG" >/dev/null
fi

# Theme table: id|display name|purchase type|cost|codepoints (24, Twemoji file names).
# Chosen so that within a theme no two icons share both shape and main colour.
THEMES=(
  "fruits|Fruits|Free|0|1f34e 1f34c 1f347 1f349 1f34a 1f34b 1f34d 1f353 1f352 1f351 1f350 1f95d 1f965 1fad0 1f951 1f955 1f33d 1f346 1f966 1f336 1f344 1f95c 1fad1 1fad2"
  "animals|Animals|Coin|500|1f436 1f431 1f437 1f438 1f43c 1f981 1f42f 1f98a 1f984 1f427 1f424 1f989 1f419 1f422 1f40c 1f98b 1f41d 1f41e 1f420 1f433 1f980 1f418 1f9a9 1f992"
  "sweets|Sweets|Coin|800|1f369 1f36a 1f36c 1f36d 1f36b 1f9c1 1f370 1f382 1f368 1f366 1f367 1f36e 1f36f 1f967 1f361 1f950 1f95e 1f37f 1f968 1f9cb 2615 1f355 1f35f 1f9c3"
  "sports|Sports|Ads|0|26bd 1f3c0 1f3c8 26be 1f3be 1f3c9 1f3b3 1f3d3 1f3f8 1f3d2 26f3 1f94a 1f3c6 1f3c5 1f3b1 1f3af 1f6f9 1f3bf 1f3a3 1fa81 1f94f 1f6fc 1f3bd 1f93f"
  "nature|Nature|Coin|1000|1f33b 1f339 1f337 1f338 1f340 1f341 1f335 1f334 1f332 1f308 2600 1f3d4 2b50 2744 2601 26a1 1f525 1f4a7 1f41a 1f33c 1f30a 1f30b 1f30d 26c4"
  "toys|Toys|Ads|0|1f381 1f388 1f9f8 1f451 1f48e 1f511 1f514 1f4da 1f680 2693 2602 1f3bb 1f3ba 1f3a8 1f4f7 23f0 231b 270f 1f3a9 1f52e 1f3b9 1f50b 1f3a0 1f4fa"
)

icon() { # svg out
  local tmp
  tmp="$(mktemp --suffix=.png)"
  # Trim the emoji's own margin so every icon fills the same box, whatever its shape.
  rsvg-convert -w 512 -h 512 "$1" -o "$tmp"
  "$IM" "$tmp" -trim +repage -resize "${INNER}x${INNER}" \( +clone -background '#3b2a18' -shadow 45x2+0+3 \) +swap -background none \
    -layers merge +repage -gravity center -extent "${SIZE}x${SIZE}" -strip \
    -define png:compression-level=9 "$2"
  rm -f "$tmp"
}

rm -rf "$OUT"
mkdir -p "$OUT" "$DATA"
manifest="$WORK/themes.tsv"
: >"$manifest"
for row in "${THEMES[@]}"; do
  IFS='|' read -r id name ptype cost codes <<<"$row"
  mkdir -p "$OUT/$id"
  n=0
  files=()
  for c in $codes; do
    [ -f "$SVG/$c.svg" ] || { echo "make_icons: $c.svg not in $EMOJI_PKG" >&2; exit 1; }
    n=$((n + 1))
    f=$(printf 'icon_%02d.png' "$n")
    icon "$SVG/$c.svg" "$OUT/$id/$f"
    files+=("$f:$c")
  done
  # Shop picture: the first four icons on a rounded card.
  "$IM" -size 128x128 xc:none -fill '#FFF8EC' -stroke '#E0CDAE' -strokewidth 3 \
    -draw 'roundrectangle 2,2 125,125 22,22' \
    \( "$OUT/$id/icon_01.png" -resize 58x58 \) -geometry +6+5 -composite \
    \( "$OUT/$id/icon_02.png" -resize 58x58 \) -geometry +64+5 -composite \
    \( "$OUT/$id/icon_03.png" -resize 58x58 \) -geometry +6+63 -composite \
    \( "$OUT/$id/icon_04.png" -resize 58x58 \) -geometry +64+63 -composite \
    -strip -define png:compression-level=9 "$OUT/$id/shop_icon.png"
  printf '%s\t%s\t%s\t%s\t%s\n' "$id" "$name" "$ptype" "$cost" "${files[*]}" >>"$manifest"
  echo "make_icons: $id ($n icons)"
done

# A few home-screen button pictures come from the same set, in the UI kit's folder.
UI_ICONS=("calendar:1f4c5" "palette:1f3a8" "puzzle:1f9e9" "gift:1f381" "shop:1f6d2")
mkdir -p "$ROOT/assets/ui/icons"
for item in "${UI_ICONS[@]}"; do
  icon "$SVG/${item#*:}.svg" "$ROOT/assets/ui/icons/icon_${item%%:*}.png"
done

python3 - "$manifest" "$DATA/theme_icons.json" <<'PY'
import json, sys
themes = []
for line in open(sys.argv[1], encoding="utf-8"):
    tid, name, ptype, cost, files = line.rstrip("\n").split("\t")
    icons, sources = [], []
    for item in files.split():
        f, code = item.split(":")
        icons.append(f"themes/{tid}/{f}")
        sources.append(code)
    themes.append({
        "id": tid,
        "themeName": name,
        "iconSpr": f"themes/{tid}/shop_icon.png",
        "themePurchaseType": ptype,
        "themePurchaseCost": int(cost),
        "themePurchaseDescription": "",
        "iconThemes": icons,
        "sourceEmoji": sources,
    })
doc = {
    "version": 1,
    "iconSize": 128,
    "purchaseTypes": {"Free": 0, "Coin": 1, "Ads": 2, "Iap": 3, "Special": 4},
    "themes": themes,
}
with open(sys.argv[2], "w", encoding="utf-8") as f:
    json.dump(doc, f, indent=2)
    f.write("\n")
PY
echo "make_icons: wrote $DATA/theme_icons.json"
