#!/usr/bin/env bash
# The browser test of the web build (after scripts/build-web.sh): serves build-web/bin on
# 127.0.0.1 and plays it in headless Chromium through Playwright (tests/web/browser_test.mjs).
# Installs Debian's chromium and the npm package playwright-core (into the web cache folder).
#   bash scripts/test-web.sh [OUT_DIR]     screenshots go to OUT_DIR (default build-web/test)
set -euo pipefail
cd "$(dirname "$0")/.."
cache=${RAILMAG_WEB_CACHE:-$HOME/.cache/railmag-web}
out=${1:-build-web/test}
[ -f build-web/bin/railmag.html ] || { echo "test-web: build the web game first (scripts/build-web.sh)" >&2; exit 1; }

bash scripts/install-deps.sh --web-test
if [ ! -d "$cache/node/node_modules/playwright-core" ]; then
  mkdir -p "$cache/node"
  (cd "$cache/node" && npm install --no-audit --no-fund --silent playwright-core@1 >/dev/null)
fi
NODE_PATH="$cache/node/node_modules" node tests/web/browser_test.mjs build-web/bin "$out"

# The session the browser recorded plays again headless, to its last frame. Whether it also
# matches the digests the browser wrote is said, not required: the browser's maths library may
# round a sine differently from the desktop's in the last bit, and a replay is bit for bit.
if [ -x build/bin/railmag-headless ]; then
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' EXIT
  if ! build/bin/railmag-headless --replay "$out/browser.rec" --data-dir "$scratch/data" 2>"$scratch/replay.log" >/dev/null; then
    cat "$scratch/replay.log" >&2
    echo "test-web: the browser's recording did not replay headless" >&2
    exit 1
  fi
  echo "web: the browser's recording replays headless: $(grep '^replay: ' "$scratch/replay.log" | tail -n1)"
  build/bin/railmag-headless --replay "$out/browser.rec" --verify --data-dir "$scratch/verified" 2>"$scratch/verify.log" >/dev/null || true
  echo "web: checked against the browser's digests: $(grep -E '^(error: )?replay: ' "$scratch/verify.log" | tail -n1 | cut -c1-160)"
fi
