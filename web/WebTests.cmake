# Tests of the browser build, run from the desktop build's test suite: pass a built web
# preset folder with -DWHIRLWOOD_WEB_BUILD=.../build/web (.ci/run does).
set(WHIRLWOOD_WEB_BUILD "" CACHE PATH "A built web preset folder to test along with this build")
if(WHIRLWOOD_WEB_BUILD)
  find_program(WHIRLWOOD_PYTHON3 python3 REQUIRED)
  add_test(NAME web.NodeTraceMatchesDesktop
    COMMAND ${WHIRLWOOD_PYTHON3} ${CMAKE_SOURCE_DIR}/web/test/same_trace_test.py
            $<TARGET_FILE:whirlwood> ${WHIRLWOOD_WEB_BUILD}/whirlwood-node.js ${CMAKE_SOURCE_DIR}/content)
  add_test(NAME web.PlayedInHeadlessChromium
    COMMAND ${WHIRLWOOD_PYTHON3} ${CMAKE_SOURCE_DIR}/web/test/browser_test.py ${WHIRLWOOD_WEB_BUILD})
  add_test(NAME web.DroppedRunIsWatched
    COMMAND ${WHIRLWOOD_PYTHON3} ${CMAKE_SOURCE_DIR}/web/test/drop_test.py $<TARGET_FILE:whirlwood> ${WHIRLWOOD_WEB_BUILD})
  set_tests_properties(web.NodeTraceMatchesDesktop web.PlayedInHeadlessChromium web.DroppedRunIsWatched
                       PROPERTIES TIMEOUT 180)
endif()
