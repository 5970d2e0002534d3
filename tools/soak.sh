#!/usr/bin/env bash
# Sanitizer soak: the bot plays long sessions of the AddressSanitizer + UndefinedBehavior-
# Sanitizer build (the fuzz preset), with the debug stage skip mixed in so the sessions reach
# the late stages and the endless stretches.
#
#   tools/soak.sh [TICKS_PER_SEED] [SEED...]       (default 36000 ticks = 10 minutes of game
#                                                   time; seeds 1 2 3)
#
# Fails on a sanitizer report, a crash, a save file that no longer loads afterwards, or
# resident memory that keeps growing from halfway through a session to its end; then a long
# session of the plain build must stay flat (see the end).
set -euo pipefail
cd "$(dirname "$0")/.."
ticks=${1:-36000}
shift || true
seeds=("$@")
[ ${#seeds[@]} -gt 0 ] || seeds=(1 2 3)

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"$(nproc)" --target whirlwood >/dev/null
game=build/fuzz/whirlwood
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

export ASAN_OPTIONS=detect_leaks=1:quarantine_size_mb=16:abort_on_error=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
# NOTE: the fuzz preset's build has no window, so no system library's leaks need suppressing.

# One stage skip (debug key S) every 25 seconds of game time.
skips=$(seq -s, 1500 1500 "$ticks" | sed 's/[0-9]*/&:S/g')

# Samples the resident memory of process $1 into rss[] four times a second until it ends,
# and leaves its exit status in $code.
sample_until_done() {
  local pid=$1 kib
  rss=()
  while kill -0 "$pid" 2>/dev/null; do
    kib=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status" 2>/dev/null || true)
    [ -n "$kib" ] && rss+=("$kib")
    sleep 0.25
  done
  code=0
  wait "$pid" || code=$?
}

failed=0
for seed in "${seeds[@]}"; do
  data="$work/data-$seed"
  log="$work/soak-$seed.log"
  "$game" --headless --autoplay --debug-keys --seed "$seed" --ticks "$ticks" --data-dir "$data" \
    ${skips:+--key "$skips"} 2>"$log" &
  pid=$!
  sample_until_done "$pid"
  if [ "$code" -ne 0 ] || grep -qE 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$log"; then
    echo "soak seed $seed: FAILED (exit $code)"
    grep -m20 -E 'ERROR|runtime error|#[0-9]+ ' "$log" || tail -20 "$log"
    failed=1
    continue
  fi
  # The saves the session left must load cleanly.
  check="$work/check-$seed.log"
  "$game" --headless --ticks 2 --data-dir "$data" 2>"$check" || true
  # Any warning or error at start-up means a file was damaged or did not hold up; a save the
  # session never wrote is simply a first start for that file.
  if grep -E 'whirlwood (warning|error):' "$check" | grep -vq 'Save file not found in'; then
    echo "soak seed $seed: FAILED, the saves it left do not load:"
    cat "$check"
    failed=1
    continue
  fi
  # Start-up (art, sound, content) is long done halfway through: from there on a session
  # that does not leak stays flat, give or take the allocator's slack.
  n=${#rss[@]}
  if [ "$n" -ge 4 ]; then
    early=${rss[$((n / 2))]} last=${rss[$((n - 1))]}
    if [ "$last" -gt $((early + early / 10 + 16384)) ]; then
      echo "soak seed $seed: FAILED, resident memory grew from $early KiB to $last KiB"
      failed=1
      continue
    fi
    echo "soak seed $seed: $ticks ticks clean; resident memory $early KiB halfway, $last KiB at the end"
  else
    echo "soak seed $seed: $ticks ticks clean (too short to judge memory)"
  fi
done

# Memory over a long session, on the plain (ci) build where the sanitizers' own quarantine
# does not hide a slow leak: the bot plays 3,000,000 ticks (about 14 hours of game time, a
# minute or less of real time); from its plateau at a third of the way to the end, resident
# memory may grow by 2 MiB at most. A leak of a kilobyte per thousand ticks grows 2.8 MiB here.
plain=build/ci/whirlwood
if [ -x "$plain" ]; then
  long=3000000
  "$plain" --headless --autoplay --debug-keys --seed 1 --ticks "$long" --data-dir "$work/data-long" 2>/dev/null &
  pid=$!
  sample_until_done "$pid"
  n=${#rss[@]}
  if [ "$code" -ne 0 ]; then
    echo "memory run: FAILED (exit $code)"
    failed=1
  elif [ "$n" -ge 6 ]; then
    plateau=${rss[$((n / 3))]} last=${rss[$((n - 1))]}
    if [ "$last" -gt $((plateau + 2048)) ]; then
      echo "memory run: FAILED, resident memory grew from $plateau KiB to $last KiB over $long ticks"
      failed=1
    else
      echo "memory run: $long ticks, resident memory $plateau KiB at a third, $last KiB at the end"
    fi
  else
    echo "memory run: $long ticks too quick to judge memory"
  fi
else
  echo "memory run: skipped, $plain is not built (cmake --preset ci)"
fi
exit $failed
