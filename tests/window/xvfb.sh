# Sourced by the window test scripts: a private X server, the game started on it, and the waits
# and gestures the scenarios share. Every wait is for a condition (a log line, a stored value, a
# window), bounded by wall-clock seconds generous enough for a loaded two-core machine running a
# sanitizer build. The few fixed pauses left are the gestures' own pace (a slide's steps, a finger
# resting after it lands), never a stand-in for what the log can tell. Exits 77 (CTest's skip
# code) when a tool is missing.

skip() {
  echo "SKIPPED: $*"
  exit 77
}

# needs_xdotool: skips the test where xdotool is missing.
needs_xdotool() {
  command -v xdotool >/dev/null 2>&1 || skip "xdotool is not installed (apt-get install xdotool)"
}

# wait_until SECONDS COMMAND...: true as soon as COMMAND succeeds, false once SECONDS of wall-clock
# time have passed without it.
wait_until() {
  local end=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.1
  done
}

# count_in_log LOG TEXT: how many lines of LOG hold TEXT (a grep pattern).
count_in_log() { grep -c -- "$2" "$1" 2>/dev/null || true; }
_count_at_least() { [ "$(count_in_log "$1" "$2")" -ge "$3" ]; }

# wait_in_log LOG TEXT SECONDS: true once TEXT shows in LOG, false after SECONDS.
wait_in_log() { wait_until "$3" grep -q -- "$2" "$1"; }
# wait_count LOG TEXT N SECONDS: true once TEXT shows on N lines of LOG, false after SECONDS.
wait_count() { wait_until "$4" _count_at_least "$1" "$2" "$3"; }

# start_xvfb: starts the X server and exports DISPLAY; the server, the helpers in EXTRA_PIDS and
# the game in GAME_PID are stopped when the script exits.
start_xvfb() {
  command -v Xvfb >/dev/null 2>&1 || skip "Xvfb is not installed (apt-get install xvfb xauth libgl1-mesa-dri)"
  XVFB_FILE=$(mktemp)
  # -displayfd: the server picks a free display number and writes it once it accepts clients, so
  # tests running at once never share a display.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$XVFB_FILE" 2>"$XVFB_FILE.log" &
  XVFB_PID=$!
  # Each step may fail (set -e holds inside the trap too), so none may stop the others.
  trap 'for p in ${GAME_PID:-} ${EXTRA_PIDS:-}; do kill "$p" 2>/dev/null || true; done; kill "$XVFB_PID" 2>/dev/null || true; wait "$XVFB_PID" 2>/dev/null || true; rm -f "$XVFB_FILE" "$XVFB_FILE.log"' EXIT
  _xvfb_up() {
    [ -s "$XVFB_FILE" ] && return 0
    kill -0 "$XVFB_PID" 2>/dev/null || { cat "$XVFB_FILE.log" >&2; skip "Xvfb did not start"; }
    return 1
  }
  wait_until 60 _xvfb_up || skip "Xvfb did not report a display within 60 s"
  export DISPLAY=":$(head -n1 "$XVFB_FILE")"
  unset WAYLAND_DISPLAY
  # No sound server in a test: OpenAL's null output keeps the run quiet and real-time.
  export ALSOFT_DRIVERS=null
}

# start_window_manager: openbox on the display, so that windows can be minimised (Xvfb alone has
# no one to iconify them). Exits 77 when openbox is missing.
start_window_manager() {
  command -v openbox >/dev/null 2>&1 || skip "openbox is not installed (apt-get install openbox)"
  openbox --sm-disable >/dev/null 2>&1 &
  EXTRA_PIDS="${EXTRA_PIDS:-} $!"
  # It is ready once it publishes the desktops (xdotool reads them from the root window).
  wait_until 60 eval 'xdotool get_desktop >/dev/null 2>&1' || skip "openbox did not start within 60 s"
}

# window_test OUT: the opening every scripted window test shares: xdotool, the X server, the
# folder OUT for logs and stores, and no leak report (Mesa's drivers and libdbus keep a few
# allocations to the end of the process; the unit tests still check ours).
window_test() {
  needs_xdotool
  start_xvfb
  OUT=$1
  mkdir -p "$OUT"
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
}

# fail MESSAGE: ends the test with MESSAGE and the game's log ($LOG) and those in EXTRA_LOGS.
fail() {
  echo "FAILED: $*" >&2
  local f
  for f in ${LOG:-} ${EXTRA_LOGS:-}; do [ ! -e "$f" ] || { echo "--- $f" >&2; cat "$f" >&2; }; done
  exit 1
}

# launch NAME RAILMAG_ARGS...: starts railmag ($railmag) on a fresh store in $OUT/NAME-data with
# its log in $OUT/NAME.log (LOG); GAME_PID is the game's. Returns at once.
launch() {
  local name=$1
  shift
  LOG="$OUT/$name.log" DATA="$OUT/$name-data"
  rm -rf "$DATA" "$LOG"
  "$railmag" --data-dir "$DATA" "$@" 2>"$LOG" &
  GAME_PID=$!
}

# open_game NAME RAILMAG_ARGS...: launch, then waits for the start panel and the game's window.
open_game() {
  launch "$@"
  wait_in_log "$LOG" "panel: StartPanel" 90 || fail "the start panel never showed"
  find_game_window || fail "no Railmag window on the display"
}

# stop_game: ends the game (as a closed window does) and waits for it.
stop_game() {
  kill "$GAME_PID" 2>/dev/null || true
  wait "$GAME_PID" 2>/dev/null || true
  GAME_PID=""
}

# find_game_window: sets WINDOW to the mapped Railmag window and WIDTH/HEIGHT to its size;
# false when none shows within 60 s.
find_game_window() {
  WINDOW=""
  _window_shown() {
    WINDOW=$(xdotool search --onlyvisible --name "Railmag" 2>/dev/null | head -n1 || true)
    [ -n "$WINDOW" ]
  }
  wait_until 60 _window_shown || return 1
  eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
}

# Points of the game's 540 x 960 layout, in the window's pixels.
px() { echo $(($1 * WIDTH / 540)); }
py() { echo $(($1 * HEIGHT / 960)); }

# press X Y: one click at the layout point (X, Y), the move and the click in one xdotool call so
# that the game reads them together.
press() { xdotool mousemove --window "$WINDOW" "$(px "$1")" "$(py "$2")" click 1; }

# press_to_start: the start area fills the screen; a press above its middle, clear of the top bar
# and of the upgrade buttons near the bottom, starts the level.
press_to_start() {
  xdotool mousemove --window "$WINDOW" $((WIDTH / 2)) $((HEIGHT * 2 / 5)) click 1
  wait_in_log "$LOG" "panel: GamePlayPanel" 30 || fail "the press did not start the level"
}

# finger_slide X0 Y0 X1 Y1 STEPS PAUSE: the finger goes down at window pixel (X0, Y0) and slides
# to (X1, Y1) in STEPS moves PAUSE seconds apart, staying down. One xdotool call, so that a busy
# machine, slow to start processes, cannot stretch the slide. The finger rests half a second
# after it comes down: the game settles a press and the moves that reach it in the same frame as
# a press where those moves end, and a loaded machine's frames are long. (No log line tells the
# frame that took the press, so this one wait is on time.)
finger_slide() {
  local x0=$1 y0=$2 x1=$3 y1=$4 steps=$5 pause=$6 i
  local moves=(mousemove --window "$WINDOW" "$x0" "$y0" mousedown 1 sleep 0.5)
  for i in $(seq "$steps"); do
    moves+=(sleep "$pause" mousemove --window "$WINDOW" $((x0 + (x1 - x0) * i / steps)) $((y0 + (y1 - y0) * i / steps)))
  done
  xdotool "${moves[@]}"
}

# drag_across FROM_X TO_X: one finger drag across the game window ($WINDOW) at a height of two
# fifths, in eight steps 30 ms apart, as a thumb slides.
drag_across() {
  local y=$((HEIGHT * 2 / 5))
  finger_slide "$1" $y "$2" $y 8 0.03
  xdotool mouseup 1
}

# hand_to_gun: the magnet pushed past its left limit until the gun takes over (again, should a
# slow frame eat a push); false when it never does.
hand_to_gun() {
  local cx=$((WIDTH / 2)) seen
  seen=$(count_in_log "$LOG" "control: gun")
  for _ in 1 2 3 4 5; do
    drag_across $((cx + 200)) $((cx - 250))
    wait_count "$LOG" "control: gun" $((seen + 1)) 3 && return 0
  done
  return 1
}

# play_level_one: plays Level 1 in the game window as a player would: a press starts it, the
# magnet slides over the ammo and past its left limit (the gun takes over), the character steers.
# Fails the test unless the level-completed panel shows.
play_level_one() {
  local cx=$((WIDTH / 2))
  press_to_start
  sleep 1
  drag_across $cx $((cx + 120))            # the magnet slides right over the ammo
  sleep 2
  hand_to_gun || fail "the magnet never handed over to the gun"
  sleep 2
  drag_across $cx $((cx - 80))             # the character steers
  wait_in_log "$LOG" "panel: LevelCompletedPanel" 120 || fail "the level did not complete"
}
