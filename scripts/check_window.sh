#!/usr/bin/env bash
# Starts the real game on the current X display, and checks that it draws and quits cleanly.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
scratch=$(mktemp -d)
echo '{}' >"$scratch/settings.json"
SDL_AUDIODRIVER=dummy build/glinterra --data-dir "$scratch/data" --settings "$scratch/settings.json" --size 540x960 \
    2>"$scratch/log" &
game=$!
trap 'kill -KILL $game 2>/dev/null || true; rm -rf "$scratch"' EXIT

fail() { echo "$1. The game's log:" >&2; cat "$scratch/log" >&2; exit 1; }
wait_for_log() {
    for _ in $(seq 300); do
        grep -qF "$1" "$scratch/log" && return
        sleep 0.1
    done
    fail "The game never said \"$1\""
}

wait_for_log 'OnSceneLoaded: Main'
sleep 2
window=$(xdotool search --name '^Glinterra$' | head -n 1)
xwd -silent -id "$window" | convert xwd:- "$scratch/menu.png"
colours=$(convert "$scratch/menu.png" -format %k info:)
[ "$colours" -gt 1000 ] || fail "The menu shows only $colours colours"

# A real click: a new player's first window opens the avatar picker, whose pictures are drawn in the background while
# the frame lays out its text.
xdotool mousemove --window "$window" 270 365 click 1
sleep 2
kill -0 $game 2>/dev/null || fail "The game ended when the avatar picker opened"
xwd -silent -id "$window" | convert xwd:- "$scratch/picker.png"
changed=$(compare -metric AE "$scratch/menu.png" "$scratch/picker.png" null: 2>&1 || true)
[ "${changed%% *}" -gt 10000 ] || fail "The avatar picker didn't open (only $changed pixels changed)"

kill -TERM $game
wait $game || fail "The game quit with status $?"
! grep -q '^error:' "$scratch/log" || fail "The game logged an error"
echo "The window drew the menu in $colours colours, opened the avatar picker on a click and quit cleanly."
