#!/usr/bin/env bash
# Plays the real program in a real window, on a virtual screen, with real clicks. Usage: window_test.sh PROGRAM
set -euo pipefail
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; cat "$work/log"; rm -rf "$work"' EXIT

# repeat_until CHECK ACTION...: a slow machine draws few frames, so a move is repeated until it shows.
repeat_until() {
  local check=$1 deadline=$((SECONDS + 90))
  shift
  until $check; do
    ((SECONDS < deadline)) || { echo "never happened: $check" && exit 1; }
    "$@"
  done
}

screen_is_up() { [[ -s $work/display ]]; }
Xvfb -displayfd 3 -screen 0 1280x1100x24 -fbdir "$work" 3>"$work/display" 2>/dev/null &
repeat_until screen_is_up sleep 0.1
DISPLAY=:$(<"$work/display")
export DISPLAY SDL_VIDEODRIVER=x11

# The player's first choice of language has a translation: the window's title is in it.
env -u LC_ALL -u LC_MESSAGES LANG=en_US.UTF-8 LANGUAGE=ja:en "$1" --data-dir "$work" 2>"$work/log" &
game=$!
level_started() { grep -q 'level_started 1' "$work/log"; }
repeat_until level_started sleep 0.2
eval "$(xdotool getwindowgeometry --shell "$(xdotool search --pid $game)")" # WINDOW, X and Y
title=$(xdotool getwindowname "$WINDOW")
[[ $title == ケーブルパズル ]] || { echo "the window's title is $title" && exit 1; }

point() { xdotool mousemove --window "$WINDOW" "$1" "$2"; }
click() { point "$1" "$2" && xdotool click 1 sleep 0.7; }

# The screen's memory is a file that ends with its pixels, four bytes each.
pixel() {
  local file=$work/Xvfb_screen0
  od -An -tx4 -N4 -j $(($(stat -c %s "$file") - 4 * (1280 * (1100 - Y - $2) - X - $1))) "$file" | cut -c4-
}
# area X Y WIDTH HEIGHT: a digest of what a part of the window shows.
area() {
  local file=$work/Xvfb_screen0 row
  local start=$(($(stat -c %s "$file") - 4 * 1280 * 1100))
  for ((row = Y + $2; row < Y + $2 + $4; row++)); do
    dd if="$file" iflag=skip_bytes,count_bytes skip=$((start + 4 * (1280 * row + X + $1))) count=$((4 * $3)) status=none
  done | md5sum
}

# The first move: the lamp's plug into the source. The lamp pays, and the chest's bar turns gold.
level_shows() { [[ $(pixel 156 914) == b8702a ]]; }
repeat_until level_shows sleep 0.2
sleep 1
point 189 510 && xdotool mousedown 1 sleep 0.3
point 367 270 && xdotool sleep 0.5 mouseup 1
lamp_has_paid() { [[ $(pixel 220 904) == ffc42e ]]; }
repeat_until lamp_has_paid sleep 0.1

# The source, carried past the window's left edge and let go there, lands at the edge, in view, as it would under a
# finger at the edge of a phone's screen. The lamp still reaches it.
point 255 262 && xdotool mousedown 1 sleep 0.3
xdotool mousemove $((X - 150)) $((Y + 400)) sleep 0.5 mouseup 1
source_at_edge() { [[ $(pixel 20 370) == 39426b && $(pixel 5 380) == 2f8fe8 ]]; } # Its side and its badge.
repeat_until source_at_edge sleep 0.1

# Put away, the game sleeps, and its clock stands still: a coin counter that the lamp moves every two seconds shows the
# same after five seconds away. Shown again, it draws and plays on.
coins() { area 440 30 90 40; }
before=$(coins)
coins_changed() { [[ $(coins) != "$before" ]]; }
repeat_until coins_changed sleep 0.05
sleep 0.3 # The counter may take a moment to settle; the lamp's next payment is still far.
before=$(coins)
xdotool windowunmap --sync "$WINDOW"
hidden() { [[ $(pixel 156 914) != b8702a ]]; }
repeat_until hidden sleep 0.1
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$game/stat"; }
ticks=$(cpu_ticks) && sleep 5 && ticks=$(($(cpu_ticks) - ticks))
echo "hidden for 5 s, it took $ticks of $((5 * $(getconf CLK_TCK))) ticks of a processor"
((ticks * 10 < 5 * $(getconf CLK_TCK)))
xdotool windowmap --sync "$WINDOW"
repeat_until level_shows sleep 0.05
[[ $(coins) == "$before" ]] || { echo "the coins changed while the window was hidden" && exit 1; }
repeat_until coins_changed sleep 0.1

# At half the size: the pause button, then the sound switch, which is saved at once.
xdotool windowsize "$WINDOW" 270 480 sleep 1
flip_sound() { click 25 27 && click 74 236; }
saved() { [[ -d $work/Save ]]; }
repeat_until saved flip_sound

kill -TERM $game # SDL turns this into the event that a closed window sends.
wait $game
! grep -q '^error' "$work/log"
