#!/usr/bin/env bash
# install_test.sh BUILD: installed under ~/.local beside a save, the game puts nothing in the save's folder, and the
# README's line for removing it takes every file that was installed and leaves the save as it was.
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
build=$(readlink -f "$1")
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT

fail() {
    echo "$1" >&2
    exit 1
}

prefix=$home/.local
save=$prefix/share/vorn-kelmara-2/savedata.ini
mkdir -p "$(dirname "$save")"
printf '[hero]\nhealth=3\n' >"$save"
cp "$save" "$home/before.ini"

files() {
    (cd "$prefix" && find . -type f)
}

cmake --install "$build" --prefix "$prefix" >/dev/null
beside_save=$(find "$prefix/share/vorn-kelmara-2" -mindepth 1 ! -path "$save" -print -quit)
[[ -z $beside_save ]] || fail "the install put files in the save's folder, such as $beside_save"
[[ -x $prefix/bin/vorn-kelmara-2 && -d $prefix/share/games/vorn-kelmara-2 ]] ||
    fail "the install put the game or its assets elsewhere: $(files)"

# The first command shown after the README says what removes the game.
removal=$(awk '/removes/ { told = 1 } told && shown { print; exit } told && /^```sh$/ { shown = 1 }' "$here/../../README.md")
[[ -n $removal ]] || fail "the README's line for removing the game was not found"
HOME=$home sh -c "$removal"

left=$(files)
[[ $left == ./share/vorn-kelmara-2/savedata.ini ]] || fail "the README's removal left more than the save: $left"
cmp --quiet "$save" "$home/before.ini" || fail "the save changed"
