#!/usr/bin/env bash
# The real program on a real X server. Starts its own Xvfb on a free display,
# runs the game with the xcb platform, finds its window "QUIBO", checks the
# client size, reads the start screen's six faces, clicks "&Start playing"
# and "&Throw!" with synthetic mouse events, throws again with Alt+T as a key,
# reads the five dice from screenshots after each throw and checks the score
# buttons' marks against them, records "Chance", then closes the window as a
# window manager would and checks that the program exits with 0 and prints
# nothing beyond what an empty Qt window prints on every start.
#
#   x11window.sh QUIBO BASELINE CLOSE
#
# QUIBO is the game, BASELINE an empty Qt window titled "baseline", CLOSE the
# tool that sends a window WM_DELETE_WINDOW. Exits 77 (skipped) when a tool
# is missing. Set QUIBO_X11_KEEP=1 to keep the screenshots.
set -uo pipefail

quibo=${1:?usage: x11window.sh QUIBO BASELINE CLOSE}
baseline=${2:?usage: x11window.sh QUIBO BASELINE CLOSE}
closer=${3:?usage: x11window.sh QUIBO BASELINE CLOSE}

for tool in Xvfb xdotool xwininfo import; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed (scripts/test.sh installs xvfb, xdotool, x11-utils, imagemagick)"
        exit 77
    fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/quibo-x11.XXXXXX")
xvfbpid=
apppid=
shots=0

cleanup() {
    [ -n "$apppid" ] && kill -KILL "$apppid" 2>/dev/null
    [ -n "$xvfbpid" ] && kill "$xvfbpid" 2>/dev/null && wait "$xvfbpid" 2>/dev/null
    if [ -n "${QUIBO_X11_KEEP:-}" ]; then
        echo "screenshots kept in $work"
    else
        rm -rf "$work"
    fi
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    if [ -n "$apppid" ] && [ -s "$work/quibo.err" ]; then
        echo "--- the game's standard error:"
        cat "$work/quibo.err"
    fi
    exit 1
}

# --- our own X server ------------------------------------------------------

# -displayfd makes Xvfb take a free display number and write it once the
# server accepts connections.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfbpid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfbpid" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb gave no display within 10 s"
export DISPLAY=":$(head -n1 "$work/display")"
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# Only read by builds with the sanitizers: the system libraries' own leaks.
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lsan-suppressions.txt:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_FONT_DPI
echo "Xvfb on $DISPLAY"

# --- helpers ---------------------------------------------------------------

# viewablewindow TITLE: the id of the viewable window of that title, waiting
# up to 10 s for it.
viewablewindow() {
    local id
    for _ in $(seq 200); do
        for id in $(xdotool search --name "^$1\$" 2>/dev/null); do
            if xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable'; then
                echo "$id"
                return 0
            fi
        done
        sleep 0.05
    done
    return 1
}

# waitexit PID SECONDS: the exit status of the process, or 124 on timeout.
waitexit() {
    local pid=$1 tenths=$(($2 * 10))
    for _ in $(seq "$tenths"); do
        if ! kill -0 "$pid" 2>/dev/null; then
            wait "$pid"
            return $?
        fi
        sleep 0.1
    done
    return 124
}

# shot: a screenshot of the game's window, as a binary PPM.
shot() {
    shots=$((shots + 1))
    current="$work/shot$shots.ppm"
    timeout 10 import -window "$window" -depth 8 "ppm:$current" 2>"$work/import.err" \
        || fail "import could not take a screenshot: $(cat "$work/import.err")"
    local header
    header=$(head -n 3 "$current" | tr '\n' ' ')
    # shellcheck disable=SC2086
    set -- $header
    [ "${1:-}" = P6 ] && [ "${4:-}" = 255 ] || fail "the screenshot is no 8-bit PPM: $header"
    shotwidth=$2 shotheight=$3
    shotheader=$(head -n 3 "$current" | wc -c)
}

# colour X Y: the colour of a client pixel in the last screenshot, as one of
# black, white, green, red, yellow, orange, cyan, or other(r,g,b).
colour() {
    [ "$1" -lt "$shotwidth" ] && [ "$2" -lt "$shotheight" ] || fail "no pixel ($1, $2) in the screenshot"
    local rgb
    rgb=$(od -An -tu1 -j $((shotheader + 3 * ($2 * shotwidth + $1))) -N3 "$current")
    # shellcheck disable=SC2086
    set -- $rgb
    local r=$1 g=$2 b=$3 name n cr cg cb
    for name in black:0:0:0 white:255:255:255 green:0:255:0 red:255:0:0 yellow:255:255:0 \
        orange:255:128:0 cyan:0:255:255; do
        IFS=: read -r n cr cg cb <<<"$name"
        if [ $((r - cr)) -le 40 ] && [ $((cr - r)) -le 40 ] && [ $((g - cg)) -le 40 ] \
            && [ $((cg - g)) -le 40 ] && [ $((b - cb)) -le 40 ] && [ $((cb - b)) -le 40 ]; then
            echo "$n"
            return
        fi
    done
    echo "other($r,$g,$b)"
}

# waitfor WHAT X Y COLOUR [X Y COLOUR...]: takes screenshots until every pixel
# shows its colour, for up to 5 s.
waitfor() {
    local what=$1 ok x y want got
    shift
    for _ in $(seq 25); do
        shot
        ok=1
        local args=("$@")
        for ((i = 0; i < ${#args[@]}; i += 3)); do
            x=${args[i]} y=${args[i + 1]} want=${args[i + 2]}
            got=$(colour "$x" "$y")
            if [ "$got" != "$want" ]; then
                ok=0
                break
            fi
        done
        [ $ok = 1 ] && return 0
        sleep 0.2
    done
    fail "$what: pixel ($x, $y) is $got, not $want"
}

# face LEFT TOP: the face (1..6) of the die picture at that client place, read
# from its pips on the 3 x 3 grid at 31, 59 and 87 pixels in a white body; 0
# when the pips form no face.
face() {
    local pattern="" x y c
    for y in 31 59 87; do
        for x in 31 59 87; do
            c=$(colour $(($1 + x)) $(($2 + y)))
            case $c in
            black) pattern+=1 ;;
            white) pattern+=0 ;;
            *) pattern+=x ;;
            esac
        done
    done
    [ "$(colour $(($1 + 45)) $(($2 + 45)))" = white ] || pattern+=x
    [ "$(colour $(($1 + 59)) $(($2 + 8)))" = white ] || pattern+=x
    case $pattern in
    000010000) echo 1 ;;
    100000001) echo 2 ;;
    100010001) echo 3 ;;
    101000101) echo 4 ;;
    101010101) echo 5 ;;
    101101101) echo 6 ;;
    *) echo 0 ;;
    esac
}

# readdice: the faces of the five dice, die d's picture at x 8 + 136 (d - 1), y 88.
readdice() {
    dice=()
    local d f
    for d in 1 2 3 4 5; do
        f=$(face $((8 + 136 * (d - 1))) 88)
        [ "$f" != 0 ] || fail "die $d shows no face"
        dice+=("$f")
    done
    echo "dice: ${dice[*]}"
}

# --- what the toolkit prints on every start ---------------------------------

"$baseline" >/dev/null 2>"$work/baseline.err" &
apppid=$!
window=$(viewablewindow baseline) || fail "the empty Qt window did not show"
"$closer" "$window" || fail "could not ask the empty Qt window to close"
waitexit "$apppid" 10
status=$?
apppid=
[ $status = 0 ] || fail "the empty Qt window exited with $status"

# --- the game --------------------------------------------------------------

"$quibo" >"$work/quibo.out" 2>"$work/quibo.err" &
apppid=$!
window=$(viewablewindow QUIBO) || fail "no viewable window \"QUIBO\" within 10 s"
echo "window $window"

size=$(xwininfo -id "$window" | awk '/^ +Width:/ { w = $2 } /^ +Height:/ { h = $2 } END { print w "x" h }')
[ "$size" = 822x559 ] || fail "the client area is $size, not 822x559"

# The start screen: "&Start playing" and the faces 1 to 6 in a row.
waitfor "the start screen" 290 336 green 527 376 green 53 133 white
for k in 0 1 2 3 4 5; do
    f=$(face $((8 + 136 * k)) 88)
    [ "$f" = $((k + 1)) ] || fail "start-screen column $k shows face $f, not $((k + 1))"
done

# "&Start playing" (x 280..537, y 328..384), by the mouse.
xdotool mousemove --window "$window" 408 356 click 1 || fail "xdotool could not click"
waitfor "the game screen after Start" 290 336 black 20 292 yellow 700 232 cyan

# "&Throw!" (x 8..672, y 280..304), by the mouse: "1st throw" and the lock buttons.
xdotool mousemove --window "$window" 340 292 click 1 || fail "xdotool could not click"
waitfor "the first throw" 12 332 green 14 252 orange 20 292 yellow
readdice

# Alt+T as a key: the second throw.
timeout 5 xdotool windowfocus "$window" || fail "xdotool could not focus the window"
xdotool key --clearmodifiers alt+t || fail "xdotool could not press Alt+T"
waitfor "the second throw by Alt+T" 12 364 green 12 332 black 14 252 orange
readdice

# Alt+T again: the third throw; the lock buttons and the throw button go, the
# score buttons (x 752..768, the row of category i at y 224 + 16i, or
# 352 + 16(i - 6) below the bonus row) take their marks.
xdotool key --clearmodifiers alt+t || fail "xdotool could not press Alt+T"
waitfor "the third throw by Alt+T" 12 396 green 12 364 black 14 252 black 20 292 black
readdice

counts=(0 0 0 0 0 0 0)
sum=0
for f in "${dice[@]}"; do
    counts[f]=$((counts[f] + 1))
    sum=$((sum + f))
done
pairs=0 most=0 three=0 two=0 small=1 large=1
for f in 1 2 3 4 5 6; do
    c=${counts[f]}
    [ "$c" -ge 2 ] && pairs=$((pairs + 1))
    [ "$c" -gt "$most" ] && most=$c
    [ "$c" = 3 ] && three=1
    [ "$c" = 2 ] && two=1
    if [ "$f" -le 5 ] && [ "$c" != 1 ]; then small=0; fi
    if [ "$f" -ge 2 ] && [ "$c" != 1 ]; then large=0; fi
done
# markif TEST...: the mark that a score button takes when the test holds.
markif() { if "$@"; then echo green; else echo red; fi; }
expected=()
for f in 1 2 3 4 5 6; do
    expected+=("$(markif [ "${counts[f]}" -ge 1 ])")
done
expected+=("$(markif [ $pairs -ge 1 ])")                 # 1 Pair
expected+=("$(markif [ $pairs = 2 ])")                   # 2 Pairs
expected+=("$(markif [ $most -ge 3 ])")                  # 3 Alike
expected+=("$(markif [ $most -ge 4 ])")                  # 4 Alike
expected+=("$(markif [ $small = 1 ])")                   # Small
expected+=("$(markif [ $large = 1 ])")                   # Large
expected+=("$(markif [ $((three + two)) = 2 ])")         # Full House
expected+=(green)                                        # Chance
expected+=("$(markif [ $most = 5 ])")                    # Quibo
for i in $(seq 0 14); do
    if [ "$i" -lt 6 ]; then y=$((224 + 16 * i + 8)); else y=$((352 + 16 * (i - 6) + 8)); fi
    got=$(colour 760 "$y")
    [ "$got" = "${expected[i]}" ] || fail "score button $i is $got, should be ${expected[i]} for dice ${dice[*]}"
done
echo "marks agree with the dice (sum $sum)"

# Record "Chance" (row y 464..480): its button goes, the next turn begins.
xdotool mousemove --window "$window" 760 472 click 1 || fail "xdotool could not click"
waitfor "the recording of Chance" 760 472 black 12 396 black 20 292 yellow 53 133 black

# --- closing ----------------------------------------------------------------

"$closer" "$window" || fail "could not ask the window to close"
waitexit "$apppid" 10
status=$?
[ $status != 124 ] || fail "the game did not exit within 10 s of its window being closed"
apppid=
[ $status = 0 ] || fail "the game exited with $status"

extra=$(grep -vxF -f "$work/baseline.err" "$work/quibo.err" || true)
if [ -s "$work/quibo.err" ] && [ ! -s "$work/baseline.err" ]; then
    extra=$(cat "$work/quibo.err")
fi
[ -z "$extra" ] || fail "the game printed beyond the toolkit's start lines:
$extra"
echo "PASS: the window \"QUIBO\" played a turn on $DISPLAY and closed cleanly"
