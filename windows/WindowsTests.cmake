# Tests of the Windows build run from the native build's test suite, under Wine: pass a
# built windows preset folder with -DWHIRLWOOD_WINDOWS_BUILD=.../build/windows (.ci/run
# does). The Windows test suite itself runs with `ctest --preset windows`.
set(WHIRLWOOD_WINDOWS_BUILD "" CACHE PATH "A built windows preset folder to test along with this build")
if(WHIRLWOOD_WINDOWS_BUILD)
  find_program(WHIRLWOOD_PYTHON3 python3 REQUIRED)
  find_program(WHIRLWOOD_WINE_NATIVE NAMES wine PATHS /usr/lib/wine REQUIRED)
  find_program(WHIRLWOOD_MINGW_OBJDUMP x86_64-w64-mingw32-objdump REQUIRED)
  add_test(NAME windows.TraceMatchesNative
    COMMAND ${WHIRLWOOD_PYTHON3} ${CMAKE_SOURCE_DIR}/windows/test/same_trace_test.py
            $<TARGET_FILE:whirlwood> ${WHIRLWOOD_WINDOWS_BUILD}/whirlwood.exe ${CMAKE_SOURCE_DIR}/content
            ${WHIRLWOOD_WINE_NATIVE} ${WHIRLWOOD_WINDOWS_BUILD}/wine)
  add_test(NAME windows.PackagesInstallAndPlay
    COMMAND ${WHIRLWOOD_PYTHON3} ${CMAKE_SOURCE_DIR}/windows/test/package_test.py
            ${WHIRLWOOD_WINDOWS_BUILD}/whirlwood-windows-${PROJECT_VERSION}.zip
            ${WHIRLWOOD_WINDOWS_BUILD}/whirlwood-${PROJECT_VERSION}-setup.exe
            ${WHIRLWOOD_WINE_NATIVE} ${WHIRLWOOD_MINGW_OBJDUMP})
  set_tests_properties(windows.TraceMatchesNative windows.PackagesInstallAndPlay PROPERTIES TIMEOUT 300)
endif()
