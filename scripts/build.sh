#!/usr/bin/env bash
# Configures and builds the project with a preset of CMakePresets.json (warnings are errors there).
# Usage: scripts/build.sh [--sanitize | --release]
#   (none)      RelWithDebInfo, assertions on, in build/
#   --sanitize  Debug with ASan + UBSan, in build-asan/
#   --release   Release (-O3, no assertions), in build-release/
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-}" in
  "") preset=dev ;;
  --sanitize) preset=asan ;;
  --release) preset=release ;;
  *) echo "usage: scripts/build.sh [--sanitize | --release]" >&2; exit 2 ;;
esac
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)"
