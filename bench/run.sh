#!/usr/bin/env bash
# Runs the benchmarks and prints their figures; none of them is a test.
#
#   bench/run.sh [BUILD_DIR]
#
# Builds the tree in BUILD_DIR (build/ by default) optimised and without the
# sanitizers, starts its own Xvfb and runs in turn:
#   launch      start to mapped window, resident memory once settled and idle
#               CPU on the start screen (from /proc/PID/task/*/schedstat), of
#               the game against the floor program (an empty Qt window of the
#               same size with a precise 10 ms timer), alternately, medians
#               and ratios (bench_launch);
#   phases      where the start-up time goes, phase by phase, game and floor
#               alternately (bench_startphases, 5 runs each);
#   handlers    Timer1's ticks a second over 5 s, and the handler time of a
#               throw and of a recording (bench_handlers, on the Xvfb);
#   evaluation  the evaluation micro-benchmark (bench_evaluation);
#   soak        the random-event exerciser's soak, offscreen (bench_soak).
# Environment: RUNS (7 launches of each program), IDLE_SECONDS (10),
# IDLE_RUNS (3), GAMES (200), SOAK_EVENTS (1000000), SOAK_SEED (random),
# ONLY (a comma-separated list of the parts above; all by default).
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/common.sh"
install_missing "${packages[@]}"

build=${1:-$root/build}
configure_and_build "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUIBO_SANITIZE=OFF \
    -DQUIBO_BENCH=ON >/dev/null

runs=${RUNS:-7}
idleseconds=${IDLE_SECONDS:-10}
idleruns=${IDLE_RUNS:-3}
games=${GAMES:-200}
soakevents=${SOAK_EVENTS:-1000000}
only=${ONLY:-launch,phases,handlers,evaluation,soak}
wanted() { [[ ",$only," == *",$1,"* ]]; }

work=$(mktemp -d "${TMPDIR:-/tmp}/quibo-bench.XXXXXX")
xvfbpid=
cleanup() {
    [ -n "$xvfbpid" ] && kill "$xvfbpid" 2>/dev/null && wait "$xvfbpid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number once it is ready.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfbpid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || {
    echo "Xvfb did not start: $(cat "$work/xvfb.log")"
    exit 1
}
export DISPLAY=":$(head -n1 "$work/display")"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

echo "== Quibo benchmarks, $(date -u '+%Y-%m-%d %H:%M UTC')"
echo "machine: $(nproc) CPUs, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), kernel $(uname -r)"
echo "Qt $(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null), Xvfb on $DISPLAY, build $build"

if wanted launch; then
    echo
    echo "== start, memory and idle CPU: the game against the floor (${runs} runs each, alternately)"
    "$build/bench/bench_launch" --runs "$runs" --idle "$idleseconds" --idle-runs "$idleruns" \
        "$build/app/quibo" "$build/bench/quibo_floor"
fi

if wanted phases; then
    echo
    echo "== start-up phases in ms, from main() (5 runs each, alternately)"
    for _ in 1 2 3 4 5; do
        QT_QPA_PLATFORM=xcb "$build/bench/bench_startphases" game
        QT_QPA_PLATFORM=xcb "$build/bench/bench_startphases" floor
    done
fi

if wanted handlers; then
    echo
    echo "== Timer1 and the handlers (xcb, ${games} games)"
    QT_QPA_PLATFORM=xcb "$build/bench/bench_handlers" "$games"
fi

if wanted evaluation; then
    echo
    echo "== the evaluation"
    if [ -x "$build/bench/bench_evaluation" ]; then
        "$build/bench/bench_evaluation"
    else
        echo "(bench_evaluation is not built)"
    fi
fi

if wanted soak; then
    echo
    echo "== the exerciser's soak (${soakevents} events, offscreen)"
    QT_QPA_PLATFORM=offscreen "$build/bench/bench_soak" "$soakevents" ${SOAK_SEED:+"$SOAK_SEED"}
fi
