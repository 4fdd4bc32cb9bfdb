#!/usr/bin/env bash
# Builds the benchmarks in Release and runs them all, one after another.
#   scripts/bench.sh [benchmark options, e.g. --benchmark_filter=ListBox]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" core
build="$root/build-bench"
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVANE_BUILD_TESTS=OFF -DORVANE_BUILD_GALLERY=OFF >/dev/null
cmake --build "$build" -j "$jobs"
for exe in "$build"/bench/*Bench; do
  [ -x "$exe" ] || continue
  echo "== $(basename "$exe")"
  QT_QPA_PLATFORM=offscreen "$exe" "$@"
done
