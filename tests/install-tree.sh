#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what a desktop needs: the
# program, a valid desktop entry that starts it, and its icon at the size given.
#
# Usage: install-tree.sh <cmake> <build folder> <icon size>
set -euo pipefail

cmake_command=$1
build=$2
size=$3

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

"$cmake_command" --install "$build" --prefix "$prefix" >/dev/null

program="$prefix/bin/lumenward"
[ -f "$program" ] && [ -x "$program" ] || fail "no executable $program"

entry="$prefix/share/applications/lumenward.desktop"
[ -f "$entry" ] || fail "no desktop entry $entry"
command -v desktop-file-validate >/dev/null || fail "desktop-file-validate is missing (tools/ensure-packages installs it)"
report=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate rejects the entry: $report"
[ -z "$report" ] || fail "desktop-file-validate has remarks: $report"
for key in Name Comment Icon Exec Categories; do
    grep -q "^$key=." "$entry" || fail "desktop entry has no $key"
done
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
[ "$exec_name" = "$(basename "$program")" ] || fail "Exec=$exec_name does not start the installed program"

icon_name=$(sed -n 's/^Icon=//p' "$entry")
icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$icon_name.png"
[ -f "$icon" ] || fail "no icon $icon"
# A PNG starts with its signature; width and height are the big-endian words at 16 and 20.
[ "$(od -An -tx1 -N8 "$icon" | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "$icon is no PNG"
width=$(( 16#$(od -An -tx1 -j16 -N4 "$icon" | tr -d ' \n') ))
height=$(( 16#$(od -An -tx1 -j20 -N4 "$icon" | tr -d ' \n') ))
[ "$width" = "$size" ] && [ "$height" = "$size" ] || fail "icon is ${width}x$height, not ${size}x$size"

echo "install tree complete: $program, $entry, $icon"
