#!/usr/bin/env bash
# Installs the Debian packages the asset scripts in tools/assets/ use. Safe to run twice.
# Kept apart from setup.sh: building and testing the game never needs these.
set -euo pipefail
PKGS=(
  imagemagick librsvg2-bin
  sox libsox-fmt-all
  fonts-comfortaa fonts-dejavu-core
  python3 python3-pil
)
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# The emoji pictures come from the npm registry; any working npm will do (a
# Node.js build that bundles npm must not be replaced by Debian's).
if ! command -v npm >/dev/null 2>&1; then missing+=(nodejs npm); fi
if [ ${#missing[@]} -eq 0 ]; then
  echo "setup-assets: all packages present"
  exit 0
fi
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "setup-assets: installing ${missing[*]}"
$SUDO apt-get update -q
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
