# Sourced by the window test scripts: start_xvfb starts a private X server and exports DISPLAY;
# it is stopped when the script exits. Exits 77 (CTest's skip code) when Xvfb is missing.
# Every wait here is for a condition (a log line, a window), bounded by wall-clock seconds that
# are generous for a loaded two-core machine running a sanitizer build.

skip() {
  echo "SKIPPED: $*"
  exit 77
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

start_xvfb() {
  command -v Xvfb >/dev/null 2>&1 || skip "Xvfb is not installed (apt-get install xvfb xauth libgl1-mesa-dri)"
  XVFB_FILE=$(mktemp)
  # -displayfd: the server picks a free display number and writes it once it accepts clients, so
  # tests running at once never share a display.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$XVFB_FILE" 2>"$XVFB_FILE.log" &
  XVFB_PID=$!
  # Helpers started on the display (a window manager) are in EXTRA_PIDS and go first.
  # Each step may fail (set -e holds inside the trap too), so none may stop the others.
  trap 'for p in ${EXTRA_PIDS:-}; do kill "$p" 2>/dev/null || true; done; kill "$XVFB_PID" 2>/dev/null || true; wait "$XVFB_PID" 2>/dev/null || true; rm -f "$XVFB_FILE" "$XVFB_FILE.log"' EXIT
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

# drag_across FROM_X TO_X: one finger drag across the game window ($WINDOW) at a height of two
# fifths, in eight steps 30 ms apart, as a thumb slides.
drag_across() {
  local y=$((HEIGHT * 2 / 5))
  xdotool mousemove --window "$WINDOW" "$1" $y mousedown 1
  for x in $(seq "$1" $(( ($2 - $1) / 8 )) "$2"); do xdotool mousemove --window "$WINDOW" "$x" $y; sleep 0.03; done
  xdotool mouseup 1
}

# hand_to_gun LOG: the magnet pushed past its left limit until the gun takes over (again, should
# a slow frame eat a push); false when it never does.
hand_to_gun() {
  local cx=$((WIDTH / 2)) seen
  seen=$(count_in_log "$1" "control: gun")
  for _ in 1 2 3 4 5; do
    drag_across $((cx + 200)) $((cx - 250))
    wait_count "$1" "control: gun" $((seen + 1)) 3 && return 0
  done
  return 1
}

# play_level_one LOG: plays Level 1 in the game window ($WINDOW, from find_game_window) as a
# player would: a press starts it, the magnet slides over the ammo and past its left limit (the
# gun takes over), the character steers. Returns 0 on the level-completed panel, 1 when the press
# did not start the level (within 30 s), 2 when the level did not complete (within 120 s), 3 when
# the gun never took over.
play_level_one() {
  local log=$1 cx=$((WIDTH / 2))
  xdotool mousemove --window "$WINDOW" $cx $((HEIGHT * 2 / 5)) click 1
  wait_in_log "$log" "panel: GamePlayPanel" 30 || return 1
  sleep 1
  drag_across $cx $((cx + 120))            # the magnet slides right over the ammo
  sleep 2
  hand_to_gun "$log" || return 3           # and past its left limit: the gun takes over
  sleep 2
  drag_across $cx $((cx - 80))             # the character steers
  wait_in_log "$log" "panel: LevelCompletedPanel" 120 || return 2
}
