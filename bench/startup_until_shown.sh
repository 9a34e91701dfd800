#!/usr/bin/env bash
# One start of the game until its window is on screen, then a close by SIGTERM: the whole command is what a
# timer from outside (farm-bench) measures, so a slow or blocking start-up (a hostile controls file) shows in it.
# The X server is the caller's ($DISPLAY); the controls file is the one under $XDG_CONFIG_HOME/marvoke.
#
# usage: DISPLAY=:N XDG_CONFIG_HOME=DIR bench/startup_until_shown.sh [path/to/marvoke] [seconds allowed, default 60]
# Exit 0 once shown and closed; 1 when the game ended before showing; 124 when it did not show in time.
set -uo pipefail

binary=${1:-build/bin/marvoke}
allowed=${2:-60}
"$binary" >/dev/null 2>&1 &
game=$!
status=124
for _ in $(seq $((allowed * 20))); do
    if ! kill -0 "$game" 2>/dev/null; then
        status=1
        break
    fi
    if xdotool search --onlyvisible --pid "$game" >/dev/null 2>&1; then
        status=0
        break
    fi
    sleep 0.05
done
kill -TERM "$game" 2>/dev/null
# A start-up that blocks ignores SIGTERM: after a grace period it is killed.
for _ in $(seq 100); do
    kill -0 "$game" 2>/dev/null || break
    sleep 0.05
done
kill -KILL "$game" 2>/dev/null
wait "$game" 2>/dev/null
exit "$status"
