#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a bounded time.
#   fuzz/run.sh [seconds]     (default 60 per target)
# FUZZ_BUILD picks the build folder (default build-fuzz in the tree).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
"$root/scripts/setup.sh" core fuzz
seconds=${1:-60}
build=${FUZZ_BUILD:-"$root/build-fuzz"}
CXX=clang++ cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "${FUZZ_JOBS:-2}"
limits=(-rss_limit_mb=2048 -timeout=10)
export LSAN_OPTIONS="suppressions=$here/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

mkdir -p "$build/corpus"
printf '1+2*3' > "$build/corpus/seed1"
printf '((((1))))/0' > "$build/corpus/seed2"
printf 'a{{L|1|P|T|v}}b' > "$build/corpus/seed3"
"$build/calculate-fuzz" -max_total_time="$seconds" -max_len=4096 "${limits[@]}" "$build/corpus"

# Templates: the shipped ones and the reproducers of earlier faults seed the
# corpus (fuzz/seeds.py); crashes land in artifacts/.
mkdir -p "$build/template-corpus" "$build/template-artifacts"
python3 "$here/seeds.py" "$build/template-corpus" "$root"/host/sample/templates/*.xlsx
QT_QPA_PLATFORM=offscreen "$build/template-fuzz" -max_total_time="$seconds" -max_len=262144 "${limits[@]}" \
  -artifact_prefix="$build/template-artifacts/" "$build/template-corpus"

# Cell texts with links: a few well- and ill-formed seeds (4 bytes of
# positions first, see LinkedTextFuzz.cpp).
mkdir -p "$build/linked-text-corpus" "$build/linked-text-artifacts"
printf '\x00\x00\x0a\x00a<link arg="7">b</link>c' > "$build/linked-text-corpus/seed1"
printf '\x05\x00\x30\x00x<link' > "$build/linked-text-corpus/seed2"
printf '\x00\x00\x10\x00<link>open</link><link arg=\x27&amp;\x27>b' > "$build/linked-text-corpus/seed3"
QT_QPA_PLATFORM=offscreen "$build/linked-text-fuzz" -max_total_time="$seconds" -max_len=65536 "${limits[@]}" \
  -artifact_prefix="$build/linked-text-artifacts/" "$build/linked-text-corpus"
