#!/usr/bin/env bash
# The level editor in the window with real X input: a gate of a copy of Level 1 is selected and
# dragged 10 units along the track with the mouse, saved with Ctrl+S, and the file then holds the
# gate's new place on its one line and nothing else changed; a fresh load builds and validates.
# P then plays from a little before the gate, and Esc comes back to the editor.
# usage: level_editor_drag.sh RAILMAG RAILMAG_HEADLESS CONTENT_DIR OUT_DIR
set -euo pipefail
railmag=$1 headless=$2 content=$3
source "${BASH_SOURCE[0]%/*}/xvfb.sh"
window_test "$4"
rm -rf "$OUT/editor-content" && cp -r "$content" "$OUT/editor-content"
scene=$OUT/editor-content/scenes/level1.json

launch editor --edit "$scene" --select Gates/Gate3
wait_in_log "$LOG" "editor: Gates/Gate3 shows at" 60 || fail "the editor did not open the level"
find_game_window || fail "no editor window on the display"
# "editor: Gates/Gate3 shows at (X0, Y0); 10 units along the track at (X1, Y1)"
read -r x0 y0 x1 y1 < <(sed -n 's/.*shows at (\([0-9]*\), \([0-9]*\)); 10 units along the track at (\([0-9]*\), \([0-9]*\)).*/\1 \2 \3 \4/p' "$LOG")
finger_slide "$x0" "$y0" "$x1" "$y1" 8 0.03
xdotool sleep 0.2 mouseup 1
wait_in_log "$LOG" "editor: moved Gates/Gate3" 30 || fail "the drag moved nothing"
xdotool key --window "$WINDOW" ctrl+s
wait_in_log "$LOG" "editor: saved" 30 || fail "Ctrl+S saved nothing"
# Play from here, and Esc back to the editor with the level as it was.
xdotool key --window "$WINDOW" p
wait_in_log "$LOG" "editor: playing from 93 along the track" 60 || fail "P did not play from before the gate"
xdotool key --window "$WINDOW" Escape
wait_in_log "$LOG" "editor: back to editing" 30 || fail "Esc did not come back to the editor"
stop_game

grep -q "selected Gates/Gate3 (ShooterGate) at 95 along, -2.5 across" "$LOG" || fail "the click did not select the gate"
grep -qF '{"template": "ShooterGate", "name": "Gate3", "transform": {"position": [-2.5, 0, 105]},' "$scene" ||
  fail "the gate is not 10 units on: $(grep Gate3 "$scene")"
changed=$(diff "$content/scenes/level1.json" "$scene" | grep -c '^>' || true)
[ "$changed" -eq 1 ] || fail "$changed lines changed, expected the gate's one: $(diff "$content/scenes/level1.json" "$scene")"
"$headless" --validate "$OUT/editor-content" >/dev/null || fail "the saved level does not validate"
"$headless" --dump-scene "$scene" >"$OUT/editor.dump" || fail "the saved level does not build"
python3 - "$OUT/editor.dump" <<'PY' || fail "a fresh load does not put the gate at 105"
import json, sys
def find(objects, path):
    for o in objects:
        if o["path"] == path: return o
        hit = find(o.get("children", []), path)
        if hit: return hit
gate = find(json.load(open(sys.argv[1]))["objects"], "Gates/Gate3")
assert gate["transform"]["position"] == [-2.5, 0, 105], gate["transform"]
PY
echo "the gate was dragged from 95 to 105 along the track, saved, and loads there"
