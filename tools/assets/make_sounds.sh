#!/usr/bin/env bash
# Makes every game sound: synth.py renders the dry notes, sox adds room, sets
# the level and writes 22050 Hz mono Ogg Vorbis into assets/sounds/; then
# assets/data/sound_assets.json lists them. The music loop gets its reverb over
# two back-to-back copies and keeps the second, so its tail runs into its own
# start and the loop has no seam.
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
HERE="$ROOT/tools/assets"
OUT="$ROOT/assets/sounds"
DATA="$ROOT/assets/data"
for t in sox soxi python3; do
  command -v "$t" >/dev/null || { echo "missing $t: run tools/setup-assets.sh" >&2; exit 1; }
done
sox -h 2>/dev/null | grep -q vorbis || { echo "sox has no Vorbis support: run tools/setup-assets.sh" >&2; exit 1; }

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
rm -rf "$OUT"
mkdir -p "$OUT" "$DATA"

# name|mixer group|reverberance (0 = dry)|volume the sound table should use
SOUNDS=(
  "button_click|UI|0|0.8"
  "pickup|SFX|10|0.9"
  "collect_01|SFX|30|1" "collect_02|SFX|30|1" "collect_03|SFX|30|1" "collect_04|SFX|30|1"
  "collect_05|SFX|30|1" "collect_06|SFX|30|1" "collect_07|SFX|30|1" "collect_08|SFX|30|1"
  "collect_09|SFX|30|1" "collect_10|SFX|30|1"
  "undo|SFX|20|0.9"
  "hint|SFX|40|0.9"
  "shuffle|SFX|20|0.9"
  "win|SFX|45|1"
  "lose|SFX|35|1"
  "firework|SFX|40|0.8"
  "extra_slot|SFX|35|1"
  "reward_tile|UI|30|0.9"
  "popup_open|UI|15|0.7"
  "chest_open|UI|45|1"
  "coin|UI|20|0.8"
)

manifest="$WORK/sounds.tsv"
: >"$manifest"
for row in "${SOUNDS[@]}"; do
  IFS='|' read -r name group rev vol <<<"$row"
  python3 "$HERE/synth.py" "$name" "$WORK/$name.wav"
  fx=()
  [ "$rev" -gt 0 ] && fx+=(gain -6 reverb "$rev" 50 60)
  # Room, then trim the silent tail, a tiny fade, and a peak of -1 dBFS.
  sox "$WORK/$name.wav" -r 22050 -c 1 "$WORK/$name.fx.wav" "${fx[@]}" reverse silence 1 0.005 -55d reverse
  sox "$WORK/$name.fx.wav" -C 4 "$OUT/$name.ogg" fade t 0.002 -0 0.03 gain -n -1
  printf '%s\t%s\t%s\t%s\t%s\n' "$name" "$group" "false" "$vol" "$(soxi -D "$OUT/$name.ogg")" >>"$manifest"
  echo "make_sounds: $name"
done

# The music loop: reverb over two copies, keep exactly the second copy.
python3 "$HERE/synth.py" music_loop "$WORK/music.wav"
n=$(soxi -s "$WORK/music.wav")
sox "$WORK/music.wav" "$WORK/music.wav" "$WORK/music2.wav"
sox "$WORK/music2.wav" -r 22050 -c 1 "$WORK/music_fx.wav" gain -6 reverb 40 50 70 trim "${n}s" gain -n -3
sox "$WORK/music_fx.wav" -C 3 "$OUT/music_loop.ogg"
printf '%s\t%s\t%s\t%s\t%s\n' "music_loop" "BGM" "true" "0.8" "$(soxi -D "$OUT/music_loop.ogg")" >>"$manifest"
echo "make_sounds: music_loop ($(soxi -D "$OUT/music_loop.ogg") s)"

python3 - "$manifest" "$DATA/sound_assets.json" <<'PY'
import json, sys
sounds = []
for line in open(sys.argv[1], encoding="utf-8"):
    name, group, loop, vol, dur = line.rstrip("\n").split("\t")
    sounds.append({
        "soundName": name,
        "file": f"sounds/{name}.ogg",
        "group": group,
        "loop": loop == "true",
        "volume": float(vol),
        "durationSeconds": round(float(dur), 3),
    })
doc = {
    "version": 1,
    "format": {"container": "ogg", "codec": "vorbis", "sampleRate": 22050, "channels": 1},
    "assetName": "GameSounds",
    "groups": ["BGM", "SFX", "UI"],
    "collectSounds": [s["soundName"] for s in sounds if s["soundName"].startswith("collect_")],
    "sounds": sounds,
}
with open(sys.argv[2], "w", encoding="utf-8") as f:
    json.dump(doc, f, indent=2)
    f.write("\n")
PY
echo "make_sounds: wrote $DATA/sound_assets.json"
