#!/usr/bin/env bash
# Builds the libraries the browser build links, once, into build/web-deps/ (a prefix with
# include/, lib/ and the CMake and pkg-config files the engine's folders look for).
#   SDL2 and Bullet: Debian's source packages, fetched through an apt configuration of our own
#     (deb-src on a copy of the system's sources, its own lists and cache under build/), so the
#     system's sources and lists stay as they are; built with emcmake.
#   stb and tinygltf: Debian ships them as shared libraries; their implementation units are
#     compiled with emcc into static libraries.
#   GLM, nlohmann-json and Boost: header-only, linked in from the system include folder.
# A stamp file records what was built; a matching stamp makes this script a no-op.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
deps=$root/build/web-deps
scratch=$root/build/web-src
stamp_text="sdl2=$(dpkg-query -W -f='${Version}' libsdl2-dev) bullet=$(dpkg-query -W -f='${Version}' libbullet-dev)\
 stb=$(dpkg-query -W -f='${Version}' libstb-dev) tinygltf=$(dpkg-query -W -f='${Version}' libtinygltf-dev)\
 emscripten=$(dpkg-query -W -f='${Version}' emscripten) recipe=$(sha1sum "$0" | cut -c1-12)"
if [[ -f $deps/stamp && "$(cat "$deps/stamp")" == "$stamp_text" ]]; then exit 0; fi

jobs=${WEB_DEPS_JOBS:-$(nproc)}
echo "web-deps: building SDL2, Bullet, stb and tinygltf for the browser into build/web-deps (minutes, once)"
rm -rf "$deps" "$scratch"
mkdir -p "$deps/include" "$deps/lib/pkgconfig" "$scratch"
log=$scratch/build.log
run() { "$@" >>"$log" 2>&1 || { tail -40 "$log" >&2; echo "web-deps: failed: $*" >&2; exit 1; }; }

# --- sources through a scratch apt configuration -------------------------------------------
aptdir=$scratch/apt
mkdir -p "$aptdir/sources" "$aptdir/lists/partial" "$aptdir/cache/archives/partial"
for f in /etc/apt/sources.list.d/*.sources; do
  [[ -f $f ]] || continue
  sed -E 's/^Types:.*/Types: deb deb-src/' "$f" >"$aptdir/sources/$(basename "$f")"
done
if [[ -f /etc/apt/sources.list ]]; then
  sed -nE 's/^deb (.*)/deb-src \1/p' /etc/apt/sources.list >"$aptdir/sources/legacy.list"
  grep -E '^deb ' /etc/apt/sources.list >>"$aptdir/sources/legacy.list" || true
fi
cat >"$aptdir/apt.conf" <<CONF
Dir::Etc::SourceList "/dev/null";
Dir::Etc::SourceParts "$aptdir/sources";
Dir::State::Lists "$aptdir/lists";
Dir::Cache "$aptdir/cache";
CONF
export APT_CONFIG=$aptdir/apt.conf
run apt-get update
(cd "$scratch" && run apt-get source -q libsdl2 bullet)
sdl_src=$(find "$scratch" -maxdepth 1 -type d -name 'libsdl2-*' | head -1)
bullet_src=$(find "$scratch" -maxdepth 1 -type d -name 'bullet-*' | head -1)
[[ -d $sdl_src && -d $bullet_src ]] || { echo "web-deps: source packages missing after apt-get source" >&2; exit 1; }

# --- SDL2 and Bullet with emcmake ----------------------------------------------------------
run emcmake cmake -S "$sdl_src" -B "$scratch/sdl-build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$deps" -DSDL_STATIC=ON -DSDL_SHARED=OFF -DSDL_THREADS=OFF -DSDL_TEST=OFF
run cmake --build "$scratch/sdl-build" -j "$jobs"
run cmake --install "$scratch/sdl-build"
run emcmake cmake -S "$bullet_src" -B "$scratch/bullet-build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$deps" -DUSE_DOUBLE_PRECISION=OFF -DBUILD_SHARED_LIBS=OFF \
  -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_BULLET2_DEMOS=OFF -DBUILD_EXTRAS=OFF \
  -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF -DINSTALL_LIBS=ON -DINSTALL_CMAKE_FILES=OFF
run cmake --build "$scratch/bullet-build" -j "$jobs"
run cmake --install "$scratch/bullet-build"

# --- header-only libraries -----------------------------------------------------------------
for d in glm nlohmann boost; do ln -sfn "/usr/include/$d" "$deps/include/$d"; done
mkdir -p "$deps/share/cmake"
cp -r /usr/share/cmake/nlohmann_json "$deps/share/cmake/"

# --- stb and tinygltf as static libraries ----------------------------------------------------
mkdir -p "$deps/include/stb"
cp /usr/include/stb/*.h "$deps/include/stb/"
cp /usr/include/tiny_gltf.h "$deps/include/"
cat >"$scratch/stb.c" <<'C'
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_TRUETYPE_IMPLEMENTATION
#define STB_RECT_PACK_IMPLEMENTATION
#include "stb_image.h"
#include "stb_image_write.h"
#include "stb_rect_pack.h"
#include "stb_truetype.h"
#include "stb_vorbis.h"
C
run emcc -O2 -c "$scratch/stb.c" -I"$deps/include/stb" -o "$scratch/stb.o"
run emar rcs "$deps/lib/libstb.a" "$scratch/stb.o"
# tinygltf without exceptions: a bad file is an error return, never a throw.
cat >"$scratch/tinygltf.cc" <<'C'
#define TINYGLTF_IMPLEMENTATION
#define TINYGLTF_NOEXCEPTION
#include <stb_image.h>
#include <stb_image_write.h>
#include "tiny_gltf.h"
C
run em++ -std=c++17 -O2 -c "$scratch/tinygltf.cc" -I"$deps/include" -I"$deps/include/stb" \
  -DTINYGLTF_NO_INCLUDE_STB_IMAGE -DTINYGLTF_NO_INCLUDE_STB_IMAGE_WRITE -o "$scratch/tinygltf.o"
run emar rcs "$deps/lib/libtinygltf.a" "$scratch/tinygltf.o"

# --- how CMake finds them ------------------------------------------------------------------
cat >"$deps/lib/pkgconfig/stb.pc" <<PC
prefix=$deps
Name: stb
Description: stb single-file libraries, compiled for the browser
Version: 0.0
Libs: -L\${prefix}/lib -lstb
Cflags: -I\${prefix}/include/stb
PC
# The GL headers: a small header over GLES3/gl3.h stands in for libepoxy (tools/web/include).
cat >"$deps/lib/pkgconfig/epoxy.pc" <<PC
Name: epoxy
Description: WebGL 2 through GLES3/gl3.h
Version: 1.5
Libs:
Cflags: -I$root/tools/web/include
PC
mkdir -p "$deps/lib/cmake/TinyGLTF"
cat >"$deps/lib/cmake/TinyGLTF/TinyGLTFConfig.cmake" <<CM
add_library(TinyGLTF::TinyGLTF STATIC IMPORTED)
set_target_properties(TinyGLTF::TinyGLTF PROPERTIES
  IMPORTED_LOCATION "$deps/lib/libtinygltf.a"
  INTERFACE_INCLUDE_DIRECTORIES "$deps/include"
  INTERFACE_COMPILE_DEFINITIONS "TINYGLTF_NOEXCEPTION")
CM
echo "$stamp_text" >"$deps/stamp"
echo "web-deps: done"
