#!/usr/bin/env bash
# Sets up, builds and runs every test, in the normal and the sanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
export ZORVIK_OFFLINE=1
# Data checks: every shipped level valid, every asset descriptor pointing at real files.
python3 -m unittest discover -s tools/levelgen
python3 tools/assets/check_assets.py
for preset in default asan; do
  cmake --preset "$preset"
  cmake --build --preset "$preset" -j "$(nproc)"
  ctest --preset "$preset"
done
# Every reader of outside input under libFuzzer for a short, bounded time (30 s each).
bash tools/fuzz.sh 30
