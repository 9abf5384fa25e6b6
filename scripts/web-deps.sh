#!/usr/bin/env bash
# Builds the libraries the web build links, with emscripten, from Debian's own source packages:
# SDL2, FreeType, SDL2_ttf and Bullet, as static libraries installed into one prefix. Headers
# of GLM, nlohmann-json and stb come from Debian's -dev packages through a folder of links (the
# whole system include folder would shadow emscripten's own headers).
#   scripts/web-deps.sh PREFIX      builds what PREFIX lacks; reruns are quick
set -euo pipefail
prefix=$1
cd "$(dirname "$0")/.."
root=$(pwd)
mkdir -p "$prefix"
prefix=$(cd "$prefix" && pwd)
sources="$prefix/sources"
mkdir -p "$sources" "$prefix/include-links"

if [ "$(id -u)" -eq 0 ]; then as_root=(); else as_root=(sudo); fi

# apt-get source needs a deb-src line for the machine's own suites.
if ! apt-get source --print-uris libsdl2 >/dev/null 2>&1; then
  list=/etc/apt/sources.list.d/railmag-deb-src.sources
  echo "web-deps: adding Debian's source packages ($list)"
  sed -n 's/^Types: deb$/Types: deb-src/p; /^URIs:\|^Suites:\|^Components:\|^Signed-By:/p; /^$/p' \
      /etc/apt/sources.list.d/debian.sources | "${as_root[@]}" tee "$list" >/dev/null
  "${as_root[@]}" apt-get update -qq
fi

fetch() {  # fetch SOURCE_PACKAGE: unpacks it once under $sources, prints its folder
  local pkg=$1
  local dir
  dir=$(find "$sources" -maxdepth 1 -type d -name "$pkg-[0-9]*" | head -n 1)
  if [ -z "$dir" ]; then
    (cd "$sources" && apt-get source -qq "$pkg" >/dev/null 2>&1)
    dir=$(find "$sources" -maxdepth 1 -type d -name "$pkg-[0-9]*" | head -n 1)
  fi
  [ -n "$dir" ] || { echo "web-deps: could not fetch the source package $pkg" >&2; exit 1; }
  echo "$dir"
}

jobs=${RAILMAG_JOBS:-$(nproc)}
build() {  # build NAME SOURCE_DIR [cmake options]: configures, builds and installs once
  local name=$1 src=$2
  shift 2
  [ -e "$prefix/.built-$name" ] && return 0
  echo "web-deps: building $name"
  rm -rf "$prefix/build-$name"
  emcmake cmake -S "$src" -B "$prefix/build-$name" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
      -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" "$@" \
      >"$prefix/build-$name.log" 2>&1 || { tail -30 "$prefix/build-$name.log"; exit 1; }
  cmake --build "$prefix/build-$name" -j "$jobs" >>"$prefix/build-$name.log" 2>&1 \
      || { tail -30 "$prefix/build-$name.log"; exit 1; }
  cmake --install "$prefix/build-$name" >>"$prefix/build-$name.log" 2>&1
  touch "$prefix/.built-$name"
}

build sdl2 "$(fetch libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
build freetype "$(fetch freetype)" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON
build sdl2-ttf "$(fetch libsdl2-ttf)" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
    -DSDL2TTF_BUILD_SHARED_LIBS=OFF -DSDL2TTF_INSTALL=ON
build bullet "$(fetch bullet)" -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF \
    -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF -DINSTALL_LIBS=ON \
    -DUSE_GRAPHICAL_BENCHMARK=OFF -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF

# Header-only libraries: links to the Debian headers, nothing else of /usr/include.
links="$prefix/include-links"
ln -sfn /usr/include/glm "$links/glm"
ln -sfn /usr/include/nlohmann "$links/nlohmann"
ln -sfn /usr/include/stb "$links/stb"
echo "web-deps: ready in $prefix"
