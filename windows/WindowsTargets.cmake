# The Windows executables' resources and what is shipped: whirlwood-windows-VERSION.zip
# (the game, the content tool, content\ and the fonts, unpacked anywhere and started) and
# whirlwood-VERSION-setup.exe (the same files, installed). Included from the top-level
# CMakeLists after the executables.

# The game is a GUI program: no console window opens with it (app/ParentConsole.h).
set_target_properties(whirlwood PROPERTIES WIN32_EXECUTABLE ON)

# The icon, from the PNGs `whirlwood-content icons` draws (the Linux package's icon).
# NOTE: the content tool itself carries no icon: it is run to make it.
set(WHIRLWOOD_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
set(WHIRLWOOD_ICO ${CMAKE_BINARY_DIR}/whirlwood.ico)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_custom_command(OUTPUT ${WHIRLWOOD_ICO}
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/windows/make-icon.py ${WHIRLWOOD_ICO}
          ${WHIRLWOOD_ICON_DIR}
          -- ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:whirlwood-content> icons ${WHIRLWOOD_ICON_DIR}
  DEPENDS whirlwood-content ${CMAKE_SOURCE_DIR}/windows/make-icon.py
  COMMENT "Drawing the icon" VERBATIM)
add_custom_target(whirlwood_icon DEPENDS ${WHIRLWOOD_ICO})

set(WHIRLWOOD_ICON_LINE "1 ICON \"${WHIRLWOOD_ICO}\"")
configure_file(windows/whirlwood.rc.in ${CMAKE_BINARY_DIR}/whirlwood.rc @ONLY)
set(WHIRLWOOD_ICON_LINE "")
configure_file(windows/whirlwood.rc.in ${CMAKE_BINARY_DIR}/whirlwood-content.rc @ONLY)
enable_language(RC)
target_sources(whirlwood PRIVATE ${CMAKE_BINARY_DIR}/whirlwood.rc)
set_source_files_properties(${CMAKE_BINARY_DIR}/whirlwood.rc PROPERTIES
  OBJECT_DEPENDS "${WHIRLWOOD_ICO};${CMAKE_SOURCE_DIR}/windows/whirlwood.manifest")
add_dependencies(whirlwood whirlwood_icon)
target_sources(whirlwood-content PRIVATE ${CMAKE_BINARY_DIR}/whirlwood-content.rc)
set_source_files_properties(${CMAKE_BINARY_DIR}/whirlwood-content.rc PROPERTIES
  OBJECT_DEPENDS ${CMAKE_SOURCE_DIR}/windows/whirlwood.manifest)

# --- the zip and the installer --------------------------------------------------------------
find_program(WHIRLWOOD_ZIP zip)
find_program(WHIRLWOOD_MAKENSIS makensis)
if(NOT WHIRLWOOD_ZIP OR NOT WHIRLWOOD_MAKENSIS)
  message(WARNING "zip or makensis missing (bash tools/setup.sh windows): no zip, no installer")
  return()
endif()
set(WHIRLWOOD_FONT_DIR /usr/share/fonts/truetype/dejavu)
set(WHIRLWOOD_FONT_LICENCE /usr/share/doc/fonts-dejavu-core/copyright)
set(stage ${CMAKE_BINARY_DIR}/stage/Whirlwood)
set(zipFile ${CMAKE_BINARY_DIR}/whirlwood-windows-${PROJECT_VERSION}.zip)
set(setupFile ${CMAKE_BINARY_DIR}/whirlwood-${PROJECT_VERSION}-setup.exe)
configure_file(windows/README.txt ${CMAKE_BINARY_DIR}/README.txt @ONLY NEWLINE_STYLE CRLF)
file(GLOB shippedContent CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/*)
set(strip x86_64-w64-mingw32-strip)
add_custom_command(OUTPUT ${zipFile}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${CMAKE_BINARY_DIR}/stage ${zipFile}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${stage}/fonts
  COMMAND ${strip} -o ${stage}/whirlwood.exe $<TARGET_FILE:whirlwood>
  COMMAND ${strip} -o ${stage}/whirlwood-content.exe $<TARGET_FILE:whirlwood-content>
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/content ${stage}/content
  COMMAND ${CMAKE_COMMAND} -E copy ${WHIRLWOOD_FONT_DIR}/DejaVuSans.ttf ${WHIRLWOOD_FONT_DIR}/DejaVuSans-Bold.ttf
          ${stage}/fonts/
  COMMAND ${CMAKE_COMMAND} -E copy ${WHIRLWOOD_FONT_LICENCE} ${stage}/fonts/LICENSE.txt
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_BINARY_DIR}/README.txt ${stage}/README.txt
  # Fixed times and order, so that the same build gives the same zip.
  COMMAND find ${CMAKE_BINARY_DIR}/stage -exec touch -d @0 {} +
  COMMAND sh -c "cd stage && find Whirlwood | LC_ALL=C sort | \"$0\" -q -X -D -9 \"$1\" -@" ${WHIRLWOOD_ZIP} ${zipFile}
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  DEPENDS whirlwood whirlwood-content ${shippedContent} ${CMAKE_BINARY_DIR}/README.txt
  COMMENT "Packing whirlwood-windows-${PROJECT_VERSION}.zip" VERBATIM)
add_custom_command(OUTPUT ${setupFile}
  COMMAND ${WHIRLWOOD_MAKENSIS} -V2 -DVERSION=${PROJECT_VERSION} -DSTAGE=${stage} -DICON=${WHIRLWOOD_ICO}
          -DOUTFILE=${setupFile} ${CMAKE_SOURCE_DIR}/windows/installer.nsi
  DEPENDS ${zipFile} ${WHIRLWOOD_ICO} ${CMAKE_SOURCE_DIR}/windows/installer.nsi
  COMMENT "Making whirlwood-${PROJECT_VERSION}-setup.exe" VERBATIM)
add_custom_target(windows_packages ALL DEPENDS ${zipFile} ${setupFile})
