#!/usr/bin/env bash
# Plays the start of the real program with the real mouse on $DISPLAY, and compares what its window shows with what the
# headless game shows after the same taps. Takes the program and a scratch folder.
set -euo pipefail
program=$1
scratch=$2
# The title's drifting petals make a difference of about 0.025, and another view of the same room one of 0.17.
tolerance=0.05
deadline=180

fail() {
  echo "window: $*" >&2
  exit 1
}

shows() {
  import -silent -window "$window" "$scratch/window.png"
  difference=$(convert "$scratch/window.png" "$scratch/$1.png" -alpha off -resize 25% -metric RMSE -compare \
    -format '%[distortion]' info:)
  awk "BEGIN { exit !($difference < $tolerance) }"
}

# Waits for the named screen, running the rest of the arguments as a command meanwhile.
await() {
  until shows "$1"; do
    ((SECONDS < deadline)) || fail "the $1 does not show (difference $difference)"
    "${@:2}"
    sleep 1
  done
  echo "The window shows the $1 (difference $difference)."
}

# Clicks at a point if the named screen shows. It is repeated, because a screen takes no clicks while it fades in.
click_on() {
  if shows "$1"; then xdotool mousemove --window "$window" "$2" "$3" click 1; fi
}

build/autoplay --shots "$scratch" - <<'SCRIPT'
expect scene title
expect shown /start
shot title
tap /fade
expect shown /Yes
wait 5
shot question
tap /Yes
wait 5
shot tutorial
SCRIPT

"$program" --data-dir "$scratch/data" --language en 2>"$scratch/errors" &
game=$!
trap 'kill -KILL $game 2>/dev/null || true; cat "$scratch/errors" >&2' EXIT
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^VeruvoVoza$') || fail "none opens"

await title
await question click_on title 320 1050
await tutorial click_on question 205 695

kill -TERM $game
wait $game || fail "SIGTERM ends the game with status $?"
trap - EXIT
[[ ! -s $scratch/errors ]] || fail "the game complains: $(cat "$scratch/errors")"
