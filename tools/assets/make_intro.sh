#!/usr/bin/env bash
# Builds the title scene's intro video (assets/video/intro.mp4) from the kit's art and music:
# the logo fades in over a background, three tiles fall into the tray, the music fades out.
# Needs Debian's ffmpeg (tools/setup.sh). Kept small: 360x640, 24 fps, 6 s.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
A="$ROOT/assets"
OUT="$A/video/intro.mp4"
TMP="$(mktemp -d)"
trap 'rm -rf "$TMP"' EXIT
mkdir -p "$A/video"

# One tile picture per icon: the tile face with the fruit on it.
i=0
for icon in icon_01 icon_05 icon_09; do
  ffmpeg -v error -y -i "$A/tiles/tile_face.png" -i "$A/themes/fruits/$icon.png" \
    -filter_complex "[1]scale=112:112[ic];[0][ic]overlay=32:36,scale=44:-1" "$TMP/tile_$i.png"
  i=$((i + 1))
done

# Tile k starts falling at 1.6 + 0.7k s and lands in slot k of the tray (y 492).
fall() { echo "if(lt(t\,$1)\,-200\,min(492\,-60+(t-$1)*900))"; }
ffmpeg -v error -y \
  -loop 1 -framerate 24 -i "$A/Themes BG/bg_meadow.jpg" \
  -loop 1 -framerate 24 -i "$A/ui/app_icon.png" \
  -loop 1 -framerate 24 -i "$A/ui/tray/tray_7_slots.png" \
  -loop 1 -framerate 24 -i "$TMP/tile_0.png" \
  -loop 1 -framerate 24 -i "$TMP/tile_1.png" \
  -loop 1 -framerate 24 -i "$TMP/tile_2.png" \
  -i "$A/sounds/music_loop.ogg" \
  -filter_complex "
    [0]scale=360:640:force_original_aspect_ratio=increase,crop=360:640,format=rgba[bg];
    [1]scale=180:180,format=rgba,fade=in:st=0:d=1.2:alpha=1[logo];
    [2]scale=340:-1,format=rgba[tray];
    [bg][logo]overlay=(W-w)/2:'90+10*sin(t*2)':shortest=1[a];
    [a]drawtext=fontfile=$A/fonts/comfortaa_bold.ttf:text=Zorvik:fontsize=56:fontcolor=white:borderw=4:bordercolor=0x3c2618:x=(w-tw)/2:y=300:alpha='min(1,max(0,(t-0.6)/0.8))'[b];
    [b][tray]overlay=10:480[c];
    [c][3]overlay=23:'$(fall 1.6)'[d];
    [d][4]overlay=68:'$(fall 2.3)'[e];
    [e][5]overlay=113:'$(fall 3.0)',fade=out:st=5.4:d=0.6,format=yuv420p[v];
    [6]atrim=0:6,afade=in:st=0:d=0.3,afade=out:st=5.0:d=1.0,aresample=44100[s]" \
  -map "[v]" -map "[s]" -t 6 -r 24 \
  -c:v libx264 -preset veryslow -crf 30 -pix_fmt yuv420p -profile:v main -movflags +faststart \
  -c:a aac -b:a 64k -ac 2 \
  -map_metadata -1 -fflags +bitexact -flags:v +bitexact -flags:a +bitexact \
  "$OUT"
echo "make_intro: $(stat -c %s "$OUT") bytes in $OUT"
