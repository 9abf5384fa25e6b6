#!/usr/bin/env bash
# Builds Railmag for the web into build-web/ (railmag.html, .js, .wasm, .data): installs
# emscripten from Debian, builds the libraries it links once into a cache folder
# ($RAILMAG_WEB_CACHE, default ~/.cache/railmag-web, reused by later runs), then the game.
#   bash scripts/build-web.sh        then serve build-web/bin (see the last line it prints)
set -euo pipefail
cd "$(dirname "$0")/.."
cache=${RAILMAG_WEB_CACHE:-$HOME/.cache/railmag-web}

bash scripts/install-deps.sh --web
bash scripts/web-deps.sh "$cache"

# Debian's emscripten runs its tools with node, which finds their modules here.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
# A unity build, as scripts/test.sh makes: the sources compile in batches, in half the time.
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DRAILMAG_WEB_PREFIX="$cache" \
  -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=8 >/dev/null
cmake --build build-web -j "${RAILMAG_JOBS:-$(nproc)}"
echo "build-web: built $(du -sh build-web/bin | cut -f1) in build-web/bin; play it with"
echo "  bash scripts/serve-web.sh   and open http://127.0.0.1:8000/ (the start page) or /railmag.html"
