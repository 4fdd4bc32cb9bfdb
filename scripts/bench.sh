#!/usr/bin/env bash
# Builds the benchmarks in Release and runs them all, one after another, then
# prints each pair of benchmarks named "<pair>/ours" and "<pair>/anchor" on
# one line: both figures, the anchor's configuration (its label) and the
# ratio. A pair compares the times, or the "compare" counter where the
# benchmarks report one.
#   scripts/bench.sh [benchmark options, e.g. --benchmark_filter=ListBox
#                     --benchmark_repetitions=5: pairs then compare medians]
# Some benchmark programs also print their own pairs at the end of their run.
#   ORVANE_JOBS=n    parallel build jobs (default: all cores; BENCH_JOBS too)
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" core || exit 0
build="$root/build-bench"
jobs=${ORVANE_JOBS:-${BENCH_JOBS:-$(nproc 2>/dev/null || echo 2)}}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVANE_BUILD_TESTS=OFF -DORVANE_BUILD_GALLERY=OFF >/dev/null \
  && cmake --build "$build" -j "$jobs" || { echo "bench.sh: the benchmarks did not build"; exit 0; }
results="$build/bench-results"
rm -rf "$results"
mkdir -p "$results"
for exe in "$build"/bench/*Bench; do
  [ -x "$exe" ] || continue
  echo "== $(basename "$exe")"
  QT_QPA_PLATFORM=offscreen "$exe" --benchmark_out="$results/$(basename "$exe").csv" --benchmark_out_format=csv "$@" \
    || echo "$(basename "$exe") failed"
done

echo "== pairs (ours / anchor)"
for csv in "$results"/*.csv; do
  [ -s "$csv" ] || continue
  awk -F, '
    function field(name) { return (name in col) ? $col[name] : "" }
    /^name,/ { gsub(/"/, ""); delete col; for (i = 1; i <= NF; i++) col[$i] = i; next }
    /^"/ {
      gsub(/"/, "")
      name = $1
      # With repetitions, the medians stand for their runs.
      median = sub(/_median$/, "", name)
      if (name ~ /_(mean|stddev|cv)$/) next
      while (sub(/\/(iterations|repeats|min_time|threads):[^\/]*$/, "", name) || sub(/\/(real_time|manual_time|process_time)$/, "", name)) {}
      n = split(name, part, "/")
      side = part[n]
      if (n < 2 || (side != "ours" && side != "anchor") || field("error_occurred") == "true") next
      pair = substr(name, 1, length(name) - length(side) - 1)
      if (!median && ((pair, side) in fromMedian)) next
      if (median) fromMedian[pair, side] = 1
      if (field("compare") != "") { value[pair, side] = field("compare"); unit[pair, side] = "" }
      else { value[pair, side] = field("real_time"); unit[pair, side] = " " field("time_unit") }
      label[pair, side] = field("label")
      if (!(pair in seen)) { seen[pair] = 1; order[++count] = pair }
    }
    END {
      for (i = 1; i <= count; i++) {
        p = order[i]
        if (!((p, "ours") in value) || !((p, "anchor") in value)) continue
        ratio = value[p, "anchor"] > 0 ? sprintf("%.2f", value[p, "ours"] / value[p, "anchor"]) : "-"
        printf "%s: ours %.4g%s (%s) | anchor %.4g%s (%s) | ratio %s\n", p, value[p, "ours"], unit[p, "ours"],
          label[p, "ours"], value[p, "anchor"], unit[p, "anchor"], label[p, "anchor"], ratio
      }
    }' "$csv"
done
exit 0
