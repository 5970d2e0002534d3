# The browser page and the node build. Included from the top-level CMakeLists after the
# engine, headless backend and game libraries; the SDL backend is the desktop's own.

set(webPrefix ${WHIRLWOOD_WEB_PREFIX})
add_library(web_sdl INTERFACE)
target_include_directories(web_sdl INTERFACE ${webPrefix}/include/SDL2)
target_link_libraries(web_sdl INTERFACE
  ${webPrefix}/lib/libSDL2_ttf.a ${webPrefix}/lib/libfreetype.a ${webPrefix}/lib/libSDL2.a)

# The SDL backend without the screenshot-to-file path and its PNG writer.
file(GLOB SDL_SOURCES CONFIGURE_DEPENDS backend/sdl/*.cpp)
list(FILTER SDL_SOURCES EXCLUDE REGEX "/Sdl(Screenshot|PngWriter)\\.cpp$")
add_library(backend_sdl STATIC ${SDL_SOURCES})
target_link_libraries(backend_sdl PUBLIC engine backend_files web_sdl)

file(GLOB APP_SOURCES CONFIGURE_DEPENDS app/*.cpp)
file(GLOB WEB_SOURCES CONFIGURE_DEPENDS web/*.cpp)
# The page's own services (its console); only the page builds them.
file(GLOB WEB_BACKEND_SOURCES CONFIGURE_DEPENDS backend/web/*.cpp)

# --- the page: whirlwood.html / .js / .wasm / .data -------------------------------------
add_library(app_web STATIC ${APP_SOURCES} ${WEB_BACKEND_SOURCES} ${WEB_SOURCES})
target_link_libraries(app_web PUBLIC game backend_headless backend_sdl)
target_compile_definitions(app_web PUBLIC WHIRLWOOD_HAS_SDL=1)

# NOTE: the `$` of these names must reach emcc untouched; a response file keeps CMake
# and the shell away from them. Without them SDL cannot open the audio device.
file(WRITE ${CMAKE_BINARY_DIR}/web-library-funcs.rsp
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=$autoResumeAudioContext,$dynCall\n")
set(webFonts /usr/share/fonts/truetype/dejavu)
add_executable(whirlwood app/main/whirlwood.cpp)
set_target_properties(whirlwood PROPERTIES SUFFIX ".html")
target_link_libraries(whirlwood PRIVATE app_web)
target_link_options(whirlwood PRIVATE
  "@${CMAKE_BINARY_DIR}/web-library-funcs.rsp"
  -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sTOTAL_STACK=1MB
  -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=2 -lidbfs.js
  -sEXPORTED_FUNCTIONS=_main,_whirlwood_trace,_whirlwood_buttons,_whirlwood_page_closing,_whirlwood_first_frame_ms,_whirlwood_tick_cost_ms,_whirlwood_bench_ticks,_whirlwood_redraw,_whirlwood_save_status,_whirlwood_watch_file
  -sEXPORTED_RUNTIME_METHODS=ccall,cwrap,UTF8ToString,FS,IDBFS,addRunDependency,removeRunDependency
  -sMINIFY_HTML=0
  # SHELL: keeps CMake from folding the repeated flags into one.
  "SHELL:--shell-file ${CMAKE_SOURCE_DIR}/web/shell.html"
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/pre.js"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content@/content"
  "SHELL:--preload-file ${webFonts}/DejaVuSans.ttf@${webFonts}/DejaVuSans.ttf"
  "SHELL:--preload-file ${webFonts}/DejaVuSans-Bold.ttf@${webFonts}/DejaVuSans-Bold.ttf")
set_property(TARGET whirlwood APPEND PROPERTY LINK_DEPENDS
  ${CMAKE_SOURCE_DIR}/web/shell.html ${CMAKE_SOURCE_DIR}/web/pre.js)
# The icon painted from the game's art by node, at build time (web/icons).
add_executable(whirlwood-icon-art web/icons/whirlwood-icon-art.cpp)
target_link_libraries(whirlwood-icon-art PRIVATE game)
target_link_options(whirlwood-icon-art PRIVATE
  -sENVIRONMENT=node -sWASM_ASYNC_COMPILATION=0 -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1 -sTOTAL_STACK=1MB)
find_program(WHIRLWOOD_NODE node REQUIRED)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/whirlwood-icon.rgba
  COMMAND ${WHIRLWOOD_NODE} $<TARGET_FILE:whirlwood-icon-art> ${CMAKE_BINARY_DIR}/whirlwood-icon.rgba
  DEPENDS whirlwood-icon-art VERBATIM)
add_custom_target(whirlwood-icon DEPENDS ${CMAKE_BINARY_DIR}/whirlwood-icon.rgba)
add_dependencies(whirlwood whirlwood-icon)

# The offline worker, manifest, icons and file list beside the page (web/stamp.py).
find_program(WHIRLWOOD_PYTHON3 python3 REQUIRED)
add_custom_command(TARGET whirlwood POST_BUILD
  COMMAND ${WHIRLWOOD_PYTHON3} ${CMAKE_SOURCE_DIR}/web/stamp.py $<TARGET_FILE_DIR:whirlwood>
          --art ${CMAKE_BINARY_DIR}/whirlwood-icon.rgba
  VERBATIM)

# --- node: the headless game, same code, reading and writing the real file system -------
add_library(app_node STATIC ${APP_SOURCES})
target_link_libraries(app_node PUBLIC game backend_headless)
add_executable(whirlwood-node app/main/whirlwood.cpp)
target_link_libraries(whirlwood-node PRIVATE app_node)
target_link_options(whirlwood-node PRIVATE
  -sENVIRONMENT=node -sWASM_ASYNC_COMPILATION=0 -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1 -sTOTAL_STACK=1MB)
