#!/usr/bin/env bash
# check_window.sh GAME DISPLAY_SIZE WINDOW_SIZE: starts the game on a virtual display, and checks that it opens a window
# of that size, keeps running, and ends cleanly when asked to.
set -euo pipefail
game=$1 display_size=$2 window_size=$3

if [[ ${4:-} != --on-virtual-display ]]; then
    exec xvfb-run --auto-servernum --server-args="-screen 0 ${display_size}x24" "$0" "$@" --on-virtual-display
fi

fail() {
    echo "On a $display_size display, $1" >&2
    exit 1
}

# The player's own save file and speakers are left alone.
saves=$(mktemp -d)
XDG_DATA_HOME=$saves SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null "$game" &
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
echo "On a $display_size display the window is $found."
