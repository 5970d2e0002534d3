#!/usr/bin/env bash
# Installs the Debian packages that building, playing and testing Whirlwood need, and only
# those that are missing: on a machine that has them all it does nothing (and asks for no
# password). Runs as root (containers, where sudo is often absent) or as a user with sudo.
#
#   tools/setup.sh            building, playing and the test suite
#   tools/setup.sh web        also the browser build: emscripten, chromium, and the deb-src
#                             lines its libraries are compiled from
#   tools/setup.sh fuzz       also clang with its sanitizer and fuzzer runtimes
#
# To add a package, add it to a list below; nothing else needs to change.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libpng-dev
  libfontconfig-dev fonts-dejavu-core
)
web_packages=(emscripten chromium python3)
fuzz_packages=(clang libclang-rt-14-dev)

want_sources=no
for group in "$@"; do
  case "$group" in
    web) packages+=("${web_packages[@]}"); want_sources=yes ;;
    fuzz) packages+=("${fuzz_packages[@]}") ;;
    *) echo "setup: unknown group '$group' (known: web, fuzz)" >&2; exit 2 ;;
  esac
done

installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"
}

missing=()
for package in "${packages[@]}"; do
  installed "$package" || missing+=("$package")
done
# The browser build compiles SDL and friends from Debian's source packages.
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
  echo "setup: adding Debian's source lines (deb-src) for the browser build's libraries"
  printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: bookworm bookworm-updates\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' |
    "${as_root[@]}" tee /etc/apt/sources.list.d/whirlwood-src.sources >/dev/null
fi
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
fi
