#!/usr/bin/env bash
# Runs the libFuzzer targets (clang, AddressSanitizer + UndefinedBehaviorSanitizer) over the
# readers of outside input: the four content tables, the JSON content records with the
# content check, each save file, and the preferences file.
#
#   tools/fuzz.sh [SECONDS_PER_TARGET] [TARGET...]     (default 30 s; targets: Tables Content
#                                                       Saves Preferences)
#
# Corpora grow in build/fuzz/corpus/<target> from run to run; a crash or sanitizer report
# leaves its input in build/fuzz/artifacts/ and makes the script exit non-zero. Turn every
# such input into a regression case in the normal tests.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(Tables Content Saves Preferences)

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"$(nproc)" >/dev/null

root=build/fuzz
mkdir -p "$root/artifacts"

# Seeds: the shipped content and files shaped like the ones the game writes. The first byte
# of an input chooses the table / file / record kind (see fuzz/FuzzInput.h).
seed() {  # seed TARGET NAME CHOICE FILE-OR-TEXT
  local dir="$root/corpus/$1"
  mkdir -p "$dir"
  { printf "\\x$(printf %02x "$3")"; if [ -f "$4" ]; then cat "$4"; else printf '%s' "$4"; fi; } >"$dir/seed-$2"
}
i=0
for t in Level DataKnife DataBoss DataTarget; do seed Tables "$t" $i "content/$t.csv"; i=$((i + 1)); done
i=0
for f in bosses stages knives items levels challenges shop_pages; do
  seed Content "$f" $i "content/$f.json"
  # The same file cut to its first two records: small inputs mutate many times faster and
  # still reach every field reader.
  seed Content "$f-short" $i "$(python3 -c 'import json,sys; print(json.dumps(json.load(open(sys.argv[1]))[:2]))' "content/$f.json")"
  i=$((i + 1))
done
seed Saves knife 0 '{"type":"SaveKnife","unlock":[true,true,false,false],"cost":[0,0,200,3]}'
seed Saves items 1 '{"type":"SaveItem","owenRate":[1,1,0,5,0,0],"unlock":[true,false,false,true,false,false]}'
seed Saves challenge 2 '{"type":"SaveChallenge","levelBoss":[0,3,9,1],"idUnlock":[0,1,4,0],"levelUnlock":[3,5,11,3]}'
seed Saves iventory 3 '{"type":"SaveIventory","countApple":42,"countDola":2,"idKnifeSelect":3}'
seed Saves level 4 '{"type":"SaveLevel","curentExp":12.5,"level":3,"baseLevel":2,"expNextLevel":80.0}'
mkdir -p "$root/corpus/Preferences"
printf 'whirlwood-preferences 1\ni HighScore 42\ni HighStage 7\ni Sound 1\ns Offline 2026-12-24\\s10:00:00\n' \
  >"$root/corpus/Preferences/seed-prefs"

# Allocation stacks are only needed to explain a report, which the input reproduces.
export ASAN_OPTIONS=${ASAN_OPTIONS:-malloc_context_size=2}

failed=0
run() {  # run TARGET: one fuzzer for its budget; its exit status
  "$root/fuzz_$1" "$root/corpus/$1" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=65536 -print_final_stats=1 -artifact_prefix="$root/artifacts/$1-" >"$root/fuzz_$1.log" 2>&1
}
report() {  # report TARGET STATUS
  local log="$root/fuzz_$1.log"
  if [ "$2" -eq 0 ]; then
    runs=$(grep -m1 'stat::number_of_executed_units' "$log" | awk '{print $2}')
    echo "fuzz $1: ${runs:-?} inputs in ${seconds}s ($(( ${runs:-0} / seconds ))/s), no report"
  else
    failed=1
    echo "fuzz $1: FAILED, see $log and $root/artifacts/"
    grep -m5 -E 'ERROR|SUMMARY|runtime error' "$log" || true
  fi
}

# A fuzzer uses one core: as many run at once as there are cores, each still for its
# whole budget, and they report in the order given.
jobs=$(nproc)
for ((first = 0; first < ${#targets[@]}; first += jobs)); do
  group=("${targets[@]:first:jobs}")
  pids=()
  for t in "${group[@]}"; do
    run "$t" &
    pids+=($!)
  done
  for k in "${!group[@]}"; do
    status=0
    wait "${pids[$k]}" || status=$?
    report "${group[$k]}" "$status"
  done
done
exit $failed
