#!/usr/bin/env bash
# Installs what is missing, builds and starts the gallery. Without a display
# it writes a PNG of every page instead and says where.
#   scripts/gallery.sh [gallery options, e.g. --scale 2]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" core
build="$root/build"
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$jobs" --target orvane-gallery
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" != "offscreen" ]; then
  exec "$build/gallery/orvane-gallery" "$@"
fi
QT_QPA_PLATFORM=offscreen "$build/gallery/orvane-gallery" --screenshots "$build/screenshots" "$@"
