#!/usr/bin/env bash
# Builds the static libraries the Windows build links (zlib, libpng, freetype, SDL2,
# SDL2_ttf; SDL2_image and GoogleTest for the tests) with MinGW-w64 from Debian's own
# source packages (and /usr/src/googletest), into a prefix that is reused.
#
#   windows/build-deps.sh PREFIX_PARENT     prints the prefix folder on its last line
#
# The prefix is keyed by the package versions, the compiler, the toolchain file and this
# script, so a cache kept outside the clone (WHIRLWOOD_WINDOWS_DEPS, default
# ~/.cache/whirlwood-windows) is reused across clones and rebuilt only when one of those
# changes. Needs deb-src lines in apt's sources (tools/setup.sh windows adds them).
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
parent="${1:-${WHIRLWOOD_WINDOWS_DEPS:-$HOME/.cache/whirlwood-windows}}"
jobs="${WHIRLWOOD_JOBS:-$(nproc)}"
toolchain="$here/mingw-w64.cmake"
cc=x86_64-w64-mingw32-gcc-posix

packages=(zlib libpng1.6 freetype libsdl2 libsdl2-ttf libsdl2-image)

version_of() { apt-cache showsrc "$1" 2>/dev/null | sed -n 's/^Version: //p' | sort -V | tail -1; }

for p in "${packages[@]}"; do
  [ -n "$(version_of "$p")" ] || { echo "build-deps: no source package $p known to apt (run tools/setup.sh windows)" >&2; exit 1; }
done
[ -f /usr/src/googletest/CMakeLists.txt ] || { echo "build-deps: /usr/src/googletest is missing (install googletest)" >&2; exit 1; }
key="$(
  for p in "${packages[@]}"; do echo "$p $(version_of "$p")"; done
  echo "googletest $(dpkg-query -W -f='${Version}' googletest 2>/dev/null)"
  "$cc" --version | head -1
  sha256sum "$0" "$toolchain" | cut -d' ' -f1
)"
prefix="$parent/deps-$(echo "$key" | sha256sum | cut -c1-16)"
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

work="$(mktemp -d "${TMPDIR:-/tmp}/whirlwood-windeps.XXXXXX")"
trap 'rm -rf "$work"' EXIT
mkdir -p "$parent"
rm -rf "$prefix.partial"
mkdir -p "$prefix.partial/lib" "$prefix.partial/include"
out="$prefix.partial"

cd "$work"
# Only the upstream tarballs are used: Debian's patches concern packaging for Debian.
apt-get source --download-only -qq "${packages[@]}" >/dev/null 2>&1 || apt-get source --download-only "${packages[@]}"
for t in *.orig.tar.*; do tar xf "$t"; done
src() { find "$work" -maxdepth 1 -type d -name "$1-*" | head -1; }

common=(-DCMAKE_TOOLCHAIN_FILE="$toolchain" -DWHIRLWOOD_WINDOWS_PREFIX="$out"
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$out" -DBUILD_SHARED_LIBS=OFF
        -DCMAKE_C_FLAGS="-O2" -DCMAKE_PREFIX_PATH="$out")
build() {  # folder, cmake options...
  local dir="$1"; shift
  cmake -S "$dir" -B "$dir/build" -G "Unix Makefiles" "${common[@]}" "$@" >"$dir.log" 2>&1 \
    || { tail -30 "$dir.log" >&2; exit 1; }
  cmake --build "$dir/build" -j"$jobs" >>"$dir.log" 2>&1 || { tail -30 "$dir.log" >&2; exit 1; }
  cmake --install "$dir/build" >>"$dir.log" 2>&1 || { tail -30 "$dir.log" >&2; exit 1; }
}

# NOTE: zlib's CMake build always adds the DLL, whose resource file (win32/zlib1.rc) the
# Debian tarball lacks, so the static library is compiled here by hand.
(
  cd "$(src zlib)"
  for c in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate inftrees \
           trees uncompr zutil; do
    "$cc" -O2 -c "$c.c" -o "$c.o"
  done
  x86_64-w64-mingw32-ar rcs "$out/lib/libz.a" ./*.o
  cp zlib.h zconf.h "$out/include/"
) >"$work/zlib.log" 2>&1 || { tail -30 "$work/zlib.log" >&2; exit 1; }

zlib=(-DZLIB_INCLUDE_DIR="$out/include" -DZLIB_LIBRARY="$out/lib/libz.a")
build "$(src libpng)" "${zlib[@]}" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF &
png=$!
# NOTE: with zlib disabled freetype compiles its own copy, which clashes with libpng's at
# link time; it uses the same zlib instead.
build "$(src freetype)" "${zlib[@]}" -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON &
ft=$!
build "$(src SDL2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON
wait "$png" "$ft"
build "$(src SDL2_ttf)" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
  -DSDL2TTF_INSTALL=ON -DSDL2_DIR="$out/lib/cmake/SDL2" "${zlib[@]}" &
ttf=$!
# Tests only (they read the pictures back): PNG through the bundled stb decoder.
build "$(src SDL2_image)" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
  -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_AVIF=OFF \
  -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_INSTALL=ON \
  -DSDL2_DIR="$out/lib/cmake/SDL2" &
img=$!
cp -r /usr/src/googletest "$work/googletest-src"
build "$work/googletest-src" -DINSTALL_GTEST=ON -DBUILD_GMOCK=ON
wait "$ttf" "$img"

# The packages' CMake and pkg-config files name the folder they were installed into.
grep -rlF "$out" "$out/lib/cmake" "$out/lib/pkgconfig" | xargs -r sed -i "s|$out|$prefix|g"
rm -rf "$prefix"
mv "$prefix.partial" "$prefix"
printf '%s\n' "$key" >"$prefix/.complete"
echo "$prefix"
