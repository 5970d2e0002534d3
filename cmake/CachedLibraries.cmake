# The libraries a cross build needs are built once from Debian's source packages into a
# cache outside the build folder, keyed by their versions, by the platform's build-deps.sh;
# configuring runs it, and it reuses what it finds and prints the prefix as its last line.
#
#   whirlwood_cached_libraries(SCRIPT web/build-deps.sh CACHE WHIRLWOOD_WEB_DEPS
#                              FOLDER whirlwood-web LABEL "browser" PREFIX WHIRLWOOD_WEB_PREFIX)
#
# CACHE names the cache variable (and environment variable) that may point elsewhere than
# ~/.cache/FOLDER; PREFIX receives the installed libraries' prefix.
function(whirlwood_cached_libraries)
  cmake_parse_arguments(arg "" "SCRIPT;CACHE;FOLDER;LABEL;PREFIX" "" ${ARGN})
  set(${arg_CACHE} "$ENV{${arg_CACHE}}" CACHE PATH "Folder that caches the ${arg_LABEL} build's libraries")
  set(folder "${${arg_CACHE}}")
  if(NOT folder)
    set(folder "$ENV{HOME}/.cache/${arg_FOLDER}")
  endif()
  execute_process(
    COMMAND bash ${CMAKE_SOURCE_DIR}/${arg_SCRIPT} ${folder}
    OUTPUT_VARIABLE out RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${arg_SCRIPT} failed (see above)")
  endif()
  string(STRIP "${out}" out)
  string(REGEX REPLACE ".*\n" "" prefix "${out}")
  message(STATUS "${arg_LABEL} libraries: ${prefix}")
  set(${arg_PREFIX} "${prefix}" PARENT_SCOPE)
endfunction()
