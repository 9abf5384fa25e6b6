#!/usr/bin/env bash
# The frame profiler in the window under Xvfb: --profile-overlay shows its dark box in the bottom
# left corner from the first frame, --profile FILE writes a row for every frame with the drawing
# and the swap in it, and on a software renderer the window draws without multisampling.
# usage: profile_overlay.sh RAILMAG PNG_STATS OUT_DIR
set -euo pipefail
railmag=$1 stats=$2 out=$3/profile
source "${BASH_SOURCE[0]%/*}/xvfb.sh"
start_xvfb
rm -rf "$out" && mkdir -p "$out"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
fail() { echo "FAILED: $*" >&2; cat "$out/railmag.log" >&2; exit 1; }

"$railmag" --data-dir "$out/data" --frames 40 --fixed-step --profile-overlay --profile "$out/frames.csv" \
  --screenshot "$out/frame.png" 2>"$out/railmag.log" || fail "railmag exited with $?"
grep -q "window: frame profiler shown" "$out/railmag.log" || fail "the overlay was not shown"

[ "$(head -1 "$out/frames.csv")" = "frame,wall_s,input_ms,fixed_ms,update_ms,routines_ms,tweens_ms,late_ms,draw_ms,swap_ms,end_ms,total_ms" ] \
  || fail "header: $(head -1 "$out/frames.csv")"
rows=$(tail -n +2 "$out/frames.csv" | wc -l)
[ "$rows" -ge 40 ] || fail "expected a row for each of 40 frames, got $rows"
# Every frame draws and swaps: neither column may stay empty over the run.
drawn=$(tail -n +2 "$out/frames.csv" | awk -F, '$9 > 0 && $10 > 0' | wc -l)
[ "$drawn" -ge 30 ] || fail "only $drawn of $rows rows have time in both the drawing and the swap"

# The box: dark over whatever the scene has in that corner.
read -r _ _ r g b < <("$stats" "$out/frame.png" --pixel 12 $(( $("$stats" "$out/frame.png" | sed -n 's/.* \([0-9]*\)x\([0-9]*\).*/\2/p') - 12 )))
[ "$r" -lt 80 ] && [ "$g" -lt 80 ] && [ "$b" -lt 80 ] || fail "the overlay's corner is $r $g $b, not dark"

if grep -qE "llvmpipe|softpipe|SwiftShader" "$out/railmag.log"; then
  grep -q "no multisampling\|left out on a software renderer" "$out/railmag.log" \
    || fail "a software renderer multisamples"
fi
echo "profile overlay: ok"
