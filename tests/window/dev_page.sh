#!/usr/bin/env bash
# The developer page in the window with real X input: xdotool opens the page from the start
# panel, opens the fire-rate upgrade, types a new level-1 fire rate with real key presses and
# saves with Enter, starts the level from the page, and catches ammo for the gun. The gun must
# then fire at the new interval: fire rate 0 is one shot a second (the shipped 12 is 0.32 s).
# Each press waits for the page's log line saying it was taken before the next goes.
# usage: dev_page.sh RAILMAG OUT_DIR
set -euo pipefail
railmag=$1
source "${BASH_SOURCE[0]%/*}/xvfb.sh"
window_test "$2"
open_game dev --dev-page --seconds 300

press 60 140    # the developer button under the settings
wait_in_log "$LOG" "developer page: open" 30 || fail "the developer button did not open the page"
press 150 108   # FireRate, the first of the list
wait_in_log "$LOG" "developer page: editing FireRate" 30 || fail "the FireRate button did not open its editor"
press 376 171   # its "Initial Value" row (fire rate at level 1, 12 as shipped)
wait_in_log "$LOG" "developer page: typing into Initial Value" 30 || fail "a press on the row did not focus it"
xdotool key --window "$WINDOW" --delay 80 BackSpace BackSpace
xdotool type --window "$WINDOW" --delay 80 "x0"  # the decimal row refuses the letter
xdotool key --window "$WINDOW" Return
wait_in_log "$LOG" "developer page: FireRate saved" 30 || fail "Enter did not save the upgrade"
press 110 408   # START
wait_in_log "$LOG" "panel: GamePlayPanel" 30 || fail "the page's start button did not start the level"
grep -q "analytics: level_started 1" "$LOG" || fail "no level-started event"

cx=$((WIDTH / 2))
sleep 1
drag_across $cx $((cx + 120))  # the magnet slides right over the ammo
sleep 2
hand_to_gun || fail "the magnet never handed over to the gun"
wait_in_log "$LOG" "gun: [0-9]* shots" 90 || fail "the gun never emptied its magazine"
stop_game
line=$(grep -m1 "gun: [0-9]* shots" "$LOG")
apart=$(echo "$line" | sed 's/.*shots, \([0-9.]*\) s apart.*/\1/')
echo "$line"
# One second a shot, and up to two frame steps more: a shot waits for the frame that passes the
# interval, its time is that frame's, and the engine caps a step at 1/3 s however slow the machine
# (a sanitizer build under load draws at a few frames a second). The shipped value would have
# been 0.32 s.
awk -v t="$apart" 'BEGIN { exit !(t >= 0.99 && t <= 1.67) }' || fail "the gun fired $apart s apart, not 1 s"
echo "the gun fires once a second after the edit"
