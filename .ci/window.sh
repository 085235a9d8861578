#!/usr/bin/env bash
# Plays the real program with the real mouse on $DISPLAY, and compares what its window shows with what the headless game
# shows after the same taps: the start of a new game, then the tengu duel from a save. Takes the program and a scratch
# folder.
set -euo pipefail
program=$1
scratch=$2
# The title's drifting petals make a difference of about 0.025, and another view of the same room one of 0.17.
tolerance=0.05
patience=60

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
  local deadline=$((SECONDS + patience))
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

# The screen of those named that the window is most like.
nearest() {
  import -silent -window "$window" "$scratch/window.png"
  for screen in "$@"; do
    echo "$(convert "$scratch/window.png" "$scratch/$screen.png" -alpha off -resize 25% -metric RMSE -compare \
      -format '%[distortion]' info:) $screen"
  done | sort -g | head -1 | cut -d ' ' -f 2
}

launch() {
  "$program" --data-dir "$1" --language en 2>"$scratch/errors" &
  game=$!
  trap 'kill -KILL $game 2>/dev/null || true; cat "$scratch/errors" >&2' EXIT
  window=$(timeout 60 xdotool search --sync --onlyvisible --name '^VeruvoVoza$') || fail "none opens"
}

quit() {
  kill -TERM $game
  wait $game || fail "SIGTERM ends the game with status $?"
  trap - EXIT
  [[ ! -s $scratch/errors ]] || fail "the game complains: $(cat "$scratch/errors")"
}

launch "$scratch/data"
await title
await question click_on title 320 1050
await tutorial click_on question 205 695
quit

# The duel, from a save where the racket has just been found. A serve that is missed sends the player back to the shrine
# gate, whatever the player clicked while it flew; nothing of those clicks may reach the gate.
sed -n "1,/take-racket/s|^include |include $PWD/tests/walkthroughs/|p" tests/walkthroughs/story.play >"$scratch/racket.play"
build/autoplay --data-dir "$scratch/duel" --shots "$scratch" "$scratch/racket.play"
cp -r "$scratch/duel" "$scratch/headless"
build/autoplay --data-dir "$scratch/headless" --shots "$scratch" - <<'SCRIPT'
include tests/walkthroughs/resume.play
face front
wait 2
shot grove
tap temple
settle
shot gate
tap center
wait 1
shot duel
back
tap left
settle
shot incense
back
tap right
settle
shot lantern
SCRIPT

duel_screens=(gate duel incense lantern)
launch "$scratch/duel"
await title
await grove click_on title 320 1050
await gate click_on grove 320 500
# The serve is missed 3.7 s after the duel opens, and the duel closes by itself a second later. Each visit clicks at a
# time after the opening: during the serve, once, held for a moment and held until the gate shows again; then just after
# the duel has closed, as a player does who was still aiming at it.
for visit in '2 click 1' '2 mousedown 1 sleep 0.5 mouseup 1' '2 mousedown 1 sleep 3 mouseup 1' '4.9 click 1'; do
  read -r at clicks <<<"$visit"
  [[ $(nearest "${duel_screens[@]}") == gate ]] || fail "does not show the gate before the duel"
  xdotool mousemove --window "$window" 320 780 click 1
  opened=$EPOCHREALTIME
  sleep 1.5
  [[ $(nearest "${duel_screens[@]}") == duel ]] || fail "does not open the duel"
  # No ">" in the print, where awk reads it as writing to a file.
  sleep "$(awk "BEGIN { late = $opened + $at - $EPOCHREALTIME; if (late < 0) late = 0; print late }")"
  # xdotool runs its commands one after another, so the pointer is moved off after the button is let go.
  xdotool mousemove --window "$window" 560 760 $clicks mousemove --window "$window" 320 300
  sleep 5
  shown=$(nearest "${duel_screens[@]}")
  [[ $shown == gate ]] || fail "shows the $shown, not the gate, after '$clicks' $at s into the duel"
  echo "After '$clicks' $at s into the duel, the window shows the gate."
done
quit
