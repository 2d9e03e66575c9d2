#!/usr/bin/env bash
# no_display_test.sh GAME: wherever there is no display for its window, the game ends at once and says so in one line of
# its own that names what it looked for, never in the video library's words, and never plays on unseen.
set -euo pipefail
game=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

number=7391
while [[ -e /tmp/.X11-unix/X$number ]]; do ((number += 1)); done
nothing_there=:$number

failures=0
# NAMED ENVIRONMENT...: starts the game there, and expects a line that has NAMED in it.
expect_no_display() {
    local named=$1 said status=0
    shift
    said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER XDG_DATA_HOME="$folder" "$@" \
        timeout 20 "$game" 2>&1 >/dev/null) || status=$?
    if ((status != 1)) || [[ $said != "Vorn Kelmara 2: "* || $said != *"$named"* || $said == *$'\n'* ||
        $said == *"not available"* ]]; then
        echo "With ${*:-no display named}, the game ended with status $status and said: $said" >&2
        ((failures += 1))
    fi
}

expect_no_display "DISPLAY nor WAYLAND_DISPLAY"
expect_no_display "$nothing_there" DISPLAY="$nothing_there"
expect_no_display "$nothing_there" DISPLAY="$nothing_there" SDL_VIDEODRIVER=x11
# Where every driver that shows a window fails, SDL would settle for one that shows nothing.
expect_no_display "$nothing_there" DISPLAY="$nothing_there" XDG_RUNTIME_DIR="$folder"
expect_no_display "nowhere" WAYLAND_DISPLAY=nowhere XDG_RUNTIME_DIR="$folder"
# Before any display is looked for, SDL wants a driver of the name that it is given.
expect_no_display "SDL_VIDEODRIVER names the video driver no-such," DISPLAY="$nothing_there" SDL_VIDEODRIVER=no-such
((failures == 0))
