#!/usr/bin/env bash
# The window under a real X server (Xvfb), driven by xdotool as a player would: a click starts the game
# and opens a view, Escape goes back, the arrows turn, F12 saves a screenshot into the pictures folder,
# hiding the window is the background and showing it the foreground, text input follows the memo's edit
# box, a click at each corner of a letter-boxed window lands on the design area's corner, and Ctrl+Q
# ends the process cleanly with the placement kept.
# Exits 77 (skipped) where Xvfb or xdotool is missing or no X server starts.
# window_xvfb.sh <candy-forest> <folder holding res/>
set -euo pipefail
exe=$1 res=$2
for tool in Xvfb xdotool python3; do
    command -v "$tool" > /dev/null || { echo "skipped: $tool is not installed (scripts/install-deps)"; exit 77; }
done
scratch=$(mktemp -d)
xvfb_pid="" game_pid=""
cleanup() {
    if [ -n "$game_pid" ]; then kill "$game_pid" 2> /dev/null; wait "$game_pid" 2> /dev/null; fi
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2> /dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3> "$scratch/display" > "$scratch/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$scratch/display" ] && break; sleep 0.1; done
[ -s "$scratch/display" ] || { echo "skipped: no X server starts here"; cat "$scratch/xvfb.log"; exit 77; }
export DISPLAY=:$(head -1 "$scratch/display")
unset WAYLAND_DISPLAY

# A returning player, past the opening: the game starts in the hub after one tap on the title. The
# headless run also says where the chimney of the hub's front is, whatever the art has made of it.
printf 'set condition 2001 isComplate 1\nwait 6\ntap 320 568\nwait 5\nexpect views ["HomeLayer"]\nnode front/entotsu\n' \
    > "$scratch/prepare.scn"
SDL_VIDEODRIVER=offscreen "$exe" --script "$scratch/prepare.scn" --data-dir "$scratch/data" --res-dir "$res" \
    > "$scratch/prepare.log" 2> "$scratch/prepare.err" || { cat "$scratch/prepare.log" "$scratch/prepare.err"; exit 1; }
chimney=$(python3 -c '
import json, sys
for line in open(sys.argv[1], encoding="utf-8"):
    if line.startswith("{\"node\""):
        x, y = json.loads(line)["centre"]
        print(x, y)' "$scratch/prepare.log")
[ -n "$chimney" ] || { echo "the hub has no chimney to click"; exit 1; }

log=$scratch/window.log
# Under the sanitizers: the X11 and GL drivers and D-Bus that SDL's X11 video loads (and unloads) leak at
# exit, outside our code, whose leaks the headless runs check. Use-after-free and the rest stay fatal.
mkdir -p "$scratch/config"
printf 'XDG_PICTURES_DIR="%s/pictures"\n' "$scratch" > "$scratch/config/user-dirs.dirs"
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" XDG_CONFIG_HOME=$scratch/config \
CF_WINDOW_TRACE=1 SDL_VIDEODRIVER=x11 "$exe" --data-dir "$scratch/data" --res-dir "$res" > "$log" 2>&1 &
game_pid=$!
window=$(timeout 20 xdotool search --sync --name "Candy Forest" | head -1)

fail() { echo "FAILED: $*"; echo "--- window log:"; grep -E "window:|keys:" "$log" || true; echo "--- its end:"; tail -n 25 "$log"; exit 1; }
# Waits up to 5 s for a line of the log.
await() {
    for _ in $(seq 50); do grep -qF -- "$1" "$log" && return 0; sleep 0.1; done
    fail "no log line '$1'"
}
# A click at a design point (origin lower left) of the window as it is now, letter-boxed.
click_design() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    local point
    point=$(python3 -c '
import sys
dx, dy, w, h = map(float, sys.argv[1:])
scale = min(w / 640, h / 1136)
ox, oy = (w - 640 * scale) / 2, (h - 1136 * scale) / 2
print(round(ox + dx * scale), round(oy + (1136 - dy) * scale))' "$1" "$2" "$WIDTH" "$HEIGHT")
    xdotool mousemove --window "$window" $point click 1
}
press() { xdotool windowfocus --sync "$window"; xdotool key "$@"; }
# Waits up to 5 s for a line holding $2 after the last line holding $1.
await_after() {
    for _ in $(seq 50); do
        python3 - "$log" "$1" "$2" <<'PY' && return 0
import sys
lines = open(sys.argv[1], encoding="utf-8", errors="replace").read().splitlines()
marks = [i for i, line in enumerate(lines) if sys.argv[2] in line]
sys.exit(0 if marks and any(sys.argv[3] in line for line in lines[marks[-1] + 1:]) else 1)
PY
        sleep 0.1
    done
    fail "no log line '$2' after '$1'"
}

# The title takes taps once it has faded in, and the hub's arrows show once the way in is over: each is
# waited for by what the log says, not by the clock, so a slow machine only takes longer.
for _ in $(seq 30); do
    click_design 320 568
    sleep 1
    grep -q "^Item.csv:" "$log" && break        # the play scene reads the items' table as it starts
done
grep -q "^Item.csv:" "$log" || fail "the title did not start the game"
for _ in $(seq 60); do
    press Right
    sleep 0.5
    grep -qF 'keys: right pressed "right"' "$log" && break
done
await 'keys: right pressed "right"'
press Left
await 'keys: left pressed "left"'
sleep 0.5                                # the slide back to the front
click_design $chimney                    # the chimney in the hub's front opens its view
sleep 0.5
press Escape
await 'keys: back pressed "back"'
press F12
await "screenshot: $scratch/pictures/candy-forest-"
shot=$(ls "$scratch"/pictures/candy-forest-*.png 2> /dev/null | head -1)
[ -n "$shot" ] && head -c 8 "$shot" | od -An -c | grep -q "P   N   G" || fail "F12 wrote no PNG into the pictures folder"

# Hidden, the game goes to the background: it saves and schedules the reminder; shown again, it comes
# back to the foreground and withdraws the reminder.
xdotool windowunmap --sync "$window"
await "window: to the background"
await_after "window: to the background" "host: push("
xdotool windowmap --sync "$window"
await "window: to the foreground"
await_after "window: to the foreground" "host: deletePush("

# The memo pad: a swipe in from the right edge, then its type tool opens the note's edit box.
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove --window "$window" $((WIDTH - 4)) $((HEIGHT / 2)) mousedown 1
for step in 10 20 30 40 50 60; do xdotool mousemove --window "$window" $((WIDTH - 4 - step)) $((HEIGHT / 2)); sleep 0.03; done
xdotool mouseup 1
sleep 0.8
click_design 580 60
await "window: text input on"
press Escape
await "window: text input off"

# Letter-boxed: a wide window shows the design area in the middle, bars left and right.
xdotool windowsize --sync "$window" 800 600
sleep 0.5
before=$(grep -c "window: touch down" "$log")
for corner in "0 1136" "640 1136" "0 0" "640 0"; do
    # One pixel inside each corner; a pixel is about 1.9 design points here.
    read -r cx cy <<< "$corner"
    click_design $(( cx == 0 ? 1 : 639 )) $(( cy == 0 ? 1 : 1135 ))
    sleep 0.3
done
python3 - "$log" "$before" <<'PY' || fail "a corner click landed elsewhere"
import re, sys
lines = [l for l in open(sys.argv[1], encoding="utf-8", errors="replace") if "window: touch down" in l]
points = [tuple(map(float, re.search(r"design (\S+) (\S+)\)", l).groups())) for l in lines[int(sys.argv[2]):]]
wanted = [(0, 1136), (640, 1136), (0, 0), (640, 0)]
assert len(points) == 4, points
for (x, y), (wx, wy) in zip(points, wanted):
    assert abs(x - wx) <= 3 and abs(y - wy) <= 3, (points, wanted)
PY

press ctrl+q
for _ in $(seq 50); do kill -0 "$game_pid" 2> /dev/null || break; sleep 0.1; done
kill -0 "$game_pid" 2> /dev/null && fail "Ctrl+Q did not end the process"
wait "$game_pid" || fail "the process ended with code $?"
game_pid=""
python3 - "$log" <<'PY' || fail "closing did not go to the background first (no reminder)"
import sys
lines = open(sys.argv[1], encoding="utf-8", errors="replace").read().splitlines()
last_back = max(i for i, line in enumerate(lines) if "window: to the foreground" in line)
sys.exit(0 if any("host: push(" in line for line in lines[last_back + 1:]) else 1)
PY
[ -s "$scratch/data/window.txt" ] || fail "the window's placement was not kept"
read -r _ _ kw kh < "$scratch/data/window.txt"
[ "$kw $kh" = "800 600" ] || fail "the kept size is $kw x $kh, not 800 x 600"
grep -E "window:|keys:" "$log"
echo "the window played, and closed cleanly"
