#!/usr/bin/env bash
# Sets up, builds and runs every test, in the normal and the sanitizer build; then builds
# Release, as a user or packager does, with the benchmarks.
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
# Release: built whole (a plain Release build must stay clean); its tests are the ones above,
# so only the benchmarks run, briefly, to show they work in the build they are meant for.
cmake --preset release
cmake --build --preset release -j "$(nproc)"
for bench in build-release/bench/bench_*; do
  "$bench" --benchmark_min_time=0.01 > /dev/null 2>&1
done
