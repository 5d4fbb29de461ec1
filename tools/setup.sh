#!/usr/bin/env bash
# Installs every build and test dependency from Debian's packages. Safe to run twice.
set -euo pipefail
PKGS=(
  cmake ninja-build g++ pkg-config git
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev
  libopenal-dev libvorbis-dev libogg-dev
  nlohmann-json3-dev zlib1g-dev libcurl4-openssl-dev
  libcli11-dev libspdlog-dev libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
  libpng-dev
  clang libclang-rt-14-dev
  libnotify-dev
  libavformat-dev libavcodec-dev libswscale-dev libswresample-dev libavutil-dev ffmpeg
  libssl-dev
)
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all packages present"
  exit 0
fi
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "setup: installing ${missing[*]}"
$SUDO apt-get update -q
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
