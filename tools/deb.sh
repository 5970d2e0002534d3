#!/usr/bin/env bash
# Makes the Debian package and tries it as a player would, on this machine:
#
#   tools/deb.sh          build (the deb preset), package (cpack), lintian; install the
#                         package, play headless and take a screenshot from the installed
#                         files with the source tree's content out of reach, remove it and
#                         check that nothing of it is left under /usr
#   tools/deb.sh build    only build, package and lintian (installs nothing)
#
# Also checks that an install under another prefix, and a copy of that tree, run as they
# are. Installing needs root (or sudo), and tools/setup.sh package's tools. A machine that
# already has a whirlwood package keeps it: the install part is then skipped.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-all}
source_dir="$PWD"
start=$SECONDS
work=$(mktemp -d)
installed=no
started=()  # processes of ours still to end on the way out
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
# A failure after the install still removes the package.
cleanup() {
  for pid in "${started[@]}"; do kill "$pid" 2>/dev/null || true; done
  [ "$installed" = no ] || "${as_root[@]}" dpkg --purge whirlwood >/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "deb: $*" >&2; exit 1; }

cmake --preset deb >/dev/null
cmake --build --preset deb -j"$(nproc)" --target all screenshots >/dev/null
version=$(sed -n 's/^project(Whirlwood VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
deb="$source_dir/build/deb/whirlwood_${version}_$(dpkg --print-architecture).deb"
rm -f build/deb/whirlwood_*.deb
(cd build/deb && cpack -G DEB >/dev/null)
[ -f "$deb" ] || fail "cpack wrote no $(basename "$deb")"
lint_rc=0
lint=$(lintian --fail-on error --tag-display-limit 0 "$deb" 2>&1) || lint_rc=$?
grep -v "root privileges" <<<"$lint" || true
[ "$lint_rc" -eq 0 ] || fail "lintian found errors in $deb"
echo "deb: $(basename "$deb") built and checked by lintian"

# Runs a command with the source tree's content hidden under an empty folder (a private
# mount), so an installed game that reached into the source tree would fail. Where no
# private mount can be made the content stays in place, which says so.
hidden_source() {
  local hide='mount -t tmpfs -o ro,size=16k none "$0" && exec "$@"'
  if unshare --mount true 2>/dev/null; then
    unshare --mount sh -c "$hide" "$source_dir/content" "$@"
  elif unshare --map-root-user --mount true 2>/dev/null; then
    unshare --map-root-user --mount sh -c "$hide" "$source_dir/content" "$@"
  else
    echo "deb: no private mount here; the source tree's content stays in reach" >&2
    "$@"
  fi
}

# Plays 10 s of game time with the bot and takes a screenshot, with the game in $1.
play() {
  local games="$1" data="$work/data-$RANDOM"
  (cd / && hidden_source "$games/whirlwood" --headless --ticks 600 --autoplay --data-dir "$data") ||
    fail "$games/whirlwood did not play"
  (cd / && hidden_source "$games/whirlwood" --ticks 120 --screenshot "$work/shot.png" --data-dir "$data") ||
    fail "$games/whirlwood took no screenshot"
  file "$work/shot.png" | grep -q "PNG image data, 720 x 1280" || fail "$games/whirlwood's screenshot is no 720 x 1280 PNG"
  local checked
  checked=$(cd / && hidden_source "$games/whirlwood-content" check) || fail "$games/whirlwood-content check failed"
  case "$checked" in
    *"($(cd "$games/.." && pwd)/share/whirlwood/content)"*) ;;
    *) fail "$games/whirlwood-content did not check the content beside it: $checked" ;;
  esac
}

# The window the desktop matches to the menu entry: its class is the entry's
# StartupWMClass and it carries the 128-pixel icon, on a display of its own (Xvfb).
window_check() {
  local game="$1" fd_file="$work/display" xvfb game_pid display="" id=""
  Xvfb -displayfd 3 -screen 0 800x1000x24 -nolisten tcp 3>"$fd_file" 2>/dev/null &
  xvfb=$!
  started+=("$xvfb")
  for _ in $(seq 50); do display=$(cat "$fd_file"); [ -n "$display" ] && break; sleep 0.1; done
  [ -n "$display" ] || { kill "$xvfb"; fail "Xvfb did not start"; }
  DISPLAY=":$display" SDL_AUDIODRIVER=dummy "$game" --data-dir "$work/window-data" >"$work/window.log" 2>&1 &
  game_pid=$!
  started+=("$game_pid")
  # NOTE: the window exists (unmapped) a moment before its icon is set; wait for it to map.
  local props=""
  for _ in $(seq 100); do
    id=$(DISPLAY=":$display" xwininfo -root -tree 2>/dev/null | awk '/"Whirlwood"/ {print $1; exit}')
    if [ -n "$id" ] && DISPLAY=":$display" xwininfo -id "$id" 2>/dev/null | grep -q "IsViewable"; then
      props=$(DISPLAY=":$display" xprop -id "$id" WM_CLASS _NET_WM_ICON 2>&1) || true
      props=$(head -2 <<<"$props")
      break
    fi
    sleep 0.1
  done
  kill "$game_pid" 2>/dev/null || true
  wait "$game_pid" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
  started=()
  [ -n "$props" ] || { cat "$work/window.log" >&2; fail "$game showed no window"; }
  case "$props" in
    *'WM_CLASS(STRING) = "whirlwood", "whirlwood"'*'Icon (128 x 128)'*) ;;
    *) fail "$game's window lacks the entry's class or the icon: $props" ;;
  esac
}

# An install under another prefix, and a copy of it.
DESTDIR= cmake --install build/deb --prefix "$work/prefix" >/dev/null
play "$work/prefix/games"
cp -a "$work/prefix" "$work/copy"
rm -rf "$work/prefix"
play "$work/copy/games"
# Renamed, the window still says which entry it belongs to.
mv "$work/copy/games/whirlwood" "$work/copy/games/renamed"
window_check "$work/copy/games/renamed"
echo "deb: an install under another prefix and a copy of it play; the window has the entry's class and icon"

[ "$mode" = build ] && { echo "deb: $((SECONDS - start)) s"; exit 0; }
[ "$mode" = all ] || fail "unknown mode '$mode' (known: build)"

# NOTE: one install test at a time on a machine: two runs would remove each other's package.
exec 9>/tmp/whirlwood-deb-install.lock
flock -w 300 9 || fail "another tools/deb.sh held the install lock for 5 minutes"
if dpkg-query -W -f='${Status}' whirlwood 2>/dev/null | grep -q "install ok installed"; then
  echo "deb: a whirlwood package is installed on this machine; it is kept, and the install test skipped"
  echo "deb: $((SECONDS - start)) s"
  exit 0
fi
apt_wait=(-o DPkg::Lock::Timeout=120)
installed=yes  # from here on a failure removes what got in
# Other installs on the machine hold dpkg's lock for a while; wait for them.
for attempt in 1 2 3 4 5 6; do
  if out=$("${as_root[@]}" dpkg -i "$deb" 2>&1); then break; fi
  case "$out" in
    *"dependency problems"*)
      "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "${apt_wait[@]}" install -f -y -qq >/dev/null
      break ;;
    *lock*) sleep 10 ;;
    *) echo "$out" >&2; fail "dpkg -i $deb failed" ;;
  esac
done
dpkg-query -W -f='${Status}' whirlwood 2>/dev/null | grep -q "install ok installed" || fail "the package did not install"
# What the menu and the software centre read.
desktop-file-validate /usr/share/applications/whirlwood.desktop || fail "the desktop entry does not validate"
appstreamcli validate --no-net /usr/share/metainfo/*.Whirlwood.metainfo.xml >/dev/null ||
  { appstreamcli validate --no-net /usr/share/metainfo/*.Whirlwood.metainfo.xml; fail "the AppStream file does not validate"; }
for size in 16 24 32 48 64 128 192 256 512; do
  file "/usr/share/icons/hicolor/${size}x${size}/apps/whirlwood.png" | grep -q "PNG image data, $size x $size" ||
    fail "no ${size}x${size} icon"
done
exec_line=$(grep '^Exec=' /usr/share/applications/whirlwood.desktop)
[ "$exec_line" = "Exec=/usr/games/whirlwood %f" ] || fail "the desktop entry runs '$exec_line'"
window_check /usr/games/whirlwood
zcat /usr/share/man/man6/whirlwood.6.gz | grep -q -- 'autoplay' || fail "the manual page lacks the options"
play /usr/games
files=$(dpkg-query -L whirlwood)
"${as_root[@]}" dpkg --purge whirlwood >/dev/null
installed=no
left=()
while IFS= read -r path; do
  [ -e "$path" ] || continue
  # Shared folders (/usr/share/icons/...) stay when other packages use them.
  if [ -d "$path" ] && dpkg-query -S "$path" >/dev/null 2>&1; then continue; fi
  left+=("$path")
done <<<"$files"
[ ${#left[@]} -eq 0 ] || fail "left behind after removal: ${left[*]}"
echo "deb: installed, validated, played from /usr/games, removed without a trace"
echo "deb: $((SECONDS - start)) s"
