#!/usr/bin/env bash
# Builds the benchmarks in Release and runs them all, one after another.
# Each benchmark program ends with its pairs: ours against the stock Qt
# anchor, the ratio and the anchor's configuration on one line.
#   scripts/bench.sh [benchmark options, e.g. --benchmark_filter=ListBox]
#   BENCH_JOBS=3 scripts/bench.sh   (parallel build jobs; default: all cores)
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" core || exit 0
build="$root/build-bench"
jobs=${BENCH_JOBS:-$(nproc 2>/dev/null || echo 2)}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVANE_BUILD_TESTS=OFF -DORVANE_BUILD_GALLERY=OFF >/dev/null \
  && cmake --build "$build" -j "$jobs" || { echo "bench.sh: the benchmarks did not build"; exit 0; }
for exe in "$build"/bench/*Bench; do
  [ -x "$exe" ] || continue
  echo "== $(basename "$exe")"
  QT_QPA_PLATFORM=offscreen "$exe" "$@" || echo "== $(basename "$exe") ended with status $?"
done
exit 0
