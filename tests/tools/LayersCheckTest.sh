#!/usr/bin/env bash
# The layer check on a small tree with one upward include (data -> screens): it must fail
# and name that include, and pass once the include is gone.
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
rm "$work/game/data/Upward.h"
if ! out="$(python3 "$check" "$work")"; then
  echo "FAIL: a tree that keeps to the layers was rejected:"; echo "$out"; exit 1
fi
echo "ok"
