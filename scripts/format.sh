#!/usr/bin/env bash
# Formats our C++ sources with the checked-in .clang-format (Debian 12's clang-format 14).
# Usage: scripts/format.sh [--check] [FILE...]
#   --check  changes nothing: prints the files that differ from the format and fails if any do.
#   FILE...  only these files (default: every .cpp and .h that git tracks).
# A table whose columns carry meaning (a level's step table or layout) is kept as written between
# `// clang-format off` and `// clang-format on`.
set -euo pipefail
cd "$(dirname "$0")/.."
check=false
if [ "${1:-}" = "--check" ]; then
  check=true
  shift
fi
fmt=${CLANG_FORMAT:-clang-format}
if ! command -v "$fmt" >/dev/null 2>&1; then
  echo "format: $fmt not found; install it with: sudo apt-get install clang-format (or scripts/setup.sh)" >&2
  exit 2
fi
# Another major version formats some lines differently from the one the tree was formatted with.
version=$("$fmt" --version | sed -n 's/.*clang-format version \([0-9]*\).*/\1/p')
if [ "$version" != 14 ]; then
  echo "format: $fmt is version ${version:-unknown}; the tree is kept in the format of Debian 12's clang-format 14" >&2
fi
if [ $# -gt 0 ]; then
  files=("$@")
else
  mapfile -t files < <(git ls-files '*.cpp' '*.h')
fi
if ! $check; then
  printf '%s\0' "${files[@]}" | xargs -0 -P "$(nproc)" -n 32 "$fmt" -i
  exit 0
fi
export fmt
differ=$(printf '%s\0' "${files[@]}" |
  xargs -0 -P "$(nproc)" -n 1 sh -c '"$fmt" "$1" | cmp -s - "$1" || echo "$1"' sh | sort)
if [ -n "$differ" ]; then
  echo "$differ"
  echo "format: $(echo "$differ" | wc -l) of ${#files[@]} files (listed above) differ from .clang-format;" \
    "scripts/format.sh formats them (it changes only files that differ)" >&2
  exit 1
fi
echo "format: all ${#files[@]} files match .clang-format"
