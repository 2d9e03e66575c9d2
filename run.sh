#!/usr/bin/env bash
# Installs what is missing, builds the game and plays it.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"

source scripts/packages.sh
need_packages "${game_packages[@]}"

cmake --preset release --log-level=WARNING >/dev/null
cmake --build build --target vorn-kelmara-2 assets
exec build/vorn-kelmara-2
