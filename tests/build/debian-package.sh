#!/usr/bin/env bash
# Makes the Debian package from a build and checks its control data: it needs the Qt
# platform plugin the window cannot start without, recommends Qt's own translations, and
# its description names every emulator whose states the program reads.
#
# Usage: debian-package.sh <cpack> <build folder>
set -euo pipefail
cpack_command=$1
build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

command -v dpkg-deb >/dev/null || fail "dpkg-deb is missing (tools/ensure-packages --test installs dpkg-dev)"
"$cpack_command" -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; fail "cpack could not make the package"; }
package=$(find "$work" -maxdepth 1 -name '*.deb' | head -n 1)
[ -n "$package" ] || fail "no package made"

depends=$(dpkg-deb -f "$package" Depends)
echo "Depends: $depends"
grep -Eq '(^|, )qt6-qpa-plugins($|[ ,])' <<<"$depends" || fail "the package does not depend on qt6-qpa-plugins"
recommends=$(dpkg-deb -f "$package" Recommends)
grep -Eq '(^|, )qt6-translations-l10n($|[ ,])' <<<"$recommends" ||
    fail "the package does not recommend qt6-translations-l10n (Qt's own texts in the user's language)"
description=$(dpkg-deb -f "$package" Description)
for emulator in ZSNES Snes9x snes9x2010 RetroArch bsnes-mercury bsnes-hd Mednafen; do
    grep -q "$emulator" <<<"$description" || fail "the description does not name $emulator"
done
echo "Description names every emulator"
