#!/usr/bin/env bash
# Installs the Debian packages Railmag needs to build, test and play.
# Idempotent: packages already present are left alone. Runs apt as root, or through sudo.
#   scripts/install-deps.sh          what the build, the tests and the game need
#   scripts/install-deps.sh --plot       also matplotlib, for scripts/balance-plot.py
#   scripts/install-deps.sh --web        also emscripten and what the web build's libraries need
#   scripts/install-deps.sh --web-test   also Chromium and npm, for the browser test
#   scripts/install-deps.sh --package    also help2man and lintian, for scripts/package.sh
set -euo pipefail

packages=(
  build-essential cmake g++ pkg-config
  libsdl2-dev libsdl2-ttf-dev libepoxy-dev libopenal-dev libbullet-dev libglm-dev
  nlohmann-json3-dev libstb-dev libgtest-dev libgmock-dev libbenchmark-dev libtweeny-dev
  xvfb xauth xdotool openbox libgl1-mesa-dri fonts-dejavu-core
)
case "${1:-}" in
  # The balance report's plot (scripts/balance-plot.py) is the only user of matplotlib.
  --plot) packages+=(python3-matplotlib) ;;
  # The web build compiles SDL2, FreeType, SDL2_ttf and Bullet from Debian's source packages
  # (dpkg-dev unpacks them) with emscripten, whose tools run on node. fontTools cuts the font the
  # page packs down to the letters the game shows (a tenth of its size). brotli writes the .br
  # copies a phone downloads, a quarter smaller than gzip's.
  --web) packages+=(emscripten dpkg-dev python3-fonttools brotli) ;;
  # The browser test drives Debian's Chromium with the npm package playwright-core. A machine
  # that has node and npm from elsewhere keeps them (Debian's npm would not install beside them).
  --web-test)
    packages+=(chromium)
    command -v node >/dev/null || packages+=(nodejs)
    command -v npm >/dev/null || packages+=(npm) ;;
  # The package's manual pages are made by help2man; lintian checks the package as Debian would.
  --package) packages+=(help2man lintian) ;;
  "") ;;
  *) echo "install-deps: unknown option $1" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all ${#packages[@]} packages present"
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "install-deps: missing packages (${missing[*]}) and neither root nor sudo is available" >&2
  exit 1
fi

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
echo "install-deps: done"
