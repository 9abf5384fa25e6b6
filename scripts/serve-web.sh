#!/usr/bin/env bash
# Serves the web build (scripts/build-web.sh) on 127.0.0.1 with its compressed copies, as a
# phone should get it: open http://127.0.0.1:8000/ for the start page, or railmag.html to play.
#   bash scripts/serve-web.sh [PORT] [DIR]     (defaults: 8000, build-web/bin)
set -euo pipefail
cd "$(dirname "$0")/.."
exec python3 scripts/serve_web.py --port "${1:-8000}" "${2:-build-web/bin}"
