#!/usr/bin/env bash
# Draws a contact sheet of every level of the level list (or of the levels named): the
# lobby at its start, then the key moments of its shipped replay (the first hit, the key
# taken, the door opened, the end screen), each a screenshot the game takes of itself,
# one labelled row per level, into build/contact-sheet/levels.png.
#   scripts/make-contact-sheet.sh [LEVEL...]
# The frames of the moments come from `play_level --moments`, which plays each replay
# headless. Needs ImageMagick's montage (scripts/install-deps.sh dev); without a display
# it runs itself under xvfb-run.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x2800x24" "$0" "$@"
fi
command -v montage >/dev/null || { echo "make-contact-sheet: needs ImageMagick's montage (scripts/install-deps.sh dev)" >&2; exit 1; }

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake --preset release "${launcher[@]}" >/dev/null
cmake --build --preset release -j 5 --target hiltfall play_level >/dev/null

levels=("$@")
if [ ${#levels[@]} -eq 0 ]; then
  count=$(python3 -c 'import json, sys; print(len(json.load(open(sys.argv[1]))["fields"]["levels"]))' \
    content/configs/LevelConfigs.json)
  mapfile -t levels < <(seq 1 "$count")
fi

out=build/contact-sheet
rm -rf "$out"
mkdir -p "$out/shots" "$out/rows"
font=content/fonts/DejaVuSans-Bold.ttf
tile=281x609  # a quarter of the game's 1125 x 2436 screen

# Frames after a moment's frame at which it is worth seeing: the blood of a hit, the key
# gone from its place, the door open with its confetti, the end screen (the win screen
# with its tallies, or the booster offer or rating dialog before it) settled.
declare -A after=([first_hit]=8 [key]=6 [door]=45 [end]=120)
moments=(first_hit key door end)

# One line per screenshot to take: file, level, frames, whether the replay plays.
jobs="$out/jobs.txt"
: > "$jobs"
declare -A frameOf
for level in "${levels[@]}"; do
  nn=$(printf %02d "$level")
  echo "$out/shots/${nn}-0-start.png $level 30 no" >> "$jobs"
  line=$(build/release/tests/play_level --moments "$level" 2>> "$out/play_level.log" | grep "^level $level:" || true)
  [ -n "$line" ] || { echo "make-contact-sheet: play_level reported nothing for level $level" >&2; exit 1; }
  case "$line" in *"does not win"*) echo "make-contact-sheet: $line" >&2 ;; esac
  i=1
  for moment in "${moments[@]}"; do
    frame=$(sed -n "s/.* $moment=\(-\{0,1\}[0-9]*\).*/\1/p" <<< "$line")
    frameOf[$level-$moment]=$frame
    [ "$frame" -ge 0 ] && echo "$out/shots/${nn}-$i-$moment.png $level $((frame + 1 + ${after[$moment]})) yes" >> "$jobs"
    i=$((i + 1))
  done
done

shoot() {
  local file=$1 level=$2 frames=$3 replay=$4 data
  data=$(mktemp -d)
  local input=()
  [ "$replay" = yes ] && input=(--input "content/replays/level$(printf %02d "$level").txt")
  if ! build/release/app/hiltfall --level "$level" --seed 1 --data-dir "$data" "${input[@]}" \
      --screenshot "$file" --frames "$frames" > /dev/null 2> "$file.log"; then
    echo "make-contact-sheet: the screenshot $file failed:" >&2
    cat "$file.log" >&2
  else
    rm "$file.log"
  fi
  rm -rf "$data"
}
export -f shoot
xargs -P 3 -L 1 bash -c 'shoot "$@"' _ < "$jobs"

for level in "${levels[@]}"; do
  nn=$(printf %02d "$level")
  args=(-label "start" "$out/shots/${nn}-0-start.png")
  i=1
  for moment in "${moments[@]}"; do
    frame=${frameOf[$level-$moment]}
    name=${moment/_/ }
    [ "$moment" = end ] && name="end screen"
    shot="$out/shots/${nn}-$i-$moment.png"
    if [ "$frame" -ge 0 ] && [ -f "$shot" ]; then
      args+=(-label "$name, frame $frame" "$shot")
    else
      args+=(-label "no $name" -size "$tile" "xc:#30343b")
    fi
    i=$((i + 1))
  done
  montage -font "$font" -pointsize 20 -background '#15171b' -fill white -title "Level $level" \
    -geometry "$tile+6+6" -tile 5x1 "${args[@]}" "$out/rows/$nn.png"
done

montage -background '#15171b' -geometry +0+4 -tile 1x "$out"/rows/*.png "$out/levels.png"
echo "make-contact-sheet: $out/levels.png"
