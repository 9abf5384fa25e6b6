#!/usr/bin/env bash
# The layers' include rules, read from the #include lines and declarations of SRC_DIR:
#   - nothing under platform/ (the engine) includes a header outside platform/, nor declares a
#     type that a game folder defines (a forward declaration would reach the game around the
#     first rule);
#   - the game's folders (every folder beside platform/ and app/) never include app/.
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

if [ "$broken" -ne 0 ]; then
  echo "include_rules: the layers' include rules are broken (see above)"
  exit 1
fi
echo "include_rules: $(sources platform | wc -l) engine files and $(sources "${game_dirs[@]}" | wc -l) game files keep the rules"
