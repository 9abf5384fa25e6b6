#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UBSan) and runs each over a
# fixed number of inputs from its seed corpus: the content reader and the model files' reader
# (tests/fuzz/content_fuzz.cpp), the preference store's file and the remote values
# (tests/fuzz/store_fuzz.cpp) and recordings, a session's and the
# input's (tests/fuzz/recording_fuzz.cpp).
# Usage: scripts/fuzz-content.sh [RUNS]    (RUNS inputs for each target)
# Exits 77 (skipped) where clang++ is not installed.
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-20000}"

if ! command -v clang++ >/dev/null; then
  echo "fuzz-content: clang++ is not installed; skipped"
  exit 77
fi

out=build-fuzz
mkdir -p "$out/obj"
flags=(-std=c++20 -O1 -g -fsanitize=address,undefined -fno-sanitize-recover=undefined
       -DGLM_ENABLE_EXPERIMENTAL -DGLM_FORCE_XYZW_ONLY -Isrc -Itests)
# Coverage guides the search through the code under test only; clang 14 also fails to build the
# engine's coroutine code with coverage and UBSan together.
guided=(-fsanitize=fuzzer-no-link)

# build_target NAME "GUIDED_GLOBS" SOURCES...: compiles what changed and links build-fuzz/NAME;
# the sources matching one of the globs get coverage.
build_target() {
  local name=$1 globs=$2
  shift 2
  local objects=() s o extra g
  for s in "$@"; do
    [ -n "$s" ] || continue
    o="$out/obj/$(echo "$s" | tr / _).o"
    objects+=("$o")
    # Rebuilt when the source (or any header, roughly: anything newer under src/) changed.
    if [ ! -f "$o" ] || [ -n "$(find src tests/fuzz tests/platform/content -newer "$o" -name '*.h' -o -newer "$o" -name "$(basename "$s")" | head -1)" ]; then
      extra=()
      for g in $globs; do
        # shellcheck disable=SC2053
        [[ $s == $g ]] && extra=("${guided[@]}")
      done
      clang++ "${flags[@]}" "${extra[@]}" -c "$s" -o "$o" &
      while [ "$(jobs -rp | wc -l)" -ge "${RAILMAG_JOBS:-$(nproc)}" ]; do wait -n; done
    fi
  done
  wait
  clang++ -fsanitize=fuzzer,address,undefined "${objects[@]}" -o "$out/$name"
}

content_sources=(src/platform/core/*.cpp src/platform/math/*.cpp src/platform/content/*.cpp
                 src/platform/services/link_opener.cpp src/platform/render/model_description.cpp
                 src/platform/render/mesh.cpp src/platform/render/mesh_builder.cpp src/platform/render/mesh_stitch.cpp
                 src/platform/render/primitive_meshes.cpp src/platform/render/mesh_data.cpp
                 src/platform/render/model_library.cpp
                 src/platform/prefs/store_file.cpp)  # the asset writer saves through the atomic write
# The engine's own component list pulls in every subsystem; the fuzzer reads into test types.
content_sources=("${content_sources[@]/src\/platform\/content\/platform_types.cpp/}")
build_target content-fuzz 'src/platform/content/* tests/fuzz/content_fuzz.cpp' \
  "${content_sources[@]}" tests/fuzz/content_fuzz.cpp
# The data folder's files: the store's and the remote values' (the analytics stand-in reads them).
build_target store-fuzz 'src/platform/prefs/store_format.cpp src/platform/services/analytics_sdk.cpp tests/fuzz/store_fuzz.cpp' \
  src/platform/prefs/store_format.cpp src/platform/services/analytics_sdk.cpp src/platform/core/json_nesting.cpp \
  src/platform/core/log.cpp src/platform/core/regular_file.cpp tests/fuzz/store_fuzz.cpp
# The state digest (which the session's reader shares) reads scenes and the store: the engine's
# core and the store come along, unguided.
build_target recording-fuzz \
  'src/app/common/session_recording.cpp src/app/common/key_input.cpp src/platform/input/recording_text.cpp src/platform/input/input_recording.cpp tests/fuzz/recording_fuzz.cpp' \
  src/platform/core/*.cpp src/platform/math/*.cpp src/platform/prefs/*.cpp src/platform/services/link_opener.cpp \
  src/platform/input/recording_text.cpp src/platform/input/input_recording.cpp \
  src/app/common/session_recording.cpp src/app/common/key_input.cpp src/app/common/state_digest.cpp \
  tests/fuzz/recording_fuzz.cpp

# run_target NAME CORPUS DICT: the seeds stay untouched; new inputs go to the build folder.
run_target() {
  mkdir -p "$out/corpus-$1"
  ASAN_OPTIONS=detect_leaks=1 "$out/$1" -runs="$runs" -seed=1 -max_len=4096 -timeout=10 \
    -dict="$3" "$out/corpus-$1" "$2"
  echo "fuzz-content: $1, $runs inputs, no crash"
}
run_target content-fuzz tests/fuzz/corpus tests/fuzz/content.dict
run_target store-fuzz tests/fuzz/store_corpus tests/fuzz/store.dict
run_target recording-fuzz tests/fuzz/recording_corpus tests/fuzz/recording.dict
