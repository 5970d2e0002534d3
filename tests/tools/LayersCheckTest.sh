#!/usr/bin/env bash
# The layer check on a small tree with one upward include (data -> screens), one game file
# that opens files itself (<fstream>) and one test in the wrong folder: it must fail and name
# all three, and pass once they are gone.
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
if ! grep -q 'game/data/RawFile.cpp:2: data opens files itself (<fstream>)' <<<"$out"; then
  echo "FAIL: the game's own file stream was not reported:"; echo "$out"; exit 1
fi
if ! grep -q 'tests/data/ScreenTest.cpp: .*belongs in tests/screens' <<<"$out"; then
  echo "FAIL: the misplaced test was not reported:"; echo "$out"; exit 1
fi
rm "$work/game/data/Upward.h" "$work/game/data/RawFile.cpp"
mkdir -p "$work/tests/screens" && mv "$work/tests/data/ScreenTest.cpp" "$work/tests/screens/"
if ! out="$(python3 "$check" "$work")"; then
  echo "FAIL: a tree that keeps to the layers was rejected:"; echo "$out"; exit 1
fi
echo "ok"
