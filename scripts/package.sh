#!/usr/bin/env bash
# Builds the Debian package of the game (railmag_<version>_<arch>.deb in build/), from the build
# that scripts/test.sh made. With --check, runs lintian over it (no errors allowed), unpacks it into
# a scratch folder and starts the unpacked railmag-headless from another folder: it must find its
# content where the package put it. Install it with: apt-get install ./build/railmag_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
build=build
[ -f "$build/CMakeCache.txt" ] || { echo "package: no build in $build/; run scripts/test.sh first" >&2; exit 2; }
bash scripts/install-deps.sh --package
# Configured again so that the manual pages are made now that help2man is there.
cmake "$build" >/dev/null
cmake --build "$build" -j "${RAILMAG_JOBS:-$(nproc)}" --target railmag railmag-headless railmag_icon \
  railmag_manuals railmag_changelog
rm -f "$build"/railmag_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls -t "$build"/railmag_*.deb | head -n1)
echo "package: $deb"
[ "${1:-}" = "--check" ] || exit 0

# Debian's own checks: errors fail the build; the warnings are listed in the README.
lint=$(lintian --tag-display-limit 0 "$deb" 2>&1 | grep -v "^running with root privileges" || true)
[ -z "$lint" ] || echo "$lint"
if echo "$lint" | grep -q "^E: "; then
  echo "package: lintian found errors in $deb" >&2
  exit 1
fi
echo "package: lintian finds no errors"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
dpkg-deb -x "$deb" "$scratch/root"
for f in usr/games/railmag usr/games/railmag-headless usr/share/railmag/content/build.json \
         usr/share/applications/railmag.desktop usr/share/icons/hicolor/16x16/apps/railmag.png \
         usr/share/icons/hicolor/512x512/apps/railmag.png usr/share/man/man6/railmag.6.gz \
         usr/share/man/man6/railmag-headless.6.gz usr/share/doc/railmag/copyright \
         usr/share/doc/railmag/changelog.gz; do
  [ -e "$scratch/root/$f" ] || { echo "package: $f is missing from $deb" >&2; exit 1; }
done
mkdir "$scratch/home"
out=$(cd "$scratch/home" && "$scratch/root/usr/games/railmag-headless" --data-dir "$scratch/data" --seconds 2 2>&1) \
  || { echo "$out" >&2; echo "package: the unpacked game did not run" >&2; exit 1; }
echo "$out" | grep -q "panel: StartPanel" || { echo "$out" >&2; echo "package: the unpacked game never showed its start panel" >&2; exit 1; }
echo "package: the unpacked game starts headless and reaches its start panel"
