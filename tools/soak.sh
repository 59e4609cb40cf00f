#!/usr/bin/env bash
# Long unattended run of the real program under an X server: three computer players,
# test mode with automatic restart switched on through the About box, one-game series
# until the players have played SERIES games; prints the resident memory after the
# first series and at the end. The menus and the Start New Game dialog are driven by their
# access keys, so the run does not depend on where the menu titles stand.
#
#   tools/soak.sh <folder of the built program> [series] [display] [seconds]
#
# The display is a free one unless given (":97").
# With seconds (the test command's short run), the run ends after that time instead of
# at the last series, and passes when at least one series was finished and the program
# is still running. Needs Xvfb and xdotool (scripts/setup-deps.sh installs them).
set -euo pipefail

BIN=${1:?usage: tools/soak.sh <folder of the built program> [series] [display] [seconds]}
SERIES=${2:-200}
DISPLAY_NO=${3:-auto}
SECONDS_MAX=${4:-0}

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

# "auto": a display number no other X server uses, as Xvfb finds it.
if [[ $DISPLAY_NO == auto ]]; then
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$WORK/.display" >/dev/null 2>&1 &
    X_PID=$!
    for _ in $(seq 50); do
        [[ -s $WORK/.display ]] && break
        sleep 0.1
    done
    DISPLAY_NO=":$(tr -d '[:space:]' <"$WORK/.display")"
    [[ $DISPLAY_NO != : ]] || { echo "Xvfb did not start" >&2; exit 1; }
else
    Xvfb "$DISPLAY_NO" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
    X_PID=$!
fi
export DISPLAY=$DISPLAY_NO
# On the X server, also when called from the offscreen test command.
export QT_QPA_PLATFORM=xcb
# The menus are driven by their English access keys, whatever the desktop's language.
export LANGUAGE=en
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
    [[ -n ${SOAK_SHOT:-} ]] && import -window root "$SOAK_SHOT"
    exit 1
}
keys() { # window, then the keys typed into it
    local w=$1
    shift
    xdotool windowfocus --sync "$w"
    xdotool key --clearmodifiers "$@"
    sleep 0.4
}

MAIN=$(window '^Quinrol$')
# Help > About..., then Ctrl+Shift+Z F G Y and OK.
keys "$MAIN" alt+h a
ABOUT=$(window '^About$')
xdotool windowfocus --sync "$ABOUT"
xdotool keydown ctrl keydown shift key z key f key g key y keyup shift keyup ctrl
sleep 0.2
keys "$ABOUT" Escape
# Game > New Game..., one game per series (Number Of Games down from six), OK.
keys "$MAIN" alt+g n
NEWGAME=$(window '^Start New Game$')
keys "$NEWGAME" alt+n Down Down Down Down Down alt+o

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
    if (( SECONDS_MAX > 0 && $(date +%s) - start >= SECONDS_MAX )); then break; fi
done
last=$(rss)
echo "after series $(games): VmRSS ${last} kB ($(( $(date +%s) - start )) s)"
echo "growth: $(( last - first )) kB"
