#!/usr/bin/env bash
# Installs what the build needs, configures, builds and runs every test.
#   scripts/test.sh              the normal build, in build/
#   scripts/test.sh --sanitize   AddressSanitizer + UndefinedBehaviorSanitizer, in build-sanitize/
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

build=build
# A unity build: the sources of each target compile in batches of eight as one file, which
# parses the shared headers once per batch and roughly halves the time a clean build takes
# (it is what CI and a fresh machine do). Helpers in anonymous namespaces therefore need names
# of their own file by file; a plain build for quick edits is
# `cmake -S . -B build-dev && cmake --build build-dev`.
unity=(-DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=8)
# Line tables are all the debug information the tests' backtraces and the sanitizers' reports
# use: a fifth less compile time and a third of the disk of full -g.
lines=-g1
options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 $lines -DNDEBUG" -DRAILMAG_WERROR=ON "${unity[@]}")
if [ "${1:-}" = "--sanitize" ]; then
  build=build-sanitize
  options=(-DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=$lines" -DRAILMAG_WERROR=ON -DRAILMAG_SANITIZE=ON -DRAILMAG_BENCH=OFF "${unity[@]}")
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
  export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
fi

jobs=${RAILMAG_JOBS:-$(nproc)}
cmake -S . -B "$build" "${options[@]}" >/dev/null
cmake --build "$build" -j "$jobs"
ctest --test-dir "$build" --output-on-failure -j "$jobs"
