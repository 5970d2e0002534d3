#!/usr/bin/env bash
# Side by side on this machine: the game's window against a bare SDL2 window (bare-window.c
# beside this script), under a private Xvfb display with software GL, every figure in one
# run so that a change can be judged at a glance. The runs interleave (bare, game, game on
# the shop, ...) so a machine shared with compiles loads both alike; medians are printed,
# with the spread (lowest..highest) to show how noisy the figures were.
#
#   start-up      exec to the window mapped, to its first frame, to the home screen's
#                 first frame with every sprite in it
#   idle          CPU over IDLE seconds at rest on the home screen, and on the knife shop
#                 (opened with --tap), from three seconds after the screen showed
#   memory        resident memory at home; after a tour of every menu screen and all the
#                 shop pages, once back home and again ten seconds later
#   exit          SIGTERM to the process gone
#   frames        over PLAY seconds of the bot playing (--autoplay), the share of frame
#                 intervals over 20 ms, how many over 33 ms, and the worst; the bare window
#                 presents every 1/60 s meanwhile (bare-window --animate)
#   wake          in the tour, the worst time from what set a still picture moving (a tap,
#                 a timer) to its first frame presented; under the table, where the worst
#                 wake of each tour spent its frame (WHIRLWOOD_STARTUP_PROBE=wakes)
#
#     tools/measure-window.sh [build/release/whirlwood] [RUNS=6] [IDLE=10] [PLAY=60]
#
# Needs the set-up's measure group (tools/setup.sh measure: Xvfb, software GL) and a C
# compiler with the SDL2 headers.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
game="${1:-$here/../build/release/whirlwood}"
runs="${2:-6}"
idle="${3:-10}"
play="${4:-60}"
settle=3
work="$(mktemp -d)"
xvfb=""
trap '[ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT

cc -O2 "$here/bare-window.c" -o "$work/bare-window" $(pkg-config --cflags --libs sdl2)

display=":$(( (RANDOM % 400) + 200 ))"
Xvfb "$display" -screen 0 1080x1920x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do DISPLAY="$display" xwininfo -root >/dev/null 2>&1 && break; sleep 0.1; done

hz=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
rss_mib() { awk '/VmRSS/ {printf "%.1f", $2 / 1024}' "/proc/$1/status"; }
# NOTE: bash's own clock where it has one: a `date` started for each reading took a
# millisecond and a half, inside the exit figures.
now_ns() {
    if [ -n "${EPOCHREALTIME:-}" ]; then
        local us=${EPOCHREALTIME/[.,]/}
        echo "${us}000"
    else
        date +%s%N
    fi
}
now_us() { if [ -n "${EPOCHREALTIME:-}" ]; then echo "${EPOCHREALTIME/[.,]/}"; else echo $(( $(date +%s%N) / 1000 )); fi; }

# Starts "$@" in the window with the probe on; sets $pid, $log and $start.
launch() {
    log="$work/probe-$RANDOM.log"
    start=$(now_ns)
    DISPLAY="$display" WHIRLWOOD_STARTUP_PROBE="${probe:-1}" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" "$@" 2>"$log" >/dev/null &
    pid=$!
    for _ in $(seq 200); do grep -q "home-frame" "$log" 2>/dev/null && break; sleep 0.05; done
}
# Sets $exit_ms: SIGTERM to the process gone. NOTE: not in a $(...) subshell, which
# cannot wait for the process.
stop() {
    local t0 t1
    if [ -n "${EPOCHREALTIME:-}" ]; then t0=${EPOCHREALTIME/[.,]/}; else t0=$(now_us); fi
    kill -TERM "$pid"; wait "$pid" 2>/dev/null || true
    if [ -n "${EPOCHREALTIME:-}" ]; then t1=${EPOCHREALTIME/[.,]/}; else t1=$(now_us); fi
    exit_ms=$(awk -v d="$((t1 - t0))" 'BEGIN { printf "%.1f", d / 1e3 }')
}
# The worst time from what set a still picture moving (a tap, a timer) to its first frame.
worst_wake() { awk '$1 == "whirlwood-probe" && $2 == "wake" { w = $4 } END { printf "%.1f", w }' "$log"; }
# CPU (% of a core) over $idle seconds, from $settle seconds on.
idle_cpu() {
    sleep "$settle"
    local t0 t1; t0=$(cpu_ticks "$pid"); sleep "$idle"; t1=$(cpu_ticks "$pid")
    awk -v dt="$((t1 - t0))" -v hz="$hz" -v s="$idle" 'BEGIN { printf "%.2f", 100 * dt / hz / s }'
}
milestones() {
    awk -v s="$start" '$1 == "whirlwood-probe" && $2 != "frames" { t[$2] = ($3 - s) / 1e6 }
        END { printf "%.1f %.1f %.1f", t["mapped"], t["first-frame"], t["home-frame"] }' "$log"
}

# One start-up and idle run: "mapped first home cpu rss exit".
home_run() {
    launch "$@"
    local cpu rss; cpu=$(idle_cpu); rss=$(rss_mib "$pid"); stop
    echo "$(milestones) $cpu $rss $exit_ms"
}

# The tour: every menu screen and all ten shop pages, then home. Sets $tour_taps,
# $tour_keys and $tour_end (the tick it is back home).
t=60; tour_taps=""; tour_keys=""
tap() { tour_taps="$tour_taps${tour_taps:+,}$t:$1"; t=$((t + 45)); }
key() { tour_keys="$tour_keys${tour_keys:+,}$t:$1"; t=$((t + 45)); }
tap btnShop; for _ in $(seq 9); do key PageDown; done; tap btnBack
for screen in btnPowerUp btnChallenge btnLeaderBoard; do tap "$screen"; tap btnBack; done
tap btnSetting; tap btnControls; key Escape; tap btnHide
tour_end=$t

# "after_tour ten_seconds_later worst_wake_ms" resident MiB.
tour_run() {
    probe=wakes launch "$game" --data-dir "$work/tour-data" --tap "$tour_taps" --key "$tour_keys"
    local left; left=$(awk -v t="$tour_end" 'BEGIN { printf "%.1f", t / 60 + 1 }')
    sleep "$left"
    local back later; back=$(rss_mib "$pid"); sleep 10; later=$(rss_mib "$pid")
    stop
    # Where the worst wake's frame went, for the note under the table.
    grep '^whirlwood-probe wake-detail' "$log" | sort -k3 -n | tail -1 >>"$work/worst-wakes" || true
    echo "$back $later $(worst_wake)"
}

# "percent_over_20 over_33 worst_ms" of $play seconds presenting frames.
frames_run() {
    launch "$@"
    sleep "$play"
    stop
    awk '$1 == "whirlwood-probe" && $2 == "frames" {
        printf "%.2f %d %.1f\n", ($3 ? 100 * $4 / $3 : 0), $5, $6 }' "$log"
}

: >"$work/bare"; : >"$work/game"; : >"$work/shop"
for i in $(seq "$runs"); do
    home_run "$work/bare-window" >>"$work/bare"
    home_run "$game" --data-dir "$work/data" >>"$work/game"
    home_run "$game" --data-dir "$work/shop-data" --tap 60:btnShop >>"$work/shop"
    echo "run $i of $runs done" >&2
done
: >"$work/tour"
for i in 1 2 3; do
    rm -rf "$work/tour-data"
    tour_run >>"$work/tour"
    echo "tour $i of 3 done" >&2
done
: >"$work/bare-frames"; : >"$work/game-frames"
if [ "$play" -gt 0 ]; then
    for i in 1 2 3; do
        frames_run "$work/bare-window" --animate >>"$work/bare-frames"
        rm -rf "$work/play-data"
        frames_run "$game" --data-dir "$work/play-data" --autoplay >>"$work/game-frames"
        echo "play run $i of 3 done" >&2
    done
fi

# Median, and the spread "lowest..highest", of column $1 of file $2.
spread() {
    awk -v c="$1" '{ print $c }' "$2" | sort -n | awk '{ v[NR] = $1 }
        END { if (!NR) { print "-"; exit }
              m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
              printf "%s (%s..%s)\n", m, v[1], v[NR] }'
}
median() { spread "$1" "$2" | awk '{ print $1 }'; }
row() {  # name bare game goal
    printf "%-34s %-22s %-22s %s\n" "$1" "$2" "$3" "$4"
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf (b > 0 ? "%.2f x" : "-"), a / b }'; }
delta() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%+.1f MiB", a - b }'; }

row "" "bare" "whirlwood" "goal"
row "window mapped (ms)" "$(spread 1 "$work/bare")" "$(spread 1 "$work/game")" "$(ratio "$(median 1 "$work/game")" "$(median 1 "$work/bare")")"
row "first frame (ms)" "$(spread 2 "$work/bare")" "$(spread 2 "$work/game")" \
    "$(ratio "$(median 2 "$work/game")" "$(median 2 "$work/bare")"), goal <= 1.2 x"
row "home screen frame (ms)" "$(spread 3 "$work/bare")" "$(spread 3 "$work/game")" \
    "$(ratio "$(median 3 "$work/game")" "$(median 2 "$work/bare")") of bare's first frame, goal <= 1.3 x"
row "idle CPU, home (% of a core)" "$(spread 4 "$work/bare")" "$(spread 4 "$work/game")" "<= 2"
row "idle CPU, shop (% of a core)" "$(spread 4 "$work/bare")" "$(spread 4 "$work/shop")" "<= 2"
row "resident at home (MiB)" "$(spread 5 "$work/bare")" "$(spread 5 "$work/game")" \
    "$(delta "$(median 5 "$work/game")" "$(median 5 "$work/bare")")"
row "resident after the tour (MiB)" "$(spread 5 "$work/bare")" "$(spread 1 "$work/tour")" \
    "$(delta "$(median 1 "$work/tour")" "$(median 5 "$work/bare")"), goal <= +35 MiB"
row "  and 10 s later (MiB)" "$(spread 5 "$work/bare")" "$(spread 2 "$work/tour")" \
    "$(delta "$(median 2 "$work/tour")" "$(median 5 "$work/game")") from home, goal back to home"
row "exit after SIGTERM (ms)" "$(spread 6 "$work/bare")" "$(spread 6 "$work/game")" "<= 20 ms"
row "still to moving, worst (ms)" "" "$(spread 3 "$work/tour")" "<= one display frame (16.7 ms)"
if [ -s "$work/game-frames" ]; then
    row "frames over 20 ms (%, $play s)" "$(spread 1 "$work/bare-frames")" "$(spread 1 "$work/game-frames")" "<= 0.3 %"
    row "frames over 33 ms (count)" "$(spread 2 "$work/bare-frames")" "$(spread 2 "$work/game-frames")" "none"
    row "worst frame interval (ms)" "$(spread 3 "$work/bare-frames")" "$(spread 3 "$work/game-frames")" "<= 33 ms"
fi
if [ -s "$work/worst-wakes" ]; then
    echo "the worst wake of each tour, where its frame went (ms; what it made anew):"
    sed 's/^whirlwood-probe wake-detail /  /' "$work/worst-wakes"
fi
