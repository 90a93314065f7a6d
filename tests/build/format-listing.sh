#!/usr/bin/env bash
# The format check finds the sources without git: on a machine without it, and in a
# tree without .git (a source tarball), it lists the same files as git does in a
# checkout, and no build folder's files.
#   format-listing.sh SOURCE_DIR
set -euo pipefail
source_dir="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# A PATH that holds the programs the check uses, and no git.
mkdir "$work/bin"
for name in bash dirname find sort tr xargs clang-format; do
    program="$(command -v "$name")" || { echo "$name is not installed" >&2; exit 1; }
    ln -s "$program" "$work/bin/$name"
done
if env PATH="$work/bin" bash -c 'command -v git' >/dev/null; then
    echo "git is still found" >&2
    exit 1
fi

without_git="$(env PATH="$work/bin" "$source_dir/tools/check-format" --list)"
grep -qxF document/SaveStateFile.cpp <<<"$without_git" || { echo "document/SaveStateFile.cpp not listed" >&2; exit 1; }
if grep -E '^(build|build-[^/]*)/' <<<"$without_git"; then
    echo "files of a build folder are listed" >&2
    exit 1
fi

# In a checkout, the same files as git's (the untracked ones aside, which git leaves out).
if command -v git >/dev/null && git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    tracked="$(git -C "$source_dir" ls-files -- '*.cpp' '*.h')"
    untracked="$(git -C "$source_dir" ls-files --others --exclude-standard -- '*.cpp' '*.h')"
    missing="$(comm -23 <(sort <<<"$tracked") <(sort <<<"$without_git"))"
    extra="$(comm -13 <(sort <<<"$tracked") <(sort <<<"$without_git") | comm -23 - <(sort <<<"$untracked"))"
    if [ -n "$missing$extra" ]; then
        echo "listed without git but not tracked: $extra" >&2
        echo "tracked but not listed without git: $missing" >&2
        exit 1
    fi
fi
echo "$(wc -l <<<"$without_git") sources listed without git"
