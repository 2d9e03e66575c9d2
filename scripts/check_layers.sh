#!/usr/bin/env bash
# Includes point toward runtime/ and frame/. Names the file and line of every one that runs the other way:
#   runtime/   includes only itself, and no SDL, GL or AL header
#   platform/  includes only itself and runtime/
#   frame/     includes no folder of the game's fields (hero/, interface/, ...)
# The headers that the bake generates (art/, sounds.hpp, ...) belong to the game, so only frame/ may include them.
# Usage: check_layers.sh [SRC], by default the src/ beside this script.
set -euo pipefail

src=$(readlink -f "${1:-$(dirname "$(readlink -f "$0")")/../src}")
cd "$src/.."
fields=$(find src -mindepth 1 -maxdepth 1 -type d ! -name runtime ! -name platform ! -name frame -printf '%f ')

find src/runtime src/platform src/frame -type f \( -name '*.cpp' -o -name '*.hpp' -o -name '*.def' \) -print0 | sort -z |
    xargs -0 awk -v fields="$fields" '
        BEGIN { split(fields, list, " "); for (i in list) field[list[i]] = 1 }
        match($0, /^[ \t]*#[ \t]*include[ \t]*("[^"]*"|<[^>]*>)/) {
            included = substr($0, RSTART, RLENGTH)
            sub(/^[^"<]*/, "", included)
            quoted = included ~ /^"/
            name = substr(included, 2, length(included) - 2)
            folder = name ~ /\// ? substr(name, 1, index(name, "/") - 1) : ""
            split(FILENAME, path, "/")
            layer = path[2]

            if (layer == "runtime") {
                wrong = quoted ? folder != "runtime" : name ~ /^(SDL2?|GL|GLES[0-9]*|EGL|KHR|AL)[\/._]/
            } else if (layer == "platform") {
                wrong = quoted && folder != "runtime" && folder != "platform"
            } else {
                wrong = quoted && folder in field
            }
            if (wrong) {
                printf "%s:%d: %s/ may not include %s\n", FILENAME, FNR, layer, quoted ? name : included
                failed = 1
            }
        }
        END { exit failed }' >&2
