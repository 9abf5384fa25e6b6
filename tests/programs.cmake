# Tests that are scripts or whole programs, one block per area.

# Bounds on the scripted tests' time: they wait for what they need, each wait bounded by itself;
# these only stop a run that hangs. They are wide enough for a sanitizer build on a loaded
# two-core machine, several times slower than a quiet one.
set(window_script_timeout 300)

# --- window: railmag under Xvfb (label "window"); skipped with a message where Xvfb is missing ---
if(TARGET railmag_window)
  if(TARGET test_window)
    target_link_libraries(test_window PRIVATE railmag_window)
  endif()
  add_executable(png-stats ${CMAKE_CURRENT_SOURCE_DIR}/window/tools/png_stats.cpp)
  target_link_libraries(png-stats PRIVATE PkgConfig::STB railmag_warnings)
  set_target_properties(png-stats PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
  # window_script(NAME SCRIPT ARGS... [LABELS LABEL...]): the script SCRIPT of window/ run by bash
  # from the source tree, so that the game plays the shipped content; labelled "window" and
  # LABELS, skipped (exit 77) where a tool it needs is missing.
  function(window_script name script)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "LABELS")
    add_test(NAME ${name} COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/window/${script} ${arg_UNPARSED_ARGUMENTS}
             WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    set(labels window ${arg_LABELS})
    set_tests_properties(${name} PROPERTIES LABELS "${labels}" SKIP_RETURN_CODE 77 TIMEOUT ${window_script_timeout})
  endfunction()
  set(window_out ${CMAKE_CURRENT_BINARY_DIR}/window)
  window_script(window_screenshot screenshot_smoke.sh $<TARGET_FILE:railmag> $<TARGET_FILE:png-stats> ${window_out})
  window_script(window_profile_overlay profile_overlay.sh $<TARGET_FILE:railmag> $<TARGET_FILE:png-stats> ${window_out})
  # Plays edits of a copy of the shipped content; the copy lives in the build tree.
  window_script(window_hot_reload hot_reload.sh $<TARGET_FILE:railmag> $<TARGET_FILE:png-stats>
                ${PROJECT_SOURCE_DIR}/content ${window_out})
  window_script(window_start_press start_press.sh $<TARGET_FILE:railmag> $<TARGET_FILE:png-stats> ${window_out})
  window_script(window_play_level play_level.sh $<TARGET_FILE:railmag> ${window_out})
  window_script(window_pause_and_settings pause_and_settings.sh $<TARGET_FILE:railmag> ${window_out})
  window_script(window_dev_page dev_page.sh $<TARGET_FILE:railmag> ${window_out})
  window_script(window_runner_gate_crash runner_gate_crash.sh $<TARGET_FILE:railmag> ${window_out} LABELS modes)
  window_script(window_runner_merge_drag runner_merge_drag.sh $<TARGET_FILE:railmag> ${window_out} LABELS modes)
  window_script(window_arcade_idle_walk arcade_idle_walk.sh $<TARGET_FILE:railmag> ${window_out} LABELS modes)
  # Slow slides (5 px every 30 ms) hand over to the gun and back, at the game's own 60 fps and at
  # a forced 30 and 144 (the last in a smaller window, so that a software renderer keeps up).
  window_script(window_slow_slide_hands_over slow_slide.sh $<TARGET_FILE:railmag> ${window_out})
  foreach(fps IN ITEMS 30 144)
    window_script(window_slow_slide_hands_over_at_${fps}_fps slow_slide.sh $<TARGET_FILE:railmag> ${window_out} ${fps})
  endforeach()
  set_tests_properties(window_slow_slide_hands_over_at_144_fps PROPERTIES ENVIRONMENT "SLIDE_SIZE=270x480")
  window_script(window_paused_game_stops_drawing paused_still.sh $<TARGET_FILE:railmag> ${window_out})
  # The level editor: a gate dragged along the track with the mouse and saved.
  window_script(window_level_editor_drag level_editor_drag.sh $<TARGET_FILE:railmag> $<TARGET_FILE:railmag-headless>
                ${PROJECT_SOURCE_DIR}/content ${window_out})
  # With no display the window stops with exit 4 before the store is opened, so nothing is
  # written.
  add_test(NAME window_without_display_exits_4_writing_nothing
    COMMAND env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER bash -c
      "rm -rf \"$1\"; \"$0\" --data-dir \"$1\" --seconds 1; code=$?; [ $code -eq 4 ] && [ ! -e \"$1\" ]"
      $<TARGET_FILE:railmag> ${CMAKE_CURRENT_BINARY_DIR}/no_display_data)
  set_tests_properties(window_without_display_exits_4_writing_nothing PROPERTIES LABELS window
    ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
endif()
# --- end window ---

# --- content: the shipped content folder validates; bad content is refused with exit code 3 ---
if(TARGET railmag-headless)
  add_test(NAME content_validates
    COMMAND railmag-headless --validate content
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
  set_tests_properties(content_validates PROPERTIES LABELS content)
  # The validator reports the bad scene and fails: exit 1 (not a crash), the fault with its file
  # and JSON pointer on stderr, the count on stdout.
  add_test(NAME content_validate_reports_errors
    COMMAND bash -c "err=$(\"$0\" --validate \"$1\" 2>&1 >/dev/null); code=$?; echo \"$err\"; \
[ $code -eq 1 ] || { echo \"exit $code, expected 1\"; exit 1; }; \
echo \"$err\" | grep -qF 'bad_content/scenes/broken.json: /objects/0/components/0/fieldOfView: expected a number, got \"wide\"'"
      $<TARGET_FILE:railmag-headless> ${CMAKE_CURRENT_SOURCE_DIR}/platform/content/bad_content)
  set_tests_properties(content_validate_reports_errors PROPERTIES LABELS content)
  # ...and the game refuses to play it: exit 3 with the message, the store untouched.
  add_test(NAME content_bad_scene_exits_3
    COMMAND bash -c "out=$(\"$0\" --content \"$1\" --data-dir \"$2\" --seconds 1 2>&1); code=$?; echo \"$out\"; \
[ $code -eq 3 ] && echo \"$out\" | grep -q 'scenes/broken.json: /objects/0/components/0/fieldOfView: expected a number, got \"wide\"' \
&& [ ! -e \"$2/prefs.json\" ]"
      $<TARGET_FILE:railmag-headless> ${CMAKE_CURRENT_SOURCE_DIR}/platform/content/bad_content
      ${CMAKE_CURRENT_BINARY_DIR}/content_bad_scene_data)
  set_tests_properties(content_bad_scene_exits_3 PROPERTIES LABELS content)
  # Paths that are no content folder end at once with the reason, never walk the file system.
  add_test(NAME content_paths_outside_a_content_folder_are_refused
    COMMAND bash -c "h=\"$0\"; d=\"$1\"; \
out=$(\"$h\" --validate /etc/passwd 2>&1); [ $? -eq 1 ] && echo \"$out\" | grep -q 'not inside a content folder' || { echo \"$out\"; exit 1; }; \
out=$(\"$h\" --validate / 2>&1); [ $? -eq 1 ] && echo \"$out\" | grep -q 'not a content folder' || { echo \"$out\"; exit 1; }; \
for c in /nonexistent /etc/passwd /tmp; do out=$(\"$h\" --content $c --seconds 1 --data-dir \"$d\" 2>&1); \
  [ $? -eq 3 ] && echo \"$out\" | grep -q \"content in $c was refused\" || { echo \"$out\"; exit 1; }; done; \
out=$(\"$h\" --seconds 0x10 --data-dir \"$d\" 2>&1); [ $? -eq 2 ] || { echo \"$out\"; exit 1; }; [ ! -e \"$d/prefs.json\" ]"
      $<TARGET_FILE:railmag-headless> ${CMAKE_CURRENT_BINARY_DIR}/content_paths_data)
  set_tests_properties(content_paths_outside_a_content_folder_are_refused PROPERTIES LABELS content TIMEOUT 30)
  # Both programs find the content next to themselves from any folder, and say where they
  # looked when there is none.
  if(TARGET railmag)
    add_test(NAME content_found_from_any_folder
      COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/app/content_location.sh $<TARGET_FILE:railmag>
              $<TARGET_FILE:railmag-headless> ${CMAKE_CURRENT_BINARY_DIR}/content_location)
    set_tests_properties(content_found_from_any_folder PROPERTIES LABELS content TIMEOUT 300)
  endif()
  # Pipes, devices, deep JSON and flags without their mode: each case's exit code and message.
  add_test(NAME content_bad_input_is_refused
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/app/bad_input.sh $<TARGET_FILE:railmag-headless>
            ${CMAKE_CURRENT_BINARY_DIR}/bad_input
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
  set_tests_properties(content_bad_input_is_refused PROPERTIES LABELS content TIMEOUT 300)
  # Levels as copies of templates: the built-scene dump, and the script that writes copies.
  add_test(NAME content_level_copies
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/app/level_copies.sh $<TARGET_FILE:railmag-headless>
            ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_BINARY_DIR}/level_copies)
  set_tests_properties(content_level_copies PROPERTIES LABELS content SKIP_RETURN_CODE 77 TIMEOUT 60)
  # Every shipped scene of every build goes through the level editor and back unchanged.
  add_test(NAME content_resave_is_byte_identical
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/app/resave.sh $<TARGET_FILE:railmag-headless>
            ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_BINARY_DIR}/resave)
  set_tests_properties(content_resave_is_byte_identical PROPERTIES LABELS content TIMEOUT 60)
endif()
# --- end content ---

# --- session: recordings made and replayed by railmag-headless, and the faults it refuses; a level
# recorded in the window under Xvfb and replayed headless (label "window") ---
if(TARGET railmag-headless)
  add_test(NAME session_record_replay
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/app/session/replay_program.sh $<TARGET_FILE:railmag-headless>
            ${CMAKE_CURRENT_BINARY_DIR}/session
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
  set_tests_properties(session_record_replay PROPERTIES LABELS session TIMEOUT 600)
  add_test(NAME session_made_data_dirs_are_removed
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/app/session/made_data_dirs.sh $<TARGET_FILE:railmag-headless>
            ${CMAKE_CURRENT_BINARY_DIR}/made_data_dirs
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
  set_tests_properties(session_made_data_dirs_are_removed PROPERTIES LABELS session TIMEOUT 600)
endif()
if(TARGET railmag_window AND TARGET railmag-headless)
  window_script(window_record_replay record_replay.sh $<TARGET_FILE:railmag> $<TARGET_FILE:railmag-headless>
                ${window_out})
  window_script(window_replay_viewer replay_viewer.sh $<TARGET_FILE:railmag> $<TARGET_FILE:railmag-headless>
                ${window_out})
endif()
# --- end session ---

# --- bot: the bot plays levels 1 to 5 headless from a fresh store (label "bot") ---
# Every level line must say completed, with money earned and bullets that hit above zero, and
# the character on screen in at least 95 % of the magnet-control frames.
if(TARGET railmag-headless)
  add_test(NAME bot_plays_levels_1_to_5
    COMMAND bash -c "out=$(\"$0\" --bot --levels 1-5 2>/dev/null); code=$?; echo \"$out\"; [ $code -eq 0 ] || exit 1; \
echo \"$out\" | awk 'BEGIN { n = 0; bad = 0 } \
/^Level [0-9]+: / { n++; \
  if ($0 !~ /^Level [0-9]+: completed in [0-9.]+ s, money [+-][0-9.]+ \\(total [0-9.e+]+\\), xp [0-9.e+]+, bullets fired [0-9]+ hit [0-9]+, upgrades [0-9]+, runner in view [0-9]+%$/) { print \"bad line: \" $0; bad = 1; next } \
  m = $0; sub(/.*money \\+/, \"\", m); sub(/ .*/, \"\", m); \
  h = $0; sub(/.* hit /, \"\", h); sub(/,.*/, \"\", h); \
  if (m + 0 <= 0 || h + 0 <= 0) { print \"no money or no hits: \" $0; bad = 1 } \
  v = $0; sub(/.*runner in view /, \"\", v); sub(/%.*/, \"\", v); \
  if (v + 0 < 95) { print \"the runner out of view: \" $0; bad = 1 } } \
END { if (n != 5) { print \"expected 5 level lines, got \" n; bad = 1 } exit bad }'"
      $<TARGET_FILE:railmag-headless>
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
  set_tests_properties(bot_plays_levels_1_to_5 PROPERTIES LABELS bot TIMEOUT 120)
endif()
# --- end bot ---

# --- balance: simulated players, the CSV they write, and --set refusals (label "bot") ---
if(TARGET railmag-headless)
  add_test(NAME balance_run_is_reproducible
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/app/balance/balance_run.sh $<TARGET_FILE:railmag-headless>
            ${CMAKE_CURRENT_BINARY_DIR}/balance_run ${PROJECT_SOURCE_DIR}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
  set_tests_properties(balance_run_is_reproducible PROPERTIES LABELS bot TIMEOUT 120)
  add_test(NAME balance_shards_merge_into_the_whole_run
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/app/balance/balance_shards.sh $<TARGET_FILE:railmag-headless>
            ${CMAKE_CURRENT_BINARY_DIR}/balance_shards)
  set_tests_properties(balance_shards_merge_into_the_whole_run PROPERTIES LABELS bot TIMEOUT 120)
  add_test(NAME headless_profile_writes_a_row_a_frame
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/app/common/profile_csv.sh $<TARGET_FILE:railmag-headless>
            ${CMAKE_CURRENT_BINARY_DIR}/profile_csv)
  set_tests_properties(headless_profile_writes_a_row_a_frame PROPERTIES TIMEOUT 60)
endif()
# --- end balance ---

# --- store: a bot run killed at random moments never loses or damages progress (label "store") ---
# Not under the sanitizers: the kills must land in the game's own timing, not a slowed-down one.
if(TARGET railmag-headless AND NOT RAILMAG_SANITIZE)
  add_test(NAME store_survives_kills_during_play
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/app/kill_during_play.sh $<TARGET_FILE:railmag-headless>
            ${CMAKE_CURRENT_BINARY_DIR}/kill_during_play 200
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
  set_tests_properties(store_survives_kills_during_play PROPERTIES LABELS store TIMEOUT 300)
endif()
if(TARGET railmag-headless)
  # Pipes in place of the store and the remote config: the run starts at once, plays in memory
  # with one line about the store, and leaves the pipes as they were. Nothing it played was kept,
  # so it ends as a run whose saves failed does: exit 6.
  add_test(NAME store_pipe_never_blocks_start_up
    COMMAND bash -c "d=\"$1\"; rm -rf \"$d\"; mkdir -p \"$d\" && mkfifo \"$d/prefs.json\" \"$d/remote_config.json\" || exit 1; \
out=$(timeout 60 \"$0\" --seconds 2 --data-dir \"$d\" 2>&1); code=$?; [ $code -eq 6 ] || { echo \"exit $code\"; echo \"$out\"; exit 1; }; \
[ $(echo \"$out\" | grep -c 'preference store .* cannot be read (not a regular file)') -eq 1 ] || { echo \"$out\"; exit 1; }; \
echo \"$out\" | grep -q 'progress could not be saved' || { echo \"$out\"; exit 1; }; \
[ -p \"$d/prefs.json\" ] && [ -p \"$d/remote_config.json\" ] && [ $(ls \"$d\" | grep -c prefs) -eq 1 ]"
      $<TARGET_FILE:railmag-headless> ${CMAKE_CURRENT_BINARY_DIR}/store_pipe_data
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
  set_tests_properties(store_pipe_never_blocks_start_up PROPERTIES LABELS store TIMEOUT 90)
  # The bot too plays its level in memory over a store it cannot read, and its exit says the
  # level it printed was never stored.
  add_test(NAME store_unreadable_fails_a_bot_run
    COMMAND bash -c "d=\"$1\"; rm -rf \"$d\"; mkdir -p \"$d\" && mkfifo \"$d/prefs.json\" || exit 1; \
out=$(timeout 60 \"$0\" --bot --levels 1-1 --data-dir \"$d\" 2>/dev/null); code=$?; echo \"$out\"; \
[ $code -eq 6 ] || { echo \"exit $code, expected 6\"; exit 1; }; echo \"$out\" | grep -q '^Level 1: completed'"
      $<TARGET_FILE:railmag-headless> ${CMAKE_CURRENT_BINARY_DIR}/store_unreadable_bot_data
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
  set_tests_properties(store_unreadable_fails_a_bot_run PROPERTIES LABELS store TIMEOUT 90)
  # Levels at the ends of the int range, as a damaged or hand-edited store may hold them: the game
  # plays on (under the sanitizers too, where an overflow would stop it).
  add_test(NAME store_levels_at_the_int_limits_play
    COMMAND bash -c "d=\"$1\"; rm -rf \"$d\"; mkdir -p \"$d\"; printf '%s\\n' \
'{\"format\": \"railmag-store\", \"version\": 1, \"values\": {\"Version\": {\"float\": 1},' \
' \"Level\": {\"int\": 2147483647}, \"FireRateLevel\": {\"int\": 2147483647},' \
' \"RangeLevel\": {\"int\": -2147483648}, \"CapacityLevel\": {\"int\": 2147483647}}}' > \"$d/prefs.json\"; \
\"$0\" --seconds 6 --data-dir \"$d\""
      $<TARGET_FILE:railmag-headless> ${CMAKE_CURRENT_BINARY_DIR}/store_limits_data
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
  set_tests_properties(store_levels_at_the_int_limits_play PROPERTIES LABELS store TIMEOUT 120)
endif()
# --- end store ---

# --- modes: each mode's content folder validates and the bot completes its three levels ---
if(TARGET railmag-headless)
  foreach(mode runner_gate runner_merge merge_gate merge_clicker)
    add_test(NAME mode_${mode}_validates
      COMMAND railmag-headless --validate content/modes/${mode}
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    set_tests_properties(mode_${mode}_validates PROPERTIES LABELS "content;modes")
    add_test(NAME mode_${mode}_bot_plays_levels_1_to_3
      COMMAND bash -c "out=$(\"$0\" --build $1 --bot --levels 1-3 2>/dev/null); code=$?; echo \"$out\"; [ $code -eq 0 ] || exit 1; \
[ $(echo \"$out\" | grep -cE '^Level [1-3]: completed in [0-9.]+ s, money [+-][0-9.]+ \\(total [0-9.e+]+\\), xp [0-9.e+]+, bullets fired [1-9][0-9]* hit [1-9][0-9]*, upgrades [0-9]+$') -eq 3 ]"
        $<TARGET_FILE:railmag-headless> ${mode}
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    set_tests_properties(mode_${mode}_bot_plays_levels_1_to_3 PROPERTIES LABELS "bot;modes" TIMEOUT 120)
  endforeach()
  # The arcade-idle mode fires nothing: its level lines show no shots.
  add_test(NAME mode_arcade_idle_validates
    COMMAND railmag-headless --validate content/modes/arcade_idle
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
  set_tests_properties(mode_arcade_idle_validates PROPERTIES LABELS "content;modes")
  add_test(NAME mode_arcade_idle_bot_plays_levels_1_to_3
    COMMAND bash -c "out=$(\"$0\" --build arcade_idle --bot --levels 1-3 2>/dev/null); code=$?; echo \"$out\"; [ $code -eq 0 ] || exit 1; \
[ $(echo \"$out\" | grep -cE '^Level [1-3]: completed in [0-9.]+ s, ') -eq 3 ]"
      $<TARGET_FILE:railmag-headless>
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
  set_tests_properties(mode_arcade_idle_bot_plays_levels_1_to_3 PROPERTIES LABELS "bot;modes" TIMEOUT 120)
endif()
# --- end modes ---

# --- source: the layers' include rules over src/ (label "source") ---
# The engine includes and declares nothing of the game's; the game never includes app/; the main
# game includes no mode, and a mode no other mode but the shared ones.
add_test(NAME source_include_rules
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/source/include_rules.sh ${PROJECT_SOURCE_DIR}/src)
set_tests_properties(source_include_rules PROPERTIES LABELS source)
# ...and the check finds each kind of break in a small tree that has one of each, while a name
# the engine defines itself (Button) may be declared by it.
add_test(NAME source_include_rules_find_breaks
  COMMAND bash -c "out=$(bash \"$0\" \"$1\"); code=$?; echo \"$out\"; [ $code -eq 1 ] \
&& [ $(echo \"$out\" | grep -c ': the engine\\|: game code') -eq 3 ] \
&& echo \"$out\" | grep -qF 'platform/render/drawer.h:4:#include \"player/gun_controller.h\": the engine includes a header from outside platform/' \
&& echo \"$out\" | grep -qF 'platform/render/drawer.h:7: the engine declares the game'\"'\"'s type GunController' \
&& echo \"$out\" | grep -qF 'flow/level.cpp:2:#include \"app/window/window.h\": game code includes the front ends (app/)'"
    ${CMAKE_CURRENT_SOURCE_DIR}/source/include_rules.sh ${CMAKE_CURRENT_SOURCE_DIR}/source/bad_tree)
set_tests_properties(source_include_rules_find_breaks PROPERTIES LABELS source)
# ...and the modes' rules in the same tree: the main game including a mode is a break, and so is
# a mode including another mode, while a mode including itself or the shared modes/merge and
# modes/runner is not.
add_test(NAME source_include_rules_find_mode_breaks
  COMMAND bash -c "out=$(bash \"$0\" \"$1\"); code=$?; echo \"$out\"; [ $code -eq 1 ] \
&& [ $(echo \"$out\" | grep -c ': the main game\\|: the mode ') -eq 2 ] \
&& echo \"$out\" | grep -qF 'flow/mode_pick.cpp:2:#include \"modes/runner_gate/gate_controller.h\": the main game includes a mode (modes/)' \
&& echo \"$out\" | grep -qF 'modes/runner_gate/gate_controller.h:5:#include \"modes/merge_gate/gate_runner.h\": the mode runner_gate includes another mode'\"'\"'s folder (modes/merge_gate)'"
    ${CMAKE_CURRENT_SOURCE_DIR}/source/include_rules.sh ${CMAKE_CURRENT_SOURCE_DIR}/source/bad_tree)
set_tests_properties(source_include_rules_find_mode_breaks PROPERTIES LABELS source)
# Test programs find the source tree through support/source_dir.h, so that they also run by hand:
# none reads the variable itself.
add_test(NAME source_tests_find_the_tree_through_source_dir
  COMMAND bash -c "hits=$(grep -rn --include=*.cpp --include=*.h 'getenv(\"RAILMAG_SOURCE_DIR\")' \"$0\" | grep -v '/support/source_dir.h:'); \
[ -z \"$hits\" ] || { echo \"$hits\"; echo 'use rm::test::SourceDir() (support/source_dir.h)'; exit 1; }"
    ${CMAKE_CURRENT_SOURCE_DIR})
set_tests_properties(source_tests_find_the_tree_through_source_dir PROPERTIES LABELS source)
# --- end source ---

# --- float text: the stand-in for floating-point to_chars that the web build runs, tested here ---
add_executable(test_float_text_portable ${CMAKE_CURRENT_SOURCE_DIR}/platform/core/float_text_test.cpp
               ${PROJECT_SOURCE_DIR}/src/platform/core/float_text.cpp)
target_compile_definitions(test_float_text_portable PRIVATE RAILMAG_PORTABLE_FLOAT_TEXT)
target_include_directories(test_float_text_portable PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(test_float_text_portable PRIVATE GTest::gtest_main railmag_warnings)
set_target_properties(test_float_text_portable PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
gtest_discover_tests(test_float_text_portable TEST_PREFIX "portable." DISCOVERY_MODE PRE_TEST)
# --- end float text ---
