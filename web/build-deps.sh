#!/usr/bin/env bash
# Builds the libraries the browser build links (SDL2, freetype, SDL2_ttf)
# from Debian's own source packages with emscripten, into a prefix that is reused.
#
#   web/build-deps.sh PREFIX_PARENT     prints the prefix folder on its last line
#
# The prefix is keyed by the package versions, the compiler and this script's flags, so a
# cache kept outside the clone (WHIRLWOOD_WEB_DEPS, default ~/.cache/whirlwood-web) is
# reused across clones and rebuilt only when one of those changes. Needs deb-src lines in
# apt's sources (.ci/run adds them) to fetch the sources with `apt-get source`.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
parent="${1:-${WHIRLWOOD_WEB_DEPS:-$HOME/.cache/whirlwood-web}}"
jobs="${WHIRLWOOD_JOBS:-6}"
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

# Source package, upstream folder inside its orig tarball.
packages=(freetype libsdl2 libsdl2-ttf)

version_of() { apt-cache showsrc "$1" 2>/dev/null | sed -n 's/^Version: //p' | sort -V | tail -1; }

key="$(
  for p in "${packages[@]}"; do echo "$p $(version_of "$p")"; done
  emcc --version | head -1
  sha256sum "$0" | cut -d' ' -f1
)"
for p in "${packages[@]}"; do
  [ -n "$(version_of "$p")" ] || { echo "build-deps: no source package $p known to apt (add deb-src lines and run apt-get update)" >&2; exit 1; }
done
prefix="$parent/deps-$(echo "$key" | sha256sum | cut -c1-16)"
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

work="$(mktemp -d "${TMPDIR:-/tmp}/whirlwood-deps.XXXXXX")"
trap 'rm -rf "$work"' EXIT
mkdir -p "$parent"
rm -rf "$prefix.partial"
mkdir -p "$prefix.partial"

cd "$work"
# Only the upstream tarballs are used: Debian's patches concern packaging for Debian.
apt-get source --download-only -qq "${packages[@]}" >/dev/null 2>&1 || apt-get source --download-only "${packages[@]}"
for t in *.orig.tar.*; do tar xf "$t"; done
src() { find "$work" -maxdepth 1 -type d -name "$1-*" | head -1; }

common=(-DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix.partial" -DBUILD_SHARED_LIBS=OFF
        -DCMAKE_C_FLAGS="-O2" -DCMAKE_FIND_ROOT_PATH="$prefix.partial" -DCMAKE_PREFIX_PATH="$prefix.partial")
build() {  # folder, cmake options...
  local dir="$1"; shift
  emcmake cmake -S "$dir" -B "$dir/build" -G "Unix Makefiles" "${common[@]}" "$@" >"$dir.log" 2>&1 \
    || { tail -30 "$dir.log" >&2; exit 1; }
  cmake --build "$dir/build" -j"$jobs" >>"$dir.log" 2>&1 || { tail -30 "$dir.log" >&2; exit 1; }
  cmake --install "$dir/build" >>"$dir.log" 2>&1 || { tail -30 "$dir.log" >&2; exit 1; }
}

# freetype: the TrueType parts only, no compressed fonts, no outside libraries.
build "$(src freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON &
ft=$!
# SDL2: video, rendering (GLES2), events, audio, joystick (the browser's Gamepad); no
# threads, no haptic, sensors, power or shared objects.
build "$(src SDL2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON \
  -DSDL_THREADS=OFF -DSDL_HAPTIC=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF -DSDL_LOCALE=OFF \
  -DSDL_HIDAPI=OFF -DSDL_LOADSO=OFF -DSDL_ATOMIC=OFF
wait "$ft"
build "$(src SDL2_ttf)" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
  -DSDL2TTF_INSTALL=ON -DSDL2_DIR="$prefix.partial/lib/cmake/SDL2"

rm -rf "$prefix"
mv "$prefix.partial" "$prefix"
printf '%s\n' "$key" >"$prefix/.complete"
echo "$prefix"
