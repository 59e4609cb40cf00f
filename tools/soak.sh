#!/usr/bin/env bash
# Long unattended run of the real program under an X server: three computer players,
# test mode with automatic restart switched on through the About box, one-game series
# until the players have played SERIES games; prints the resident memory after the
# first series and at the end.
#
#   tools/soak.sh <folder of the built program> [series] [display]
#
# Needs Xvfb and xdotool (scripts/setup-deps.sh installs them).
set -euo pipefail

BIN=${1:?usage: tools/soak.sh <folder of the built program> [series] [display]}
SERIES=${2:-200}
DISPLAY_NO=${3:-:97}

WORK=$(mktemp -d)
cleanup() {
    [[ -n ${APP_PID:-} ]] && kill "$APP_PID" 2>/dev/null || true
    [[ -n ${X_PID:-} ]] && kill "$X_PID" 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

# A portable copy of the program with a player file of its own.
cp -r "$BIN"/. "$WORK"/
rm -f "$WORK/Players.dat" "$WORK/Options.dat"
printf '[Players]\nName1=Ada (C)\nName2=Bix (C)\nName3=Cog (C)\n' > "$WORK/Players.dat"
for p in 'Ada (C)' 'Bix (C)' 'Cog (C)'; do
    printf '[%s]\nComputer=1\nActive=1\n' "$p" >> "$WORK/Players.dat"
done

Xvfb "$DISPLAY_NO" -screen 0 1024x768x24 >/dev/null 2>&1 &
X_PID=$!
export DISPLAY=$DISPLAY_NO
sleep 1
"$WORK/quinrol" >/dev/null 2>&1 &
APP_PID=$!

window() { # the newest window whose name matches
    local id
    for _ in $(seq 50); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -1 || true)
        [[ -n $id ]] && { echo "$id"; return; }
        sleep 0.1
    done
    echo "no window named $1" >&2
    exit 1
}
click() { # window, x, y inside it
    xdotool mousemove --window "$1" "$2" "$3" click 1
    sleep 0.4
}

MAIN=$(window '^Quinrol$')
# Help > About..., then Ctrl+Shift+Z F G Y and OK.
click "$MAIN" 105 8
xdotool key Up Return
sleep 0.5
ABOUT=$(window '^About$')
xdotool windowfocus --sync "$ABOUT"
xdotool keydown ctrl keydown shift key z key f key g key y keyup shift keyup ctrl
sleep 0.2
xdotool key --clearmodifiers Escape
sleep 0.5
# Game > New Game..., one game per series, OK.
click "$MAIN" 24 8
xdotool key Down Return
sleep 0.7
NEWGAME=$(window '^Start New Game$')
for _ in 1 2 3 4 5; do click "$NEWGAME" 156 246; done
click "$NEWGAME" 91 284

rss() { awk '/VmRSS/ {print $2}' "/proc/$APP_PID/status"; }
games() {
    local g
    g=$(awk -F= '/^Games=/ {print $2; exit}' "$WORK/Players.dat" 2>/dev/null || true)
    echo "${g:-0}"
}

start=$(date +%s)
while (( $(games) < 1 )); do
    sleep 0.5
    kill -0 "$APP_PID"
    if (( $(date +%s) - start > 120 )); then
        [[ -n ${SOAK_SHOT:-} ]] && import -window root "$SOAK_SHOT"
        echo "no game was finished within two minutes" >&2
        exit 1
    fi
done
first=$(rss)
echo "after series 1: VmRSS ${first} kB"
next=25
while (( $(games) < SERIES )); do
    sleep 1
    kill -0 "$APP_PID"
    if (( $(games) >= next )); then
        echo "after series $(games): VmRSS $(rss) kB"
        next=$(( next + 25 ))
    fi
done
last=$(rss)
echo "after series $(games): VmRSS ${last} kB ($(( $(date +%s) - start )) s)"
echo "growth: $(( last - first )) kB"
