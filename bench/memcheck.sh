#!/usr/bin/env bash
# Plays scripted whole games (by mouse and by keyboard) in the real window
# under valgrind's memcheck, offscreen, and fails on any memory error: an
# invalid read or write, a use of an uninitialised value, a bad free.
#
#   bench/memcheck.sh [BUILD_DIR]
#
# BUILD_DIR is a build without the sanitizers (build/ by default), which
# scripts/test.sh leaves behind.
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/common.sh"
install_missing valgrind

build=${1:-$root/build}
game=$build/tests/table/tst_game
[ -x "$game" ] || { echo "no $game: build the tests first (scripts/test.sh)" >&2; exit 1; }

log=$(mktemp "${TMPDIR:-/tmp}/quibo-memcheck.XXXXXX")
trap 'rm -f "$log"' EXIT
status=0
QT_QPA_PLATFORM=offscreen valgrind --tool=memcheck --error-exitcode=3 --leak-check=no \
    --track-origins=yes --log-file="$log" "$game" wholegame >/dev/null || status=$?
grep -E 'ERROR SUMMARY' "$log" || true
if [ "$status" -ne 0 ]; then
    cat "$log" >&2
    echo "memcheck: the scripted games failed or showed memory errors (exit $status)" >&2
    exit 1
fi
echo "memcheck: scripted games clean"
