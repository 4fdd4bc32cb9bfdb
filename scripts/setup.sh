#!/usr/bin/env bash
# Installs the Debian packages of scripts/packages.txt that are missing.
#   scripts/setup.sh [group ...]      (default: core)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
groups=("$@")
[ ${#groups[@]} -gt 0 ] || groups=(core)

missing=()
while read -r pkg group _; do
  [ -n "${pkg:-}" ] && [ "${pkg:0:1}" != "#" ] || continue
  group=${group:-core}
  for g in "${groups[@]}"; do
    if [ "$g" = "$group" ]; then
      status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
      [ "$status" = "install ok installed" ] || missing+=("$pkg")
    fi
  done
done < "$here/packages.txt"

[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
