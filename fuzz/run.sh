#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a bounded time.
#   fuzz/run.sh [seconds]     (default 60)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
"$root/scripts/setup.sh" core fuzz
seconds=${1:-60}
build="$root/build-fuzz"
CXX=clang++ cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build"
mkdir -p "$build/corpus"
printf '1+2*3' > "$build/corpus/seed1"
printf '((((1))))/0' > "$build/corpus/seed2"
printf 'a{{L|1|P|T|v}}b' > "$build/corpus/seed3"
"$build/calculate-fuzz" -max_total_time="$seconds" -max_len=4096 -timeout=5 "$build/corpus"
