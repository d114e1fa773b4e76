#!/bin/sh
# Screenshot of a level in a real window under Xvfb:
#   tools/screens/level-shot.sh BUILD LANG LEVEL WxH OUT.png [EXTRA SCRIPT LINES]
# The save starts at LEVEL in LANG; the script opens the level, waits for the
# grid, runs the extra lines (e.g. "swipe 0 2\nwait 1") and takes the picture.
# RESOURCES=DIR plays another catalogue (e.g. game/tests/fixture).
set -eu
build=$1 lang=$2 level=$3 size=$4 out=$5 extra=${6:-}
here=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/tools/save/pelorine-save" dump "$here/save/fuzz/corpus/new_record.dat" |
  sed -e "s/userLanguage \"[a-z]*\"/userLanguage \"$lang\"/" \
      -e "s/lastPlayedDate \"[^\"]*\"/lastPlayedDate \"2026-01-01\"/" \
      -e "s/user \([0-9]*\) [0-9]* [0-9]* [0-9]* [0-9]* \(.*\"$lang\"\)/user \1 200 $level 2 2 \2/" >"$work/record.txt"
"$build/tools/save/pelorine-save" build "$work/record.txt" "$work/Users_v1.dat"
start="tap startButton"
[ "$level" -le 1 ] && start="frames 1"
printf 'wait 0.5\n%s\nwait 6\n%b\nframes 2\nscreenshot %s\n' "$start" "$extra" "$out" >"$work/shot.script"
xvfb-run -a -s "-screen 0 1920x1920x24" "$build/app/pelorine" ${RESOURCES:+--resources "$RESOURCES"} --data-dir "$work" --seed 7 --lang "$lang" \
  --window "$size" --script "$work/shot.script" >/dev/null 2>"$work/log" || { cat "$work/log" >&2; exit 1; }
