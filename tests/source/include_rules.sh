#!/usr/bin/env bash
# The layers' include rules, read from the #include lines and declarations of SRC_DIR:
#   - nothing under platform/ (the engine) includes a header outside platform/, nor declares a
#     type that a game folder defines (a forward declaration would reach the game around the
#     first rule);
#   - the game's folders (every folder beside platform/ and app/) never include app/;
#   - the main game (every game folder but modes/) never includes modes/;
#   - a mode (a folder under modes/) includes no other mode's folder, save the two that every
#     mode shares, modes/merge and modes/runner.
# Prints one line per break ("FILE:LINE: what") and exits 1 when there is any.
# usage: include_rules.sh SRC_DIR
set -euo pipefail
src=${1:?usage: include_rules.sh SRC_DIR}
cd "$src"
[ -d platform ] || { echo "include_rules: $src has no platform/ folder" >&2; exit 2; }

game_dirs=()
for d in */; do
  d=${d%/}
  [ "$d" = platform ] || [ "$d" = app ] || game_dirs+=("$d")
done

sources() { find "$@" -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' \) 2>/dev/null | sort; }
broken=0
report() { echo "$1"; broken=1; }

# 1. The engine includes only the engine (and system or library headers in <...>).
while IFS= read -r hit; do
  report "$hit: the engine includes a header from outside platform/"
done < <(sources platform | xargs -r grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' \
           | grep -vE '#[[:space:]]*include[[:space:]]*"platform/' || true)

# 2. The engine declares no game type. Type names the game defines, less those the engine
#    defines too (a name both use is the engine's own where the engine declares it).
defined() {
  sources "$@" | xargs -r grep -hoE '^[[:space:]]*(class|struct)[[:space:]]+[A-Za-z_][A-Za-z0-9_]*[[:space:]]*(final[[:space:]]*)?[:{]' \
    | sed -E 's/^[[:space:]]*(class|struct)[[:space:]]+([A-Za-z0-9_]+).*/\2/' | sort -u
}
if [ ${#game_dirs[@]} -gt 0 ]; then
  game_types=$(comm -23 <(defined "${game_dirs[@]}") <(defined platform))
  if [ -n "$game_types" ]; then
    while IFS= read -r hit; do
      name=$(echo "$hit" | sed -E 's/^[^:]*:[0-9]+:[[:space:]]*(class|struct)[[:space:]]+([A-Za-z0-9_]+).*/\2/')
      if grep -qxF "$name" <<<"$game_types"; then
        report "${hit%%:*}:$(echo "$hit" | cut -d: -f2): the engine declares the game's type $name"
      fi
    done < <(sources platform | xargs -r grep -nE '^[[:space:]]*(class|struct)[[:space:]]+[A-Za-z_][A-Za-z0-9_]*[[:space:]]*;' || true)
  fi
fi

# 3. The game never includes the front ends.
if [ ${#game_dirs[@]} -gt 0 ]; then
  while IFS= read -r hit; do
    report "$hit: game code includes the front ends (app/)"
  done < <(sources "${game_dirs[@]}" | xargs -r grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"app/' || true)
fi

# 4. The main game never includes a mode.
main_dirs=()
for d in "${game_dirs[@]}"; do [ "$d" = modes ] || main_dirs+=("$d"); done
if [ ${#main_dirs[@]} -gt 0 ]; then
  while IFS= read -r hit; do
    report "$hit: the main game includes a mode (modes/)"
  done < <(sources "${main_dirs[@]}" | xargs -r grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"modes/' || true)
fi

# 5. A mode includes only itself and the shared folders.
shared_modes="merge runner"
if [ -d modes ]; then
  for m in modes/*/; do
    m=${m#modes/}; m=${m%/}
    while IFS= read -r hit; do
      other=$(echo "$hit" | sed -E 's/.*#[[:space:]]*include[[:space:]]*"modes\/([^/"]+).*/\1/')
      [ "$other" = "$m" ] && continue
      case " $shared_modes " in *" $other "*) continue ;; esac
      report "$hit: the mode $m includes another mode's folder (modes/$other)"
    done < <(sources "modes/$m" | xargs -r grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"modes/' || true)
  done
fi

if [ "$broken" -ne 0 ]; then
  echo "include_rules: the layers' include rules are broken (see above)"
  exit 1
fi
echo "include_rules: $(sources platform | wc -l) engine files and $(sources "${game_dirs[@]}" | wc -l) game files keep the rules"
