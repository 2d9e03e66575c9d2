#!/usr/bin/env bash
# Installs what is missing, builds everything and tests it. `./test.sh asan` does so under the sanitizers.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"

preset=${1:-release}
case $preset in
release) build=build ;;
asan) build=build/asan ;;
*) echo "usage: ./test.sh [asan]" >&2 && exit 2 ;;
esac

source scripts/packages.sh
need_packages "${game_packages[@]}" "${test_packages[@]}"

echo "== Formatting"
find src tests tools -name '*.[ch]pp' -print0 | xargs -0 -n 40 -P "$(nproc)" clang-format --dry-run --Werror

echo "== Build"
cmake --preset "$preset" --log-level=WARNING >/dev/null
cmake --build "$build"

echo "== Tests"
ctest --preset "$preset" --parallel "$(nproc)" --no-tests=error

echo "== The installed game in a window"
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
scripts/check_window.sh "$prefix/bin/vorn-kelmara-2" 1920x1080 1152x648
scripts/check_window.sh "$prefix/bin/vorn-kelmara-2" 1600x1200 1152x864

echo "All passed."
