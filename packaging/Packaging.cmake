# Installing and the Debian package (CPack, from the install rules).
#
# One reverse-DNS id names the desktop file, the AppStream component, the icons and the
# notifications; the settings' packageId is only the store's id of the game.
set(TOVENDALE_APP_ID "org.tovendale.Tovendale" CACHE STRING "Desktop id of the game")
set(TOVENDALE_MAINTAINER "Tovendale developers <developers@tovendale.org>" CACHE STRING
    "Maintainer field of the Debian package: who answers for this build of it")

include(GNUInstallDirs)
# Debian keeps games in /usr/games; the game finds ../share/tovendale/content from there.
set(TOVENDALE_GAMES_DIR games)
set(TOVENDALE_INSTALLED_BINARY "${CMAKE_INSTALL_PREFIX}/${TOVENDALE_GAMES_DIR}/tovendale")
set(docdir ${CMAKE_INSTALL_DATADIR}/doc/tovendale)
set(pkgout ${CMAKE_BINARY_DIR}/packaging)

set_property(SOURCE ${CMAKE_SOURCE_DIR}/engine/platform/detail/DesktopNotifier.cpp APPEND PROPERTY
             COMPILE_DEFINITIONS TOVENDALE_APP_ID="${TOVENDALE_APP_ID}")

# The manual page is made from `tovendale --help`, so it cannot drift from the options.
add_custom_command(
  OUTPUT ${pkgout}/tovendale.6.gz
  COMMAND ${CMAKE_COMMAND} -DBINARY=$<TARGET_FILE:tovendale> -DTEMPLATE=${CMAKE_SOURCE_DIR}/packaging/tovendale.6.in
          -DOUTPUT=${pkgout}/tovendale.6 -DVERSION=${PROJECT_VERSION} -DSOURCE=${CMAKE_SOURCE_DIR}
          -P ${CMAKE_SOURCE_DIR}/packaging/manpage.cmake
  COMMAND gzip -9nf ${pkgout}/tovendale.6
  DEPENDS tovendale ${CMAKE_SOURCE_DIR}/packaging/tovendale.6.in ${CMAKE_SOURCE_DIR}/packaging/manpage.cmake
  VERBATIM)
configure_file(packaging/changelog.in ${pkgout}/changelog @ONLY)
add_custom_command(
  OUTPUT ${pkgout}/changelog.gz
  COMMAND gzip -9nkf ${pkgout}/changelog
  DEPENDS ${pkgout}/changelog
  VERBATIM)
add_custom_target(tovendale_package_files ALL DEPENDS ${pkgout}/tovendale.6.gz ${pkgout}/changelog.gz)
configure_file(packaging/tovendale-reminders.service.in ${pkgout}/tovendale-reminders.service @ONLY)

install(TARGETS tovendale RUNTIME DESTINATION ${TOVENDALE_GAMES_DIR})
install(DIRECTORY content/ DESTINATION ${CMAKE_INSTALL_DATADIR}/tovendale/content
        PATTERN "README.md" EXCLUDE)
install(FILES packaging/${TOVENDALE_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/${TOVENDALE_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES packaging/icons/tovendale.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${TOVENDALE_APP_ID}.svg)
foreach(size 16 32 48 64 128 256 512)
  install(FILES packaging/icons/tovendale-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${TOVENDALE_APP_ID}.png)
endforeach()
install(FILES ${pkgout}/tovendale.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES packaging/copyright ${pkgout}/changelog.gz DESTINATION ${docdir})
# The reminders' timer runs `tovendale --deliver-reminders` for each user who enables it.
install(FILES ${pkgout}/tovendale-reminders.service packaging/tovendale-reminders.timer
        DESTINATION lib/systemd/user)

set(CPACK_PACKAGE_NAME tovendale)
set(CPACK_PACKAGE_VENDOR "Tovendale developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "pretend-play town for young children")
# The extended description: CPack indents its lines, marks its empty lines and puts the
# summary above it.
file(READ ${CMAKE_SOURCE_DIR}/packaging/description.txt CPACK_DEBIAN_PACKAGE_DESCRIPTION)
string(STRIP "${CPACK_DEBIAN_PACKAGE_DESCRIPTION}" CPACK_DEBIAN_PACKAGE_DESCRIPTION)
set(CPACK_PACKAGE_CONTACT "${TOVENDALE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TOVENDALE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://tovendale.org")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-color-emoji, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
# FFmpeg is loaded on demand, so the shared-library scan does not see it: its packages are
# named from the versions built against (libavformat 59.x is the package libavformat59).
foreach(lib libavformat libavcodec libswscale libavutil)
  string(REGEX MATCH "^[0-9]+" major "${FFMPEG_${lib}_VERSION}")
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", ${lib}${major}")
endforeach()
# The binary is stripped; its symbols go into tovendale-dbgsym (needs a build with -g).
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
set(CPACK_GENERATOR DEB)
include(CPack)

# The package as a family gets it: lintian, then apt in a fresh Debian root (skipped, with
# the reason, where debootstrap or lintian is missing). The sanitizer tree's binary is no
# package to ship.
if(NOT TOVENDALE_SANITIZE AND NOT TOVENDALE_FUZZ)
  add_test(NAME PackageInstallsInFreshRoot
           COMMAND sh -c "deb=$(\"$0\" \"$1\") && \"$2\" \"$deb\""
                   ${CMAKE_SOURCE_DIR}/packaging/build-deb ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR}/packaging/check-deb)
  set_tests_properties(PackageInstallsInFreshRoot PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 1500)
endif()
