#!/usr/bin/env bash
# tools/setup.sh with the package tools stubbed out: it installs only what is missing, uses
# sudo only when not root, and stops with a clear message when it cannot install.
set -uo pipefail
script="$(cd "$(dirname "$0")/../.." && pwd)/tools/setup.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0

# Stubs: dpkg-query says every package is installed except those in $MISSING; apt-get,
# sudo and id record their calls; id -u answers $UID_SEEN.
stub() { printf '#!/usr/bin/env bash\n%s\n' "$2" >"$work/bin/$1"; chmod +x "$work/bin/$1"; }
mkdir -p "$work/bin"
stub dpkg-query 'p="${!#}"; for m in $MISSING; do [ "$m" = "$p" ] && exit 1; done; printf "install ok installed"'
stub apt-get 'echo "apt-get $*" >>"$LOG"'
stub sudo 'echo "sudo" >>"$LOG"; "$@"'
stub id 'echo "$UID_SEEN"'

# run NAME MISSING UID WITH_SUDO EXPECT_RC EXPECT_LOG_PATTERN (empty: nothing run)
run() {
  local name="$1" missing="$2" uid="$3" with_sudo="$4" want_rc="$5" want_log="$6"
  local path="$work/bin:/usr/bin:/bin"
  [ "$with_sudo" = yes ] || { mkdir -p "$work/nosudo"; for f in "$work"/bin/*; do [ "$(basename "$f")" = sudo ] || cp "$f" "$work/nosudo/"; done; path="$work/nosudo:/usr/bin:/bin"; }
  local log="$work/$name.log"; : >"$log"
  out="$(PATH="$path" MISSING="$missing" UID_SEEN="$uid" LOG="$log" bash "$script" 2>&1)"; rc=$?
  if [ "$rc" -ne "$want_rc" ]; then echo "FAIL $name: exit $rc, wanted $want_rc: $out"; failures=$((failures + 1)); fi
  if [ -z "$want_log" ]; then
    if [ -s "$log" ]; then echo "FAIL $name: ran $(cat "$log")"; failures=$((failures + 1)); fi
  elif ! grep -Eq "$want_log" <(tr '\n' ' ' <"$log"); then
    echo "FAIL $name: log '$(tr '\n' ' ' <"$log")' does not match '$want_log'"; failures=$((failures + 1))
  fi
}

run all-installed "" 1000 yes 0 ""
run root-no-sudo "cmake libsdl2-dev" 0 no 0 "^apt-get update -qq apt-get install -y -qq cmake libsdl2-dev $"
run user-with-sudo "g++" 1000 yes 0 "^sudo apt-get update -qq sudo apt-get install -y -qq g\+\+ $"
run user-without-sudo "g++" 1000 no 1 ""
message="$(PATH="$work/nosudo:/usr/bin:/bin" MISSING="g++" UID_SEEN=1000 LOG=/dev/null bash "$script" 2>&1)"
case "$message" in
  *"needs root: g++"*) ;;
  *) echo "FAIL user-without-sudo: the message does not name the missing package: $message"; failures=$((failures + 1)) ;;
esac

[ "$failures" -eq 0 ] && echo "setup script: all cases pass"
exit "$failures"
