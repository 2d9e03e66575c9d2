#!/usr/bin/env bash
# check_window.sh GAME DISPLAY_SIZE WINDOW_SIZE [silent]: starts the game on a virtual display, and checks that it opens a
# window of that size, keeps running, ends cleanly when asked to, and says nothing on the terminal but in its own words.
# With `silent` there is no sound device at all, and the game has to say so.
set -euo pipefail
game=$1 display_size=$2 window_size=$3 sound=${4:-}

if [[ ${5:-} != --on-virtual-display ]]; then
    exec xvfb-run --auto-servernum --server-args="-screen 0 ${display_size}x24" "$0" "$game" "$display_size" \
        "$window_size" "$sound" --on-virtual-display
fi

fail() {
    echo "On a $display_size display, $1" >&2
    [[ ! -s ${saves:-}/said ]] || sed 's/^/    /' "$saves/said" >&2
    exit 1
}

# The player's own save file and speakers are left alone: the sound goes nowhere, or there is nothing to play it on.
saves=$(mktemp -d)
drivers=null
[[ $sound != silent ]] || drivers=none
XDG_DATA_HOME=$saves SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=$drivers "$game" 2>"$saves/said" &
pid=$!
trap 'kill -KILL "$pid" 2>/dev/null || true; rm -rf "$saves"' EXIT

is_running() {
    kill -0 "$pid" 2>/dev/null
}

# Polls for half a minute at most.
eventually() {
    for _ in {1..300}; do
        "$@" && return
        sleep 0.1
    done
    return 1
}

has_window() {
    is_running || fail "the game ended before it had a window"
    window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null)
}

has_ended() {
    ! is_running
}

eventually has_window || fail "the game opened no window"
sleep 1
has_window || fail "the window did not stay open"
found=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
[[ $found == "$window_size" ]] || fail "the window is $found instead of $window_size"

kill -TERM "$pid"
eventually has_ended || fail "the game did not end when asked to"
wait "$pid" || fail "the game ended with status $?"
! grep --quiet --invert-match '^Vorn Kelmara 2: ' "$saves/said" || fail "not all that the game said is in its own words:"
said=$(<"$saves/said")
[[ $sound != silent || -n $said ]] || fail "the game did not say that it has no sound device"
echo "On a $display_size display the window is $found.${said:+ The game said: $said}"
