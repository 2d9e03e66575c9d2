#!/usr/bin/env bash
# Installs what is missing, builds the game and plays it.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"

# The game could only say this after minutes of installing and building.
if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} && -z ${SDL_VIDEODRIVER:-} ]]; then
    echo "No graphical display was found (neither DISPLAY nor WAYLAND_DISPLAY is set). Run this on a desktop." >&2
    exit 1
fi

source scripts/packages.sh
need_packages "${game_packages[@]}"

cmake --preset release --log-level=WARNING >/dev/null
cmake --build build --target vorn-kelmara-2 assets
exec build/vorn-kelmara-2
