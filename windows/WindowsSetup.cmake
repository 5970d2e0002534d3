# Settings of the Windows build (MinGW-w64, cross-compiled with windows/mingw-w64.cmake).
# Included from the top-level CMakeLists when the target is Windows.

# The libraries, built once from Debian's source packages and cached by version.
include(cmake/CachedLibraries.cmake)
whirlwood_cached_libraries(SCRIPT windows/build-deps.sh CACHE WHIRLWOOD_WINDOWS_DEPS FOLDER whirlwood-windows LABEL "Windows"
                           PREFIX WHIRLWOOD_WINDOWS_PREFIX)
list(PREPEND CMAKE_FIND_ROOT_PATH ${WHIRLWOOD_WINDOWS_PREFIX})
list(PREPEND CMAKE_PREFIX_PATH ${WHIRLWOOD_WINDOWS_PREFIX})

# One self-contained executable: the C++ runtime, libgcc and winpthreads linked in, so
# that it imports only Windows' own DLLs.
add_link_options(-static)
# Windows 10 and later; Unicode entry points of the Windows API.
add_compile_definitions(_WIN32_WINNT=0x0A00 WINVER=0x0A00 UNICODE _UNICODE NOMINMAX WIN32_LEAN_AND_MEAN)

# nlohmann-json is header-only: Debian's copy, taken alone into the build folder so that
# none of the host's C library headers in /usr/include shadow MinGW's.
file(COPY /usr/include/nlohmann DESTINATION ${CMAKE_BINARY_DIR}/third-party/include)
add_library(nlohmann_json INTERFACE)
target_include_directories(nlohmann_json SYSTEM INTERFACE ${CMAKE_BINARY_DIR}/third-party/include)
add_library(nlohmann_json::nlohmann_json ALIAS nlohmann_json)

# The window backend's libraries. NOTE: SDL's header renames main to SDL_main (and with
# it engine::Camera::main); the game has its own entry point.
find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(ZLIB REQUIRED)
find_package(PNG REQUIRED)
add_library(whirlwood_sdl_libs INTERFACE)
target_link_libraries(whirlwood_sdl_libs INTERFACE SDL2_ttf::SDL2_ttf-static SDL2::SDL2-static PNG::PNG ZLIB::ZLIB)
target_compile_definitions(whirlwood_sdl_libs INTERFACE SDL_MAIN_HANDLED)

# Test executables (and GoogleTest's discovery) run under Wine, in a prefix of their own
# inside the build folder, booted once here rather than by the first tests at once.
find_program(WHIRLWOOD_WINE NAMES wine PATHS /usr/lib/wine)
if(WHIRLWOOD_WINE)
  set(WHIRLWOOD_WINEPREFIX ${CMAKE_BINARY_DIR}/wine)
  set(CMAKE_CROSSCOMPILING_EMULATOR env WINEPREFIX=${WHIRLWOOD_WINEPREFIX} WINEDEBUG=-all ${WHIRLWOOD_WINE})
  if(NOT EXISTS ${WHIRLWOOD_WINEPREFIX}/system.reg)
    message(STATUS "Booting a Wine prefix in ${WHIRLWOOD_WINEPREFIX}")
    execute_process(COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} wineboot -i OUTPUT_QUIET ERROR_QUIET)
  endif()
endif()
