#!/usr/bin/env bash
# Builds the Debian package of the game (railmag_<version>_<arch>.deb in build/), from the build
# that scripts/test.sh made. With --check, unpacks it into a scratch folder and starts the
# unpacked railmag-headless from another folder: it must find its content where the package put
# it. Install it with: sudo apt-get install ./build/railmag_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
build=build
[ -f "$build/CMakeCache.txt" ] || { echo "package: no build in $build/; run scripts/test.sh first" >&2; exit 2; }
cmake --build "$build" -j "${RAILMAG_JOBS:-$(nproc)}" --target railmag railmag-headless railmag_icon
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls -t "$build"/railmag_*.deb | head -n1)
echo "package: $deb"
[ "${1:-}" = "--check" ] || exit 0

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
dpkg-deb -x "$deb" "$scratch/root"
for f in usr/bin/railmag usr/bin/railmag-headless usr/share/railmag/content/build.json \
         usr/share/applications/railmag.desktop usr/share/icons/hicolor/256x256/apps/railmag.png; do
  [ -e "$scratch/root/$f" ] || { echo "package: $f is missing from $deb" >&2; exit 1; }
done
mkdir "$scratch/home"
out=$(cd "$scratch/home" && "$scratch/root/usr/bin/railmag-headless" --data-dir "$scratch/data" --seconds 2 2>&1) \
  || { echo "$out" >&2; echo "package: the unpacked game did not run" >&2; exit 1; }
echo "$out" | grep -q "panel: StartPanel" || { echo "$out" >&2; echo "package: the unpacked game never showed its start panel" >&2; exit 1; }
echo "package: the unpacked game starts headless and reaches its start panel"
