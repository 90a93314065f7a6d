#!/usr/bin/env bash
# Runs the picture generator into a scratch folder and checks that it draws exactly the
# committed pictures and resource list, byte for byte, and nothing else: the pictures
# cannot drift from their source.
#
# Usage: pictures-match.sh <picture generator> <pictures folder>
set -euo pipefail

generator=$1
pictures=$2
drawn=$(mktemp -d)
trap 'rm -rf "$drawn"' EXIT

fail() {
    echo "FAIL: $*" >&2
    echo "Run the generator (pictures/generator/README.md) and commit what it draws." >&2
    exit 1
}

"$generator" "$drawn" >/dev/null || fail "the generator failed"
count=0
for file in "$drawn"/*; do
    name=$(basename "$file")
    [ -f "$pictures/$name" ] || fail "$name is drawn but not committed"
    cmp -s "$file" "$pictures/$name" || fail "$name differs from what the generator draws"
    count=$((count + 1))
done
for file in "$pictures"/*.png "$pictures"/*.qrc; do
    [ -f "$drawn/$(basename "$file")" ] || fail "$(basename "$file") is committed but no longer drawn"
done
echo "$count files match the generator"
