#!/usr/bin/env bash
# The layer check on a small tree with one upward include (data -> screens) and one test in
# the wrong folder: it must fail and name both, and pass once both are gone.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
check="$here/../../tools/check-layers.py"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp -r "$here/layers/." "$work/"

out="$(python3 "$check" "$work")"
if [ $? -eq 0 ] || ! grep -q 'game/data/Upward.h:3: data must not include views' <<<"$out"; then
  echo "FAIL: the upward include was not reported:"; echo "$out"; exit 1
fi
if ! grep -q 'tests/data/ScreenTest.cpp: .*belongs in tests/screens' <<<"$out"; then
  echo "FAIL: the misplaced test was not reported:"; echo "$out"; exit 1
fi
rm "$work/game/data/Upward.h"
mkdir -p "$work/tests/screens" && mv "$work/tests/data/ScreenTest.cpp" "$work/tests/screens/"
if ! out="$(python3 "$check" "$work")"; then
  echo "FAIL: a tree that keeps to the layers was rejected:"; echo "$out"; exit 1
fi
echo "ok"
