#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what a desktop needs: the
# program, a valid desktop entry that starts it with a file, its icon at the size given,
# the state file type that the sample state is recognised as, and valid metainfo.
#
# Usage: install-tree.sh <cmake> <build folder> <icon size> <sample state>
set -euo pipefail

cmake_command=$1
build=$2
size=$3
sample=$4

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
command -v desktop-file-validate >/dev/null || fail "desktop-file-validate is missing (tools/ensure-packages --test installs it)"
report=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate rejects the entry: $report"
[ -z "$report" ] || fail "desktop-file-validate has remarks: $report"
for key in Name Comment Icon Exec Categories; do
    grep -q "^$key=." "$entry" || fail "desktop entry has no $key"
done
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
[ "$exec_name" = "$(basename "$program")" ] || fail "Exec=$exec_name does not start the installed program"
grep -q '^Exec=[^ ]* %f$' "$entry" || fail "Exec does not pass the chosen file (%f)"

icon_name=$(sed -n 's/^Icon=//p' "$entry")
icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$icon_name.png"
[ -f "$icon" ] || fail "no icon $icon"
# A PNG starts with its signature; width and height are the big-endian words at 16 and 20.
[ "$(od -An -tx1 -N8 "$icon" | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "$icon is no PNG"
width=$(( 16#$(od -An -tx1 -j16 -N4 "$icon" | tr -d ' \n') ))
height=$(( 16#$(od -An -tx1 -j20 -N4 "$icon" | tr -d ' \n') ))
[ "$width" = "$size" ] && [ "$height" = "$size" ] || fail "icon is ${width}x$height, not ${size}x$size"

# The state file type: a file manager's database built from the installed package
# recognises the sample, and the desktop entry offers the program for it.
mime_type=application/x-zsnes-savestate
mime_package="$prefix/share/mime/packages/lumenward.xml"
[ -f "$mime_package" ] || fail "no shared-mime-info package $mime_package"
grep -q "^MimeType=.*$mime_type;" "$entry" || fail "the desktop entry does not offer the program for $mime_type"
for tool in update-mime-database xdg-mime gio appstreamcli; do
    command -v "$tool" >/dev/null || fail "$tool is missing (tools/ensure-packages --test installs it)"
done
report=$(update-mime-database "$prefix/share/mime" 2>&1) || fail "update-mime-database rejects $mime_package: $report"
states="$prefix/states"
mkdir -p "$states"
cp "$sample" "$states/demo.zs1"
cp "$sample" "$states/demo.zst" # *.zst is also a Zstandard archive: the header decides
filetype() {
    # xdg-mime asks GLib's gio on a GNOME desktop; GLib reads the scratch database first.
    XDG_CURRENT_DESKTOP=GNOME XDG_DATA_HOME="$prefix/share" XDG_DATA_DIRS="$prefix/share:/usr/share" \
        xdg-mime query filetype "$1"
}
for state in "$states/demo.zs1" "$states/demo.zst"; do
    found=$(filetype "$state") || fail "xdg-mime query filetype failed on $state"
    [ "$found" = "$mime_type" ] || fail "$state is $found, not $mime_type"
done
# States of the other emulators are known by their first bytes, whatever their names.
source_dir=$(dirname "$sample")/..
for entry_type in retroarch-bsnes-accuracy.state:application/x-retroarch-savestate \
    retroarch-bsnes-performance-sram8k-bare.state:application/x-retroarch-savestate \
    mednafen-faust-raw.mca:application/x-mednafen-savestate \
    mesen2-2.1.1-sram2k.mss:application/x-mesen-savestate \
    bsnes-115-sram8k.bst:application/x-bsnes-savestate; do
    state="$source_dir/tests/states/${entry_type%%:*}"
    expected="${entry_type#*:}"
    grep -q "^MimeType=.*$expected;" "$entry" || fail "the desktop entry does not offer the program for $expected"
    cp "$state" "$states/renamed.bin"
    found=$(filetype "$states/renamed.bin") || fail "xdg-mime query filetype failed on $state"
    [ "$found" = "$expected" ] || fail "$state is $found, not $expected"
done
printf '#!s9xsnp:0012\nNAM:000005:x' >"$states/renamed.bin"
found=$(filetype "$states/renamed.bin") || fail "xdg-mime query filetype failed on a Snes9x stream"
[ "$found" = application/x-snes9x-savestate ] || fail "a Snes9x stream is $found"
# A Zstandard archive keeps its own type.
printf '\x28\xb5\x2f\xfd\x04\x00' >"$states/archive.zst"
found=$(filetype "$states/archive.zst") || true
[ "$found" != "$mime_type" ] || fail "a Zstandard archive is taken for a state"

metainfo="$prefix/share/metainfo/org.example.lumenward_editor.lumenward.metainfo.xml"
[ -f "$metainfo" ] || fail "no metainfo $metainfo"
report=$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1) || fail "appstreamcli rejects the metainfo: $report"
case "$report" in
*"Validation was successful."*) ;;
*) fail "appstreamcli has remarks: $report" ;;
esac
grep -q '<release version="0.7.5"' "$metainfo" || fail "the metainfo names no release 0.7.5"

echo "install tree complete: $program, $entry, $icon, $mime_package, $metainfo"
