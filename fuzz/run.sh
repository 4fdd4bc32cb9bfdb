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
printf '12,345,678.9 + 1,000.5' > "$build/corpus/seed4"
printf 'max(1, 2,345) * 2\xc2\xb2 + 10\xe2\x81\xbb\xc2\xb3' > "$build/corpus/seed5"
printf 'pi * e + _pi' > "$build/corpus/seed6"
"$build/calculate-fuzz" -max_total_time="$seconds" -max_len=4096 "${limits[@]}" "$build/corpus"

# The settings file: comments, odd headers, continuations, duplicates.
mkdir -p "$build/settings-corpus" "$build/settings-artifacts"
printf '; note\r\n[General]\r\n  Width = 120 ; c\r\nDup=1\r\nDup=2\r\nno equals\r\n[Dialog\r\nH=3\r\n' \
  > "$build/settings-corpus/seed1"
printf '[%%General]\nx="a, b"\\\n y\nk%%20e\\y=\\x41\\t@@v\nlast=v\\' > "$build/settings-corpus/seed2"
printf '[General]\nName=\x94\x7a\x8a\xc7\n' > "$build/settings-corpus/seed3"
"$build/settings-fuzz" -max_total_time="$seconds" -max_len=4096 "${limits[@]}" \
  -artifact_prefix="$build/settings-artifacts/" "$build/settings-corpus"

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

# Format strings for the link text box, with edits before them (see
# TextLinkFuzz.cpp for the layout): links, escapes, line breaks, bad links.
mkdir -p "$build/text-link-corpus" "$build/text-link-artifacts"
printf '\x00Room {{Name|42|Room.Name|Text|Office}} {{Area|42|Room.Area|Double|12.5}} m2' \
  > "$build/text-link-corpus/seed1"
printf '\x03\x01\x05\x00\x04\x02\x07\x03\x00\x09a{{A|1|P|T|x}}{{B|2|Q|U|}}b\r\n{{C|3|R|V|two\r\nlines}}' \
  > "$build/text-link-corpus/seed2"
printf '\x02\x05\x01\x04\x00\x00\x01}}{{a|b}}{{|1|2|3|4}}\\{\\}\\|\\\\{{x|1|2|3|4' > "$build/text-link-corpus/seed3"
QT_QPA_PLATFORM=offscreen "$build/text-link-fuzz" -max_total_time="$seconds" -max_len=8192 "${limits[@]}" \
  -artifact_prefix="$build/text-link-artifacts/" "$build/text-link-corpus"
