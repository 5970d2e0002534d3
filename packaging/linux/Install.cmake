# The installed tree and the Debian package. The tree runs wherever it is put: the
# executables find their content at ../share/whirlwood/content from their own folder
# (game/data/ContentFolder), so `cmake --install` under any prefix, a copy of the tree
# and the package all run without flags.

set(WHIRLWOOD_INSTALL_BINDIR bin CACHE STRING
    "Folder of the executables under the prefix: bin, or games for the Debian package")
if(WHIRLWOOD_INSTALL_BINDIR MATCHES "/" OR IS_ABSOLUTE "${WHIRLWOOD_INSTALL_BINDIR}")
  # NOTE: one level, or ../share from it is not the prefix's share.
  message(FATAL_ERROR "WHIRLWOOD_INSTALL_BINDIR must be one folder under the prefix (bin, games), "
                      "not ${WHIRLWOOD_INSTALL_BINDIR}: the game finds its content at ../share/whirlwood/content")
endif()
# Who the package and its metadata name. The id is the AppStream component's (a reverse
# domain name the project controls); the screenshots are fetched by software centres from
# the folder at WHIRLWOOD_SCREENSHOT_URL, where the `screenshots` target's files go.
set(WHIRLWOOD_APP_ID "io.github.whirlwood.Whirlwood" CACHE STRING "AppStream component id")
set(WHIRLWOOD_SCREENSHOT_URL "https://whirlwood.github.io/screenshots/${PROJECT_VERSION}" CACHE STRING
    "Web folder that holds the screenshots named in the AppStream file")
set(WHIRLWOOD_MAINTAINER "The Whirlwood developers <whirlwood@users.noreply.github.com>" CACHE STRING
    "Maintainer of the Debian package, \"Name <address>\"")
set(WHIRLWOOD_LICENSE "LicenseRef-proprietary" CACHE STRING "SPDX licence of the game")

set(packaging_in ${CMAKE_CURRENT_LIST_DIR})
set(packaging_out ${CMAKE_BINARY_DIR}/packaging)

install(TARGETS whirlwood RUNTIME DESTINATION ${WHIRLWOOD_INSTALL_BINDIR})
if(TARGET whirlwood-content)
  install(TARGETS whirlwood-content RUNTIME DESTINATION ${WHIRLWOOD_INSTALL_BINDIR})
endif()
install(DIRECTORY ${CMAKE_SOURCE_DIR}/content/ DESTINATION share/whirlwood/content)

# --- the icon, painted by whirlwood-content from the game's own art ---------------------
# The sizes are the ones AppIcon paints (game/art/AppIcon.h), read from there so the two
# lists cannot part.
if(WHIRLWOOD_SDL AND TARGET whirlwood-content)
  file(STRINGS ${CMAKE_SOURCE_DIR}/game/art/AppIcon.h sizes_line REGEX "kSizesPx = ")
  string(REGEX MATCH "{[0-9, ]+}" sizes "${sizes_line}")
  string(REGEX MATCHALL "[0-9]+" WHIRLWOOD_ICON_SIZES "${sizes}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/game/art/AppIcon.h)
  set(icon_dir ${CMAKE_BINARY_DIR}/icons)
  set(icon_files)
  foreach(size ${WHIRLWOOD_ICON_SIZES})
    list(APPEND icon_files ${icon_dir}/whirlwood-${size}.png)
    install(FILES ${icon_dir}/whirlwood-${size}.png DESTINATION share/icons/hicolor/${size}x${size}/apps
            RENAME whirlwood.png)
  endforeach()
  add_custom_command(OUTPUT ${icon_files}
                     COMMAND whirlwood-content icons ${icon_dir}
                     DEPENDS whirlwood-content
                     COMMENT "Painting the icon in ${CMAKE_BINARY_DIR}/icons")
  add_custom_target(icons ALL DEPENDS ${icon_files})

  # Screenshots for the AppStream file, by the game's own --screenshot: the home screen,
  # and a run a few seconds in with the bot throwing. Not part of a plain build.
  set(shot_dir ${CMAKE_BINARY_DIR}/screenshots)
  add_custom_command(OUTPUT ${shot_dir}/home.png ${shot_dir}/play.png
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${shot_dir}
                     COMMAND ${CMAKE_COMMAND} -E rm -rf ${shot_dir}/data
                     COMMAND whirlwood --data-dir ${shot_dir}/data --ticks 90 --screenshot ${shot_dir}/home.png
                     COMMAND whirlwood --data-dir ${shot_dir}/data --ticks 420 --autoplay --screenshot ${shot_dir}/play.png
                     COMMAND ${CMAKE_COMMAND} -E rm -rf ${shot_dir}/data
                     DEPENDS whirlwood
                     COMMENT "Taking the screenshots in ${shot_dir}")
  add_custom_target(screenshots DEPENDS ${shot_dir}/home.png ${shot_dir}/play.png)
endif()

# --- desktop entry, AppStream file, manual pages, copyright -----------------------------
# The entry runs the game by its installed path, known only at install time (--prefix).
install(CODE "
  set(WHIRLWOOD_EXEC \"\${CMAKE_INSTALL_PREFIX}/${WHIRLWOOD_INSTALL_BINDIR}/whirlwood\")
  set(entry \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/applications/whirlwood.desktop\")
  message(STATUS \"Installing: \${entry}\")
  configure_file(\"${packaging_in}/whirlwood.desktop.in\" \"\${entry}\" @ONLY)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${entry}\")
")
# A run's replay (.wwrun) opens in the game; dpkg's trigger updates the MIME database.
install(FILES ${packaging_in}/whirlwood-run.xml DESTINATION share/mime/packages RENAME whirlwood.xml)

configure_file(${packaging_in}/whirlwood.metainfo.xml.in ${packaging_out}/${WHIRLWOOD_APP_ID}.metainfo.xml @ONLY)
install(FILES ${packaging_out}/${WHIRLWOOD_APP_ID}.metainfo.xml DESTINATION share/metainfo)

configure_file(${packaging_in}/copyright ${packaging_out}/copyright @ONLY)
install(FILES ${packaging_out}/copyright DESTINATION share/doc/whirlwood)
execute_process(COMMAND date -u -R -d "${WHIRLWOOD_RELEASE_DATE} 12:00"
                OUTPUT_VARIABLE WHIRLWOOD_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE)
configure_file(${packaging_in}/changelog.in ${packaging_out}/changelog @ONLY)
add_custom_command(OUTPUT ${packaging_out}/changelog.gz
                   COMMAND gzip -9nkf ${packaging_out}/changelog
                   DEPENDS ${packaging_out}/changelog)
set(packaging_files ${packaging_out}/changelog.gz)
install(FILES ${packaging_out}/changelog.gz DESTINATION share/doc/whirlwood)

# Manual pages from each program's --help (section 6, the games').
find_program(WHIRLWOOD_HELP2MAN help2man)
if(WHIRLWOOD_HELP2MAN)
  set(man_whirlwood_name "portrait arcade game of knives thrown into a turning log")
  set(man_whirlwood-content_name "content tool of the Whirlwood game")
  foreach(program whirlwood whirlwood-content)
    if(NOT TARGET ${program})
      continue()
    endif()
    set(page ${packaging_out}/${program}.6)
    add_custom_command(OUTPUT ${page}.gz
                       COMMAND ${WHIRLWOOD_HELP2MAN} --no-info --section=6 --version-string=${PROJECT_VERSION}
                               "--name=${man_${program}_name}" --include=${packaging_in}/${program}.h2m
                               --output=${page} $<TARGET_FILE:${program}>
                       COMMAND gzip -9nf ${page}
                       DEPENDS ${program} ${packaging_in}/${program}.h2m
                       COMMENT "Writing the manual page of ${program}")
    list(APPEND packaging_files ${page}.gz)
    install(FILES ${page}.gz DESTINATION share/man/man6)
  endforeach()
else()
  message(STATUS "help2man not found: no manual pages (tools/setup.sh package installs it)")
endif()
add_custom_target(packaging_files ALL DEPENDS ${packaging_files})

# --- the Debian package: cpack -G DEB in a build of the deb preset -----------------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME whirlwood)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Whirlwood developers")
set(CPACK_PACKAGE_CONTACT "${WHIRLWOOD_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${WHIRLWOOD_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "arcade game of knives thrown into a turning log")
# The long description only: CPack puts the summary before it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "A wooden log turns at the top of the screen. Every press throws a knife
straight up into its rim; touch a knife that is already stuck and the run is
over. Apples knocked off the logs buy new knives in the shop; power-ups, a
challenge ladder, a chest and a timed gift keep every run different.
.
Plays with the mouse, a touch screen, the keyboard or a gamepad.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # whirlwood_VERSION_ARCH.deb
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries from the binaries themselves (dpkg-shlibdeps); the font is looked up by
# name at run time, so no binary says it needs one.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
