#!/usr/bin/env bash
# The include check passes on the tree as it is, and names every include planted against the grain in a copy of it,
# while those that point the right way go unremarked.
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
check=$here/../../scripts/check_layers.sh
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp -r "$here/../../src" "$copy/src"

"$check" "$copy/src"

expected=()
# FILE INCLUDE [COMPLAINT]: appends the include to the copy, and expects the complaint about its line.
plant() {
    printf '%s\n' "$2" >>"$copy/src/$1"
    if [[ $# -eq 3 ]]; then expected+=("src/$1:$(wc -l <"$copy/src/$1"): $3"); fi
}
# In the order of the report: by file, then by line.
plant frame/camera.cpp '#include "hero/player.hpp"' 'frame/ may not include hero/player.hpp'
plant frame/camera.cpp '#include "sounds.hpp"'
plant frame/camera.cpp '#include "runtime/random.hpp"'
plant frame/kinds.def '  #  include "menus/freeze.hpp"' 'frame/ may not include menus/freeze.hpp'
plant platform/window.cpp '#include <SDL.h>'
plant platform/window.cpp '#include "runtime/random.hpp"'
plant platform/window.cpp '#include "art/frame.hpp"' 'platform/ may not include art/frame.hpp'
plant runtime/engine.hpp '#include "frame/game.hpp"' 'runtime/ may not include frame/game.hpp'
plant runtime/engine.hpp '#include "platform/window.hpp"' 'runtime/ may not include platform/window.hpp'
plant runtime/random.cpp '#include <SDL.h>' 'runtime/ may not include <SDL.h>'
plant runtime/random.cpp '#include <GLES3/gl3.h>' 'runtime/ may not include <GLES3/gl3.h>'
plant runtime/random.cpp '#include <AL/al.h>' 'runtime/ may not include <AL/al.h>'
plant runtime/random.cpp '#include <vector>'

if report=$("$check" "$copy/src" 2>&1); then
    echo "the planted includes passed" >&2
    exit 1
fi
if [[ $report != "$(printf '%s\n' "${expected[@]}")" ]]; then
    diff <(printf '%s\n' "${expected[@]}") <(echo "$report") >&2
    exit 1
fi
