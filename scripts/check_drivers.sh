#!/usr/bin/env bash
# check_drivers.sh GAME: starts the game on a virtual display with its graphics drivers broken in several ways, and
# checks that each time it ends with status 1 and a last line in its own words that says what to do, not in the words
# of Xlib's error handler. Where only one way to the display is broken, the game has to take another and play.
set -euo pipefail
game=$1

if [[ ${2:-} != --on-virtual-display ]]; then
    exec xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24" "$0" "$game" --on-virtual-display
fi

saves=$(mktemp -d)
pid=
trap '[[ -z $pid ]] || kill -KILL "$pid" 2>/dev/null || true; rm -rf "$saves"' EXIT

# The player's own save file and speakers are left alone.
alone=(XDG_DATA_HOME="$saves" SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null)

fail() {
    echo "With $1, $2" >&2
    sed 's/^/    /' "$saves/said" >&2
    exit 1
}

remedy="Install or update the system's graphics drivers, then start the game again."
broken=(
    GALLIUM_DRIVER=no-such-driver
    LIBGL_DRIVERS_PATH=/nonexistent
    "SDL_VIDEO_X11_FORCE_EGL=1 GALLIUM_DRIVER=no-such-driver"
    "LIBGL_ALWAYS_INDIRECT=1 __EGL_VENDOR_LIBRARY_FILENAMES=/nonexistent"
    MESA_GLES_VERSION_OVERRIDE=2.0
)
for breakage in "${broken[@]}"; do
    read -ra variables <<<"$breakage"
    status=0
    # A driver that fails half way keeps what it took, which is not the game's to give back.
    env "${alone[@]}" "${variables[@]}" ASAN_OPTIONS=detect_leaks=0 timeout 20 "$game" 2>"$saves/said" || status=$?
    ((status != 124)) || fail "$breakage" "the game kept running"
    ((status == 1)) || fail "$breakage" "the game ended with status $status instead of 1"
    said=$(tail -n 1 "$saves/said")
    [[ $said == "Vorn Kelmara 2: "*"$remedy" ]] || fail "$breakage" "the game's last line is not its own:"
    echo "With $breakage the game said: $said"
done

# The virtual display draws for no one but itself, so it refuses GLX, and the game has to draw through EGL instead, until
# the player closes it.
env "${alone[@]}" LIBGL_ALWAYS_INDIRECT=1 "$game" 2>"$saves/said" &
pid=$!
shown=false
for _ in {1..300}; do
    kill -0 "$pid" 2>/dev/null || break
    ! xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1 || { shown=true && break; }
    sleep 0.1
done
kill -TERM "$pid" 2>/dev/null || true
status=0
wait "$pid" || status=$?
[[ $shown == true ]] || fail LIBGL_ALWAYS_INDIRECT=1 "the game showed no window and ended with status $status"
((status == 0)) || fail LIBGL_ALWAYS_INDIRECT=1 "the game ended with status $status when asked to"
[[ ! -s $saves/said ]] || fail LIBGL_ALWAYS_INDIRECT=1 "the game said:"
echo "With LIBGL_ALWAYS_INDIRECT=1 the game plays."
