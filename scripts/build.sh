#!/usr/bin/env bash
# Configures and builds the project with a preset of CMakePresets.json (warnings are errors there).
# Usage: scripts/build.sh [--sanitize | --release]
#   (none)      RelWithDebInfo, assertions on, in build/
#   --sanitize  Debug with ASan + UBSan, in build-asan/
#   --release   Release (-O3, no assertions), in build-release/
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-}" in
  "") preset=dev dir=build ;;
  --sanitize) preset=asan dir=build-asan ;;
  --release) preset=release dir=build-release ;;
  *) echo "usage: scripts/build.sh [--sanitize | --release]" >&2; exit 2 ;;
esac
# The presets build with Ninja, which starts a program's sources before the libraries it links are
# built; a tree configured with another generator is configured afresh.
fresh=()
if [ -f "$dir/CMakeCache.txt" ] && ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$dir/CMakeCache.txt"; then
  echo "build: $dir/ was configured with another generator; configuring it afresh with Ninja" >&2
  fresh=(--fresh)
fi
cmake --preset "$preset" "${fresh[@]}" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)"
