#!/usr/bin/env bash
# Two builds of the game must write the same trace, byte for byte: for a change that should
# leave what the game does alone (a faster trace writer, a faster tick). Each build plays
# the same sessions on a fresh data folder of the same path (the path shows in the log):
# the bot on two seeds, and a tour driven by taps, keys, a drag, presses and app events
# through the shop, the power-ups, the settings, the records, the challenges, two lost runs
# (the rescue offer, the end screen), pauses and a challenge run, in Russian. Exit 0 when
# every trace is the same.
#
#     tools/same-trace.sh BEFORE AFTER [TICKS=60000]
#
# BEFORE and AFTER are whirlwood executables, e.g. one copied aside before the change and
# build/ci/whirlwood.
set -euo pipefail
before=$(realpath "$1")
after=$(realpath "$2")
ticks=${3:-60000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

presses() { seq -s, "$1" "$2" "$3"; }
tour=(--ticks 9000 --language ru --debug-keys
    --tap 60:btnShop,120:btnKnife1,150:btnKnife2,180:btnWatch,300:btnUnlockRandom,420:btnKnife5
    --key 500:PageDown,560:PageDown,620:PageUp,700:Tab,720:Tab,740:Return,800:Escape
    --drag 650:400,500:50,500:10
    --tap 900:btnPowerUp,1000:btnBack,1100:btnSetting,1140:btnSound,1160:btnReducedMotion,1200:btnHide
    --tap 1300:btnLeaderBoard,1340:btnTabLadders,1370:btnTabLifetime,1400:btnBack
    --tap 1500:giftClosed,1600:btnOK,1700:btnChallenge,1800:btnBack
    --key 1850:A,1860:S
    --press "$(presses 2000 30 2450)"
    --tap 2480:btnMoreApple,2600:btnRestart
    --press 2700,2730,2760,2790,2820
    --app 3000:pause,3100:resume
    --key 3200:Escape,3300:Escape,3400:Escape,3500:Escape
    --advance 3600:90000
    --press "$(presses 3700 30 4420)"
    --tap 4800:btnHome,4900:giftClosed,5000:btnOK,5100:btnChallenge,5200:btnChallenge0
    --press "$(presses 5300 30 5840)"
    --key 6500:Escape,6600:Escape,6700:Escape,6800:Escape,6900:Escape,7000:Escape)

# run BUILD NAME ARGS...: the build's trace of one session as $work/NAME.BUILD.jsonl
run() {
    local build=$1 name=$2
    shift 2
    rm -rf "$work/data" && mkdir "$work/data"
    "${!build}" --headless --data-dir "$work/data" --trace "$work/$name.$build.jsonl" "$@" >/dev/null 2>&1 || true
}

same=0
check() {
    local name=$1
    shift
    run before "$name" "$@"
    run after "$name" "$@"
    if cmp -s "$work/$name.before.jsonl" "$work/$name.after.jsonl"; then
        echo "$name: the same ($(wc -l <"$work/$name.after.jsonl") lines)"
    else
        echo "$name: DIFFERENT: $(cmp "$work/$name.before.jsonl" "$work/$name.after.jsonl" 2>&1 | head -1)"
        same=1
    fi
}
check "bot-seed-1" --autoplay --ticks "$ticks" --seed 1
check "bot-seed-7" --autoplay --ticks "$ticks" --seed 7
check "tour" "${tour[@]}"
exit $same
