#!/usr/bin/env bash
# Builds the content-reading fuzz target with clang (libFuzzer, AddressSanitizer, UBSan) and runs
# it over a fixed number of inputs from the seed corpus. Usage: scripts/fuzz-content.sh [RUNS]
# Exits 77 (skipped) where clang++ is not installed.
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-20000}"

if ! command -v clang++ >/dev/null; then
  echo "fuzz-content: clang++ is not installed; skipped"
  exit 77
fi

out=build-fuzz
mkdir -p "$out/obj" "$out/corpus"
flags=(-std=c++20 -O1 -g -fsanitize=address,undefined -fno-sanitize-recover=undefined
       -DGLM_ENABLE_EXPERIMENTAL -DGLM_FORCE_XYZW_ONLY -Isrc -Itests)
# Coverage guides the search through the content reader only; clang 14 also fails to build the
# engine's coroutine code with coverage and UBSan together.
guided=(-fsanitize=fuzzer-no-link)
sources=(src/platform/core/*.cpp src/platform/math/*.cpp src/platform/content/*.cpp
         src/platform/services/link_opener.cpp)
# The engine's own component list pulls in every subsystem; the fuzzer reads into test types.
sources=("${sources[@]/src\/platform\/content\/platform_types.cpp/}")

objects=()
for s in "${sources[@]}" tests/fuzz/content_fuzz.cpp; do
  [ -n "$s" ] || continue
  o="$out/obj/$(echo "$s" | tr / _).o"
  objects+=("$o")
  # Rebuilt when the source (or any header, roughly: anything newer under src/) changed.
  if [ ! -f "$o" ] || [ -n "$(find src tests/fuzz tests/platform/content -newer "$o" -name '*.h' -o -newer "$o" -name "$(basename "$s")" | head -1)" ]; then
    extra=()
    case "$s" in src/platform/content/*|tests/fuzz/*) extra=("${guided[@]}") ;; esac
    clang++ "${flags[@]}" "${extra[@]}" -c "$s" -o "$o" &
    while [ "$(jobs -rp | wc -l)" -ge "$(nproc)" ]; do wait -n; done
  fi
done
wait
clang++ -fsanitize=fuzzer,address,undefined "${objects[@]}" -o "$out/content-fuzz"

# The seeds stay untouched; new inputs found on the way go to the build folder.
ASAN_OPTIONS=detect_leaks=1 "$out/content-fuzz" -runs="$runs" -seed=1 -max_len=4096 -timeout=10 \
  -dict=tests/fuzz/content.dict "$out/corpus" tests/fuzz/corpus
echo "fuzz-content: $runs inputs, no crash"
