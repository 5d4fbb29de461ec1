#!/usr/bin/env bash
# Sets up, builds and starts the game in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake --preset default
cmake --build --preset default -j "$(nproc)" --target zorvik
exec ./build/zorvik "$@"
