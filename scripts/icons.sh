#!/usr/bin/env bash
# Draws the PNG icons of desktop/icons/ from the scalable one (rsvg-convert, Debian's librsvg2-bin).
# Run after a change to desktop/icons/com.zandoro.game.svg, and commit the pictures.
set -euo pipefail
cd "$(dirname "$0")/../desktop/icons"
if ! command -v rsvg-convert >/dev/null 2>&1; then
  echo "icons: rsvg-convert is missing: apt-get install librsvg2-bin" >&2
  exit 1
fi
for size in 16 24 32 48 64 128 256 512; do
  mkdir -p "$size"
  rsvg-convert -w "$size" -h "$size" com.zandoro.game.svg -o "$size/com.zandoro.game.png"
done
echo "icons: desktop/icons/*/com.zandoro.game.png drawn"
