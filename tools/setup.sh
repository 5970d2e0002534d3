#!/usr/bin/env bash
# Installs the Debian packages that building, playing and testing Whirlwood need, and only
# those that are missing: on a machine that has them all it does nothing (and asks for no
# password). Runs as root (containers, where sudo is often absent) or as a user with sudo.
#
#   tools/setup.sh            building, playing and the test suite
#   tools/setup.sh web        also the browser build: emscripten, chromium, and the deb-src
#                             lines its libraries are compiled from
#   tools/setup.sh fuzz       also clang with its sanitizer and fuzzer runtimes
#   tools/setup.sh windows    also the Windows build: MinGW-w64 (posix threads), Wine, NSIS,
#                             zip, and the deb-src lines its libraries are compiled from
#   tools/setup.sh package    also what makes and checks the Debian package: dpkg-shlibdeps,
#                             lintian, the desktop entry's and AppStream file's validators,
#                             help2man for the manual pages, a display of its own (Xvfb) to
#                             check the window's class and icon
#   tools/setup.sh measure    also a virtual display and software GL for
#                             tools/measure-window.sh
#
# To add a package, add it to a list below; nothing else needs to change.
set -euo pipefail

packages=(
  cmake g++ make pkg-config ccache
  libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libpng-dev
  libfontconfig-dev fonts-dejavu-core python3
)
web_packages=(emscripten chromium)
fuzz_packages=(clang libclang-rt-14-dev)
# NOTE: the posix thread model of MinGW-w64 is the one with std::thread; the win32 one
# lacks it. wine64 alone is not on PATH: the wine package brings the `wine` wrapper.
# xvfb gives the Windows window a display to open on under Wine in the package test.
windows_packages=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-tools
                  wine64 wine nsis zip xvfb)
package_packages=(dpkg-dev file lintian desktop-file-utils appstream help2man xvfb x11-utils)
measure_packages=(xvfb x11-utils libgl1-mesa-dri)

want_sources=no
for group in "$@"; do
  case "$group" in
    web) packages+=("${web_packages[@]}"); want_sources=yes ;;
    fuzz) packages+=("${fuzz_packages[@]}") ;;
    windows) packages+=("${windows_packages[@]}"); want_sources=yes ;;
    package) packages+=("${package_packages[@]}") ;;
    measure) packages+=("${measure_packages[@]}") ;;
    *) echo "setup: unknown group '$group' (known: web, fuzz, windows, package, measure)" >&2; exit 2 ;;
  esac
done

# The deb-src lines are derived from the machine's own configured sources (the same URIs,
# suites and components, with Types: deb-src) rather than written out here: a machine with
# another mirror, a local proxy or another Debian release then keeps working, and nothing
# in the project names an archive or a release. Only the distribution's own entries are
# taken (a suite named after the release in /etc/os-release); third-party repositories
# rarely publish sources and would make apt-get update fail.
# NOTE: the two paths below are moved only by tests/tools/SetupScriptTest.sh.
apt_dir="${WHIRLWOOD_SETUP_APT_DIR:-/etc/apt}"
os_release="${WHIRLWOOD_SETUP_OS_RELEASE:-/etc/os-release}"
own_sources="$apt_dir/sources.list.d/whirlwood-src.sources"

derive_source_lines() {
  local codename
  codename="$(. "$os_release" && echo "${VERSION_CODENAME:-}")"
  if [ -z "$codename" ]; then
    echo "setup: $os_release names no VERSION_CODENAME; add deb-src lines by hand" >&2
    return 1
  fi
  local files=()
  for f in "$apt_dir"/sources.list "$apt_dir"/sources.list.d/*.list "$apt_dir"/sources.list.d/*.sources; do
    [ -f "$f" ] && [ "$f" != "$own_sources" ] && files+=("$f")
  done
  [ ${#files[@]} -gt 0 ] || { echo "setup: no apt sources configured in $apt_dir" >&2; return 1; }
  # deb822 stanzas (*.sources): field names in any case, a field may go on over indented
  # lines (Signed-By often holds a whole key that way; its lines are kept as they are), a
  # stanza with "Enabled: no" is off. One-line entries: [options], then URI, suite and
  # components, perhaps followed by a comment.
  local lines
  lines="$(awk -v codename="$codename" '
    function ours(suite) { return suite == codename || index(suite, codename "-") == 1 }
    function flush() {
      if (enabled != "no" && types ~ /(^| )deb( |$)/ && uris != "" && suites != "") {
        n = split(suites, s, " "); keep = ""
        for (i = 1; i <= n; i++) if (ours(s[i])) keep = keep " " s[i]
        if (keep != "") {
          printf "Types: deb-src\nURIs: %s\nSuites:%s\nComponents: %s\n", uris, keep, comps
          if (signed != "") printf "Signed-By: %s\n", signed
          printf "\n"
        }
      }
      types = uris = suites = comps = signed = enabled = key = ""
    }
    FILENAME ~ /\.sources$/ {
      if ($0 ~ /^[ \t]*$/) { flush(); next }
      if ($0 ~ /^#/) next
      if ($0 ~ /^[ \t]/) {
        if (key == "signed-by") signed = signed "\n" $0
        else if (key != "") { more = $0; gsub(/^[ \t]+|[ \t]+$/, "", more); add(key, more) }
        next
      }
      key = tolower($1); sub(/:.*$/, "", key)
      value = $0; sub(/^[^:]*:[ \t]*/, "", value); sub(/[ \t]+$/, "", value)
      add(key, value)
      next
    }
    function add(k, v) {
      if (v == "") return
      if (k == "types") types = types (types == "" ? "" : " ") v
      else if (k == "uris") uris = uris (uris == "" ? "" : " ") v
      else if (k == "suites") suites = suites (suites == "" ? "" : " ") v
      else if (k == "components") comps = comps (comps == "" ? "" : " ") v
      else if (k == "signed-by") signed = signed (signed == "" ? "" : "\n ") v
      else if (k == "enabled") enabled = tolower(v)
    }
    FNR == 1 { flush() }
    /^deb[ \t]/ {
      line = $0; sub(/#.*$/, "", line); sub(/^deb[ \t]+/, "", line); opts = ""
      if (line ~ /^\[/) { opts = substr(line, 1, index(line, "]")); line = substr(line, index(line, "]") + 1) }
      n = split(line, f, " ")
      if (n >= 3 && ours(f[2])) {
        printf "Types: deb-src\nURIs: %s\nSuites: %s\nComponents:", f[1], f[2]
        for (i = 3; i <= n; i++) printf " %s", f[i]
        printf "\n"
        if (match(opts, /signed-by=[^] ]+/)) printf "Signed-By: %s\n", substr(opts, RSTART + 10, RLENGTH - 10)
        printf "\n"
      }
    }
    END { flush() }
  ' "${files[@]}")" || return 1
  if [ -z "$lines" ]; then
    echo "setup: none of the apt sources in $apt_dir is for this release ($codename); add deb-src lines by hand" >&2
    return 1
  fi
  printf '%s\n' "$lines"
}

installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"
}

missing=()
for package in "${packages[@]}"; do
  installed "$package" || missing+=("$package")
done
# The browser and Windows builds compile SDL and friends from Debian's source packages.
need_sources=no
if [ "$want_sources" = yes ] && [ -z "$(apt-cache showsrc libsdl2 2>/dev/null | head -1)" ]; then
  need_sources=yes
fi
[ ${#missing[@]} -eq 0 ] && [ "$need_sources" = no ] && exit 0

if ! command -v apt-get >/dev/null 2>&1; then
  echo "setup: apt-get not found; install these packages with your system's tools: ${missing[*]}" >&2
  exit 1
fi

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "setup: these packages are missing and installing them needs root: ${missing[*]}" >&2
    echo "setup: run this script as root, or install sudo" >&2
    exit 1
  fi
  as_root=(sudo)
fi

if [ "$need_sources" = yes ]; then
  echo "setup: adding source lines (deb-src) for the browser and Windows builds' libraries"
  # Derived in full before anything is written: a failure leaves the sources as they were.
  source_lines="$(derive_source_lines)"
  printf '%s\n' "$source_lines" | "${as_root[@]}" tee "$own_sources" >/dev/null
fi
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
fi
