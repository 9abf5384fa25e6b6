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
railmag=$1 out=$2
source "${BASH_SOURCE[0]%/*}/xvfb.sh"
command -v xdotool >/dev/null 2>&1 || skip "xdotool is not installed (apt-get install xdotool)"
start_xvfb
start_window_manager
mkdir -p "$out"
data="$out/pause-data" log="$out/pause.log"
rm -rf "$data" "$out/gameover-content" "$out"/pause*.log
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

pid=""
fail() {
  echo "FAILED: $*" >&2
  cat "$log" >&2
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  exit 1
}
# count_at_least TEXT N SECONDS: true once TEXT shows N times in the log, waiting up to six times
# SECONDS for a loaded machine.
count_at_least() { wait_count "$log" "$1" "$2" "$(($3 * 6))"; }
launch() {  # LOG ARGS...: starts the game, waits for its first panel and its window
  log=$1
  shift
  "$railmag" --data-dir "$data" --seconds 300 "$@" 2>"$log" &
  pid=$!
  wait_in_log "$log" "scene loaded: Level 1" 90 || fail "the level did not load"
  find_game_window || fail "no Railmag window on the display"
}
stop() {
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=""
}
tap() { xdotool mousemove --window "$WINDOW" "$1" "$2" click 1; }
stored() {  # KEY: the text stored under KEY in the preference file
  tr -d ' \n' <"$data/prefs.json" 2>/dev/null | grep -o "\"$1\":{\"text\":\"[A-Za-z]*\"" | sed 's/.*:"\(.*\)"/\1/'
}
_stored_is() { [ "$(stored "$1")" = "$2" ]; }
# wait_stored KEY VALUE: true once the preference file holds VALUE under KEY.
wait_stored() { wait_until 30 _stored_is "$1" "$2"; }

# --- 1. the background pauses the game ---
launch "$out/pause.log"
wait_in_log "$log" "panel: StartPanel" 60 || fail "the start panel never showed"
tap 270 384
count_at_least "panel: GamePlayPanel" 1 10 || fail "the press did not start the level"
sleep 1
xdotool windowminimize "$WINDOW"
wait_in_log "$log" "window: paused" 30 || fail "minimising did not reach the game"
count_at_least "panel: PausePanel" 1 5 || fail "the pause panel did not come up in the background"
xdotool windowactivate "$WINDOW" 2>/dev/null || xdotool windowmap "$WINDOW"
wait_in_log "$log" "window: resumed" 30 || fail "the window did not come back"
sleep 0.5
[ "$(grep -c "panel: GamePlayPanel" "$log")" -eq 1 ] || fail "coming back skipped the pause panel"
tap 270 480  # continue
count_at_least "panel: GamePlayPanel" 2 5 || fail "continue did not return to the game"
echo "background: paused, then played on"

# --- 2. settings from the pause, kept by the store ---
tap 60 50  # the gameplay panel's pause button
count_at_least "panel: PausePanel" 2 5 || fail "the pause button did not pause"
tap 270 610  # settings
count_at_least "panel: SettingsPanel" 1 5 || fail "the settings did not open from the pause"
tap 180 450  # sound
wait_stored Sound Disabled || fail "sound was not stored off at once (store: $(stored Sound))"
tap 360 450  # vibration
wait_stored Vibration Disabled || fail "vibration was not stored off at once (store: $(stored Vibration))"
tap 270 600  # close
count_at_least "panel: PausePanel" 3 5 || fail "closing the settings did not return to the pause"
tap 270 480
count_at_least "panel: GamePlayPanel" 3 5 || fail "continue after the settings did not return to the game"
stop

launch "$out/pause-again.log"
wait_in_log "$log" "panel: StartPanel" 60 || fail "the second run's start panel never showed"
tap 60 50  # the start panel's settings button
count_at_least "panel: SettingsPanel" 1 5 || fail "the settings did not open from the start panel"
tap 180 450  # read back as off, so this press turns sound on
wait_stored Sound Enabled || fail "the second run did not read the stored sound setting back (store: $(stored Sound))"
tap 270 600
count_at_least "panel: StartPanel" 2 5 || fail "closing the settings did not return to the start panel"
stop
[ "$(stored Sound)" = Enabled ] || fail "sound did not stay on after the second run"
[ "$(stored Vibration)" = Disabled ] || fail "the vibration setting did not survive the restart"
echo "settings: stored at once and read back by the next run"

# --- 3. game over: settings and restart ---
cp -r content "$out/gameover-content"
sed -i 's|"_startingPanel": "Canvas/SafeArea/StartPanel"|"_startingPanel": "Canvas/SafeArea/GameOverPanel"|' \
  "$out/gameover-content/templates/GameCanvas.json"
grep -q '"_startingPanel": "Canvas/SafeArea/GameOverPanel"' "$out/gameover-content/templates/GameCanvas.json" ||
  fail "the canvas copy could not be made to start in the game-over panel"
launch "$out/pause-gameover.log" --content "$out/gameover-content"
count_at_least "panel: GameOverPanel" 1 10 || fail "the game-over panel never showed"
tap 60 50  # settings
count_at_least "panel: SettingsPanel" 1 5 || fail "the settings did not open from the game-over panel"
tap 270 600
count_at_least "panel: GameOverPanel" 2 5 || fail "closing the settings did not return to the game-over panel"
tap 270 790  # restart
count_at_least "scene loaded: Level 1" 2 10 || fail "restart did not load the level again"
count_at_least "panel: GameOverPanel" 3 10 || fail "the restarted level did not show its first panel"
stop
echo "game over: settings and restart work"
