#!/usr/bin/env bash
# Installs what is missing, builds everything and tests it: the release build, then the same under the address and
# undefined-behaviour sanitizers. `./test.sh release` or `./test.sh asan` does only one of them.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"

presets=("$@")
((${#presets[@]} > 0)) || presets=(release asan)
for preset in "${presets[@]}"; do
    [[ $preset == release || $preset == asan ]] || { echo "usage: ./test.sh [release] [asan]" >&2 && exit 2; }
done

source scripts/packages.sh
need_packages "${game_packages[@]}" "${test_packages[@]}"

echo "== Formatting"
find src tests tools -name '*.[ch]pp' -print0 | xargs -0 -n 40 -P "$(nproc)" clang-format --dry-run --Werror

# The desktop's own libraries keep some memory until the process ends; the game's leaks are still reported.
export LSAN_OPTIONS=suppressions=$PWD/scripts/system_leaks.supp:print_suppressions=0

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

for preset in "${presets[@]}"; do
    build=build
    [[ $preset == release ]] || build=build/$preset

    echo "== Build ($preset)"
    cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build "$build"

    echo "== Tests ($preset)"
    ctest --preset "$preset" --parallel "$(nproc)" --no-tests=error

    echo "== The installed game in a window ($preset)"
    cmake --install "$build" --prefix "$prefix/$preset" >/dev/null
    scripts/check_window.sh "$prefix/$preset/bin/vorn-kelmara-2" 1920x1080 1152x648
    scripts/check_window.sh "$prefix/$preset/bin/vorn-kelmara-2" 1600x1200 1152x864 silent
    scripts/check_window.sh "$prefix/$preset/bin/vorn-kelmara-2" 1024x768 1024x768
    scripts/check_window.sh "$prefix/$preset/bin/vorn-kelmara-2" 800x600 800x600
    scripts/check_drivers.sh "$prefix/$preset/bin/vorn-kelmara-2"
done

echo "All passed."
