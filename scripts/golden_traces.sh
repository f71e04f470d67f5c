#!/usr/bin/env bash
# Rewrites tests/levels/golden_traces.txt, the table the golden-trace test holds every level
# script against: for each script (1 to 301, 398, 399) and both draws, the SHA-256 of
#   zandoro trace --level N --draw low|high --seconds 120 --transforms
# Run it only for a change that is meant to alter choreographies, and review the diff: every line
# that changes is a level that now moves differently.
# Usage: [JOBS=n] scripts/golden_traces.sh [build-dir]   (default build/, which must be built)
set -euo pipefail
cd "$(dirname "$0")/.."
bin="${1:-build}/app/zandoro"
[ -x "$bin" ] || { echo "no $bin: build first (scripts/build.sh)" >&2; exit 2; }
table=tests/levels/golden_traces.txt
tmp=$(mktemp)
trap 'rm -f "$tmp"' EXIT
export bin
{ seq 1 301; echo 398; echo 399; } | while read -r n; do echo "$n low"; echo "$n high"; done |
  xargs -P "${JOBS:-$(nproc)}" -L 1 bash -c \
    'set -o pipefail; d=$("$bin" trace --level "$0" --draw "$1" --seconds 120 --transforms | sha256sum) && echo "$0 $1 ${d%% *}"' \
    >"$tmp"
{
  echo "# level draw sha256 of: zandoro trace --level N --draw D --seconds 120 --transforms"
  echo "# Written by scripts/golden_traces.sh; read by tests/levels/golden_traces_test.cpp."
  sort -k1,1n -k2,2r "$tmp"
} >"$table"
echo "$(grep -vc '^#' "$table") digests written to $table"
