#!/usr/bin/env bash
# Builds the libFuzzer programs (preset "fuzz") and runs each for a bounded time.
#   bash tools/fuzz.sh            30 s each (what CI runs)
#   bash tools/fuzz.sh 3600       an hour each
# Findings (crash-*, leak-*, timeout-*) are written to build-fuzz/findings/ and fail the run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
cmake --preset fuzz
cmake --build --preset fuzz -j "${ZORVIK_JOBS:-$(nproc)}"
findings="build-fuzz/findings"
export LSAN_OPTIONS="suppressions=$PWD/fuzz/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
mkdir -p "$findings"
status=0
for name in level record prefs rich_text audio remote; do
  corpus="build-fuzz/corpus/$name"
  mkdir -p "$corpus"
  seeds=("fuzz/corpus/$name")
  case "$name" in
    level) seeds+=("assets/Zorvik/levels 1New") ;;
    audio) seeds+=("assets/sounds") ;;
    remote) seeds+=("assets/data") ;;
  esac
  echo "fuzz: $name for ${seconds}s"
  # One input that takes seconds is a finding too: no reader may stall a frame.
  if ! "build-fuzz/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -max_len=262144 -print_final_stats=1 -artifact_prefix="$findings/$name-" \
      "$corpus" "${seeds[@]}" >"build-fuzz/fuzz_$name.log" 2>&1; then
    echo "fuzz: $name found a problem; see build-fuzz/fuzz_$name.log and $findings"
    tail -n 40 "build-fuzz/fuzz_$name.log"
    status=1
  else
    grep -E '^stat::number_of_executed_units' "build-fuzz/fuzz_$name.log" || true
  fi
done
exit "$status"
