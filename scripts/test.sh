#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds everything and runs all tests.
# Usage: scripts/test.sh [--sanitize | --release]   (the builds of scripts/build.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh "$@"
case "${1:-}" in
  --sanitize) dir=build-asan ;;
  --release) dir=build-release ;;
  *) dir=build ;;
esac
# Headless: no display, no sound card, the software renderer for pixel-exact screenshots.
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$dir" --output-on-failure -j "$(nproc)"
