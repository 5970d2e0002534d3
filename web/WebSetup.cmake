# Settings shared by the browser build (whirlwood.html) and the node build
# (whirlwood-node.js). Included from the top-level CMakeLists when the compiler is emcc.

# NOTE: code compiled at -Os/-Oz ran several times slower in the browser. Link-time
# optimisation lets the many small accessors of the engine inline across its sources
# (a tenth off the tick); -O3 over -O2 adds little but costs nothing in download.
set(CMAKE_CXX_FLAGS_RELEASE "-O3 -flto -DNDEBUG" CACHE STRING "" FORCE)
set(CMAKE_EXECUTABLE_SUFFIX_CXX ".js")
# Table and save parse errors are exceptions inside the JSON library; they must stay
# catchable, so real WebAssembly exceptions rather than none.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
# A timed sequence hands control straight to the coroutine it resumes (symmetric
# transfer), which WebAssembly can do only with tail calls (every current browser and
# node 20 have them).
add_compile_options(-mtail-call)
add_link_options(-mtail-call)
# Filling and copying images (the procedural art) is much of the work: real bulk-memory
# instructions instead of byte loops, and SIMD where the compiler finds it.
add_compile_options(-mbulk-memory -msimd128)
add_link_options(-mbulk-memory -msimd128)
# No threads in the page (shared memory would need cross-origin isolation headers from
# every server): saves, art, sound and the audio device are made inline instead.
set(WHIRLWOOD_THREADS OFF CACHE BOOL "" FORCE)
# The C++ library's coroutine types are still the experimental ones (engine/CoroutineSupport.h).
add_compile_options(-Wno-deprecated-experimental-coroutine)

# The libraries, built once from Debian's source packages and cached by version.
include(cmake/CachedLibraries.cmake)
whirlwood_cached_libraries(SCRIPT web/build-deps.sh CACHE WHIRLWOOD_WEB_DEPS FOLDER whirlwood-web LABEL "browser"
                           PREFIX WHIRLWOOD_WEB_PREFIX)

# nlohmann-json is header-only: Debian's copy, searched after emscripten's own headers so
# that none of the host's C library headers shadow them.
add_library(nlohmann_json INTERFACE)
target_compile_options(nlohmann_json INTERFACE -idirafter /usr/include)
add_library(nlohmann_json::nlohmann_json ALIAS nlohmann_json)
