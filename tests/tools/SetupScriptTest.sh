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
stub apt-cache 'exit 0'  # no source package is known yet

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

# The browser build's deb-src lines, derived from a made-up machine's apt folder and
# os-release. sources_case NAME EXPECT_RC EXPECTED: EXPECTED is the whole file written
# (rc 0) or a piece of the message (otherwise, and then nothing may be written).
apt="$work/apt"
new_machine() {
  rm -rf "$apt"; mkdir -p "$apt/sources.list.d"
  printf 'ID=debian\nVERSION_CODENAME=%s\n' "${1-pine}" >"$work/os-release"
}
sources_case() {
  local name="$1" want_rc="$2" want="$3" written="$apt/sources.list.d/whirlwood-src.sources"
  local log="$work/$name.log"; : >"$log"
  out="$(PATH="$work/bin:/usr/bin:/bin" MISSING="" UID_SEEN=0 LOG="$log" WHIRLWOOD_SETUP_APT_DIR="$apt" \
         WHIRLWOOD_SETUP_OS_RELEASE="$work/os-release" bash "$script" web 2>&1)"; rc=$?
  if [ "$rc" -ne "$want_rc" ]; then echo "FAIL $name: exit $rc, wanted $want_rc: $out"; failures=$((failures + 1)); return; fi
  if [ "$want_rc" -eq 0 ]; then
    if [ "$(cat "$written" 2>/dev/null)" != "$want" ]; then
      echo "FAIL $name: wrote"; cat "$written" 2>/dev/null; echo "--- wanted"; echo "$want"; failures=$((failures + 1))
    fi
    grep -q "apt-get update" "$log" || { echo "FAIL $name: apt-get update did not run"; failures=$((failures + 1)); }
  else
    case "$out" in *"$want"*) ;; *) echo "FAIL $name: message '$out' lacks '$want'"; failures=$((failures + 1)) ;; esac
    if [ -e "$written" ]; then echo "FAIL $name: wrote $written anyway"; failures=$((failures + 1)); fi
    if [ -s "$log" ]; then echo "FAIL $name: ran $(cat "$log")"; failures=$((failures + 1)); fi
  fi
}

# deb822: only the release's own suites, comments and other stanzas left out, field names
# in any case; a stanza that is switched off and a third-party one give nothing.
new_machine
cat >"$apt/sources.list.d/distro.sources" <<'SRC'
Types: deb
# a note inside the stanza
URIs: http://mirror.example/distro
Suites: pine pine-updates stable-backports
Components: main contrib
Signed-By: /usr/share/keyrings/distro.gpg

types: deb
uris: http://mirror.example/distro-security
suites: pine-security
components: main

Types: deb
URIs: http://mirror.example/off
Suites: pine
Components: main
Enabled: no
SRC
cat >"$apt/sources.list.d/vendor.sources" <<'SRC'
Types: deb
URIs: https://vendor.example/apt
Suites: nodistro
Components: main
SRC
sources_case deb822 0 "$(cat <<'WANT'
Types: deb-src
URIs: http://mirror.example/distro
Suites: pine pine-updates
Components: main contrib
Signed-By: /usr/share/keyrings/distro.gpg

Types: deb-src
URIs: http://mirror.example/distro-security
Suites: pine-security
Components: main
WANT
)"

# A key written into the stanza itself goes along line for line; a field may go on over
# indented lines.
new_machine
cat >"$apt/sources.list.d/inline.sources" <<'SRC'
Types: deb
URIs: http://mirror.example/distro
Suites: pine
 pine-updates
Components: main
Signed-By:
 -----BEGIN PGP PUBLIC KEY BLOCK-----
 .
 mQINBGPL0BUBEADmW5NdOOHwPIJlgPu6JDcKw/NZJPR8lsD9K7UgrF6nP+LoWkq+
 -----END PGP PUBLIC KEY BLOCK-----
SRC
sources_case inline-key 0 "$(cat <<'WANT'
Types: deb-src
URIs: http://mirror.example/distro
Suites: pine pine-updates
Components: main
Signed-By: 
 -----BEGIN PGP PUBLIC KEY BLOCK-----
 .
 mQINBGPL0BUBEADmW5NdOOHwPIJlgPu6JDcKw/NZJPR8lsD9K7UgrF6nP+LoWkq+
 -----END PGP PUBLIC KEY BLOCK-----
WANT
)"

# One-line entries: options, a comment at the end of the line, a commented-out line and a
# third party whose suite only contains the release's name. Our own earlier file is never
# read back.
new_machine
cat >"$apt/sources.list" <<'SRC'
deb [arch=amd64 signed-by=/usr/share/keyrings/distro.gpg] http://mirror.example/distro pine main non-free # the main archive
# deb http://mirror.example/distro pine-proposed main
deb https://vendor.example/apt vendor-pine main
deb-src http://mirror.example/other pine main
SRC
printf 'Types: deb\nURIs: http://stale.example\nSuites: pine\nComponents: main\n' >"$apt/sources.list.d/whirlwood-src.sources"
sources_case one-line 0 "$(cat <<'WANT'
Types: deb-src
URIs: http://mirror.example/distro
Suites: pine
Components: main non-free
Signed-By: /usr/share/keyrings/distro.gpg
WANT
)"

# Nothing for this release, or no release named: a clear message, and the sources stay as
# they were.
new_machine
printf 'deb http://mirror.example/distro fir main\n' >"$apt/sources.list"
sources_case other-release 1 "none of the apt sources in $apt is for this release (pine)"
new_machine ""
printf 'deb http://mirror.example/distro pine main\n' >"$apt/sources.list"
sources_case no-codename 1 "names no VERSION_CODENAME"
new_machine
sources_case no-sources 1 "no apt sources configured in $apt"

[ "$failures" -eq 0 ] && echo "setup script: all cases pass"
exit "$failures"
