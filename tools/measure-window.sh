#!/usr/bin/env bash
# Side by side on this machine: the game's window against a bare SDL2 window (bare-window.c
# beside this script), under a private Xvfb display. For each, interleaved runs measure
# the time from exec to the window mapped, to its first frame and to the home screen's
# first frame, the peak resident memory after SECONDS of idling at the home screen, and
# the CPU it used meanwhile (from three seconds after the home screen showed, once the
# start-up's own work is done). Then the game's peak resident memory after PLAY seconds of
# play by its bot (--autoplay), against the bare window's. Prints medians next to the goals.
#
#     tools/measure-window.sh [build/release/whirlwood] [RUNS=12] [SECONDS=10] [PLAY=60]
#
# Needs Xvfb (apt-get install xvfb) and a C compiler with the SDL2 headers.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
game="${1:-$here/../build/release/whirlwood}"
runs="${2:-12}"
idle="${3:-10}"
play="${4:-60}"
settle=3
work="$(mktemp -d)"
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT

cc -O2 "$here/bare-window.c" -o "$work/bare-window" $(pkg-config --cflags --libs sdl2)

display=":$(( (RANDOM % 400) + 200 ))"
Xvfb "$display" -screen 0 1080x1920x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do DISPLAY="$display" xwininfo -root >/dev/null 2>&1 && break; sleep 0.1; done

# One run: prints "mapped_ms first_ms home_ms rss_mib cpu_percent".
measure() {
    local log="$work/probe.log" start pid
    rm -f "$log"
    start=$(date +%s%N)
    DISPLAY="$display" WHIRLWOOD_STARTUP_PROBE=1 SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" "$@" 2>"$log" >/dev/null &
    pid=$!
    for _ in $(seq 200); do grep -q "home-frame" "$log" 2>/dev/null && break; sleep 0.05; done
    # Idle means after the start-up's own work (sound synthesis, the first pictures, the
    # home screen's entrance) has finished: that is the first second or so.
    sleep "$settle"
    local t0 t1
    t0=$(awk '{print $14 + $15}' "/proc/$pid/stat")
    sleep "$idle"
    t1=$(awk '{print $14 + $15}' "/proc/$pid/stat")
    local rss
    rss=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
    kill -TERM "$pid"; wait "$pid" 2>/dev/null || true
    local hz; hz=$(getconf CLK_TCK)
    awk -v s="$start" -v rss="$rss" -v dt="$((t1 - t0))" -v hz="$hz" -v idle="$idle" '
        $1 == "whirlwood-probe" { t[$2] = ($3 - s) / 1e6 }
        END { printf "%.1f %.1f %.1f %.1f %.2f\n", t["mapped"], t["first-frame"], t["home-frame"], rss / 1024, 100 * dt / hz / idle }' "$log"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

: >"$work/bare"; : >"$work/game"
for i in $(seq "$runs"); do
    measure "$work/bare-window" >>"$work/bare"
    measure "$game" --data-dir "$work/data" >>"$work/game"
    echo "run $i of $runs done" >&2
done

# Peak resident memory (MiB) after the bot has played for $play seconds; three runs.
: >"$work/played"
if [ "$play" -gt 0 ]; then
    for i in 1 2 3; do
        DISPLAY="$display" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" "$game" --data-dir "$work/play-data-$i" \
            --autoplay >/dev/null 2>&1 &
        pid=$!
        sleep "$play"
        awk '/VmHWM/ {printf "%.1f\n", $2 / 1024}' "/proc/$pid/status" >>"$work/played"
        kill -TERM "$pid"; wait "$pid" 2>/dev/null || true
        echo "play run $i of 3 done" >&2
    done
fi

col() { awk -v c="$1" '{ print $c }' "$2" | median; }
printf "%-28s %10s %10s   %s\n" "" "bare" "whirlwood" "goal"
report() {  # name column goal-text
    printf "%-28s %10s %10s   %s\n" "$1" "$(col "$2" "$work/bare")" "$(col "$2" "$work/game")" "$3"
}
report "window mapped (ms)" 1 "<= 2 x bare"
report "first frame (ms)" 2 "<= 2 x bare"
report "home screen frame (ms)" 3 "<= 1.5 x bare"
report "peak resident (MiB)" 4 "<= bare + 40"
report "idle CPU (%)" 5 "near zero"
if [ -s "$work/played" ]; then
    printf "%-28s %10s %10s   %s\n" "peak resident, played (MiB)" "$(col 4 "$work/bare")" "$(median <"$work/played")" \
        "<= bare + 40 (after $play s of play)"
fi
