#!/usr/bin/env bash
# Installs the built game into a scratch root as a desktop would get it and checks it: the installed
# tree, the desktop entry and AppStream data through their validators, the installed program run
# headless from another folder, and the Debian package built, listed and run from its contents.
# Usage: scripts/install_check.sh [BUILD_DIR]   (default build/, as scripts/build.sh makes it)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software
id=com.zandoro.game
expected="zandoro $(sed -n 's/^project(zandoro VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"

step() { echo "install-check: $*"; }
fail() { echo "install-check: $*" >&2; exit 1; }

DESTDIR="$root/dest" cmake --install "$build" --prefix /usr >/dev/null
step "installed tree (DESTDIR=$root/dest):"
(cd "$root/dest" && find . | sort)
step "desktop-file-validate:"
desktop-file-validate "$root/dest/usr/share/applications/$id.desktop"
step "appstreamcli validate --no-net:"
appstreamcli validate --no-net "$root/dest/usr/share/metainfo/$id.metainfo.xml"

# From a folder that holds nothing of the game's: it needs no file beside itself.
mkdir "$root/elsewhere"
cd "$root/elsewhere"
version=$("$root/dest/usr/bin/zandoro" --version)
[ "$version" = "$expected" ] || fail "the installed program says \"$version\", not \"$expected\""
step "$version"
echo "at 1 tap startFirstLevel
at 2 end" >script.txt
"$root/dest/usr/bin/zandoro" run --script script.txt --seed 1 2>/dev/null | tail -n 1
"$root/dest/usr/bin/zandoro" --screenshot start.png --frames 60 --seed 1 2>/dev/null
[ -s start.png ] || fail "the installed program wrote no screenshot"
cp start.png "$build/installed_start.png"
step "the installed program's screenshot: $build/installed_start.png"
cd - >/dev/null

(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/zandoro_*.deb)
step "$(basename "$deb"):"
dpkg-deb -f "$deb" Package Version Depends
dpkg-deb -c "$deb"
dpkg-deb -x "$deb" "$root/deb"
[ "$(cd / && "$root/deb/usr/bin/zandoro" --version)" = "$expected" ] || fail "the packaged program does not run"
step "done"
