#!/usr/bin/env bash
# The in-level panels in the window, with real X input and a window manager:
#  1. sending the window to the background during play brings up the pause panel; continue plays on;
#  2. the settings opened from the pause switch sound and vibration, and the switches outlive the
#     program: a second run reads them back (one more press turns sound on again);
#  3. the game-over panel's settings and restart, on a copy of the content whose canvas starts there
#     (the main game has no way to lose a level).
# Button points are those of the shipped canvas in the default 540x960 window.
# usage: pause_and_settings.sh RAILMAG OUT_DIR   (run from the source tree)
set -euo pipefail
railmag=$1
source "${BASH_SOURCE[0]%/*}/xvfb.sh"
window_test "$2"
start_window_manager
data="$OUT/pause-data"
rm -rf "$data" "$OUT/gameover-content"

# run LOG_NAME ARGS...: the game on the one store of this test, up to its first scene.
run() {
  LOG="$OUT/$1.log"
  shift
  rm -f "$LOG"
  "$railmag" --data-dir "$data" --seconds 300 "$@" 2>"$LOG" &
  GAME_PID=$!
  wait_in_log "$LOG" "scene loaded: Level 1" 90 || fail "the level did not load"
  find_game_window || fail "no Railmag window on the display"
}
stored() {  # KEY: the text stored under KEY in the preference file
  tr -d ' \n' <"$data/prefs.json" 2>/dev/null | grep -o "\"$1\":{\"text\":\"[A-Za-z]*\"" | sed 's/.*:"\(.*\)"/\1/'
}
_stored_is() { [ "$(stored "$1")" = "$2" ]; }
# wait_stored KEY VALUE: true once the preference file holds VALUE under KEY.
wait_stored() { wait_until 30 _stored_is "$1" "$2"; }
# panel_again NAME N: the panel NAME has become current for the Nth time in this run.
panel_again() { wait_count "$LOG" "panel: $1" "$2" 30; }

# --- 1. the background pauses the game ---
run pause
wait_in_log "$LOG" "panel: StartPanel" 60 || fail "the start panel never showed"
press 270 384
panel_again GamePlayPanel 1 || fail "the press did not start the level"
sleep 1
xdotool windowminimize "$WINDOW"
wait_in_log "$LOG" "window: paused" 30 || fail "minimising did not reach the game"
panel_again PausePanel 1 || fail "the pause panel did not come up in the background"
xdotool windowactivate "$WINDOW" 2>/dev/null || xdotool windowmap "$WINDOW"
wait_in_log "$LOG" "window: resumed" 30 || fail "the window did not come back"
sleep 0.5
[ "$(count_in_log "$LOG" "panel: GamePlayPanel")" -eq 1 ] || fail "coming back skipped the pause panel"
press 270 480  # continue
panel_again GamePlayPanel 2 || fail "continue did not return to the game"
echo "background: paused, then played on"

# --- 2. settings from the pause, kept by the store ---
press 60 50  # the gameplay panel's pause button
panel_again PausePanel 2 || fail "the pause button did not pause"
press 270 610  # settings
panel_again SettingsPanel 1 || fail "the settings did not open from the pause"
press 180 450  # sound
wait_stored Sound Disabled || fail "sound was not stored off at once (store: $(stored Sound))"
press 360 450  # vibration
wait_stored Vibration Disabled || fail "vibration was not stored off at once (store: $(stored Vibration))"
press 270 600  # close
panel_again PausePanel 3 || fail "closing the settings did not return to the pause"
press 270 480
panel_again GamePlayPanel 3 || fail "continue after the settings did not return to the game"
stop_game

run pause-again
wait_in_log "$LOG" "panel: StartPanel" 60 || fail "the second run's start panel never showed"
press 60 50  # the start panel's settings button
panel_again SettingsPanel 1 || fail "the settings did not open from the start panel"
press 180 450  # read back as off, so this press turns sound on
wait_stored Sound Enabled || fail "the second run did not read the stored sound setting back (store: $(stored Sound))"
press 270 600
panel_again StartPanel 2 || fail "closing the settings did not return to the start panel"
stop_game
[ "$(stored Sound)" = Enabled ] || fail "sound did not stay on after the second run"
[ "$(stored Vibration)" = Disabled ] || fail "the vibration setting did not survive the restart"
echo "settings: stored at once and read back by the next run"

# --- 3. game over: settings and restart ---
cp -r content "$OUT/gameover-content"
sed -i 's|"_startingPanel": "Canvas/SafeArea/StartPanel"|"_startingPanel": "Canvas/SafeArea/GameOverPanel"|' \
  "$OUT/gameover-content/templates/GameCanvas.json"
grep -q '"_startingPanel": "Canvas/SafeArea/GameOverPanel"' "$OUT/gameover-content/templates/GameCanvas.json" ||
  fail "the canvas copy could not be made to start in the game-over panel"
run pause-gameover --content "$OUT/gameover-content"
panel_again GameOverPanel 1 || fail "the game-over panel never showed"
press 60 50  # settings
panel_again SettingsPanel 1 || fail "the settings did not open from the game-over panel"
press 270 600
panel_again GameOverPanel 2 || fail "closing the settings did not return to the game-over panel"
press 270 790  # restart
wait_count "$LOG" "scene loaded: Level 1" 2 60 || fail "restart did not load the level again"
panel_again GameOverPanel 3 || fail "the restarted level did not show its first panel"
stop_game
echo "game over: settings and restart work"
