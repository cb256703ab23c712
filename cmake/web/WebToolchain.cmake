# The browser build: emscripten's own toolchain, then the libraries of build/web-deps (made by
# tools/web/deps.sh) searched before emscripten's, so that nothing asks for emscripten's ports,
# which download at build time.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

get_filename_component(DD_WEB_DEPS "${CMAKE_CURRENT_LIST_DIR}/../../build/web-deps" ABSOLUTE)
list(PREPEND CMAKE_FIND_ROOT_PATH "${DD_WEB_DEPS}")
list(PREPEND CMAKE_PREFIX_PATH "${DD_WEB_DEPS}")
# FindOpenAL for emscripten's own OpenAL (-lopenal), with the imported target the engine uses.
list(PREPEND CMAKE_MODULE_PATH "${CMAKE_CURRENT_LIST_DIR}/modules")
set(ENV{PKG_CONFIG_LIBDIR} "${DD_WEB_DEPS}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
set(Boost_INCLUDE_DIR "${DD_WEB_DEPS}/include" CACHE PATH "Boost headers for the browser build")
set(Boost_NO_BOOST_CMAKE ON CACHE BOOL "")

# Linking the game for the page: WebGL 2 only, a heap that may grow from 64 MiB, IndexedDB for
# the store (tools/web/pre.js mounts it before main), the state query the browser test reads,
# and the file system for the test's own reads and writes of the store.
set(DD_WEB_TOOLS "${CMAKE_CURRENT_LIST_DIR}/../../tools/web")
string(JOIN " " CMAKE_EXE_LINKER_FLAGS_INIT
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
  -lidbfs.js "--pre-js ${DD_WEB_TOOLS}/pre.js"
  -sFORCE_FILESYSTEM=1 -sEXPORTED_FUNCTIONS=_main,_dd_state
  -sEXPORTED_RUNTIME_METHODS=FS,FS_createPath,FS_createDataFile,addRunDependency,removeRunDependency,UTF8ToString
  -sEXIT_RUNTIME=0)

# libc++ 14 has coroutines only as <experimental/coroutine> (engine/core/Coroutine.h picks it);
# clang 14 then warns on every coroutine that the experimental form will go.
set(CMAKE_CXX_FLAGS_INIT "-Wno-deprecated-experimental-coroutine")
