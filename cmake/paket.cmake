# Installation and the Debian package: the binary, the window module, the
# man page, the desktop entry, the icons, the licences and the guide. The
# fonts are compiled in, so the program reads no data at run time.
install(TARGETS zyklor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Man pages and changelogs are installed compressed, as Debian's policy asks.
add_custom_command(OUTPUT zyklor.1.gz
  COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/docs/zyklor.1 > zyklor.1.gz
  DEPENDS docs/zyklor.1)
add_custom_command(OUTPUT zyklor.de.1.gz
  COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/docs/zyklor.de.1 > zyklor.de.1.gz
  DEPENDS docs/zyklor.de.1)
add_custom_command(OUTPUT changelog.gz
  COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/data/changelog > changelog.gz
  DEPENDS data/changelog)
add_custom_target(manpage ALL DEPENDS zyklor.1.gz zyklor.de.1.gz changelog.gz)
install(FILES ${PROJECT_BINARY_DIR}/zyklor.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The German page, where man finds it for a German locale.
install(FILES ${PROJECT_BINARY_DIR}/zyklor.de.1.gz RENAME zyklor.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/de/man1)
install(FILES data/zyklor.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/zyklor.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(groesse 16 22 24 32 48 64 128 256)
  install(FILES data/icons/zyklor-${groesse}.png RENAME zyklor.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${groesse}x${groesse}/apps)
endforeach()
set(doku ${CMAKE_INSTALL_DATADIR}/doc/zyklor)
install(FILES data/copyright README.md docs/anleitung.md ${PROJECT_BINARY_DIR}/changelog.gz
        DESTINATION ${doku})
install(DIRECTORY docs/bilder DESTINATION ${doku} FILES_MATCHING PATTERN "*.png")

set(ZYKLOR_BETREUER "Zyklor developers <zyklor@zyklor.invalid>" CACHE STRING
    "The package's maintainer: name and address")
set(CPACK_PACKAGE_NAME zyklor)
set(CPACK_PACKAGE_VENDOR "Zyklor developers")
set(CPACK_PACKAGE_CONTACT "${ZYKLOR_BETREUER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ZYKLOR_BETREUER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "cobweb diagrams and orbits of one-dimensional real maps")
# CPack puts the summary above this text and indents it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Zyklor is a program for studying the iteration of one-dimensional real
maps x(n+1) = f(x(n)): the Lorenz map, the logistic map and the Van der
Pol map. In a German text menu the user sets the parameters, one or two
start values, the order k of the iterate f^k, the number of steps and the
window; a run then draws, step by step or in fast mode, a cobweb diagram
of the orbit on the graph of f or f^k, or the orbit over n, with a live
readout and a tone whose pitch follows the orbit.

It runs in a window with sound, and headless from the command line,
where it writes the screen as PNG, the text screen, the tone and every
screen it waits on: pictures and sounds for teaching material.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Stripped as Debian strips, which CPack's own stripping does not do.
set(CPACK_STRIP_FILES OFF)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/paket_strippen.cmake)
# The page's zip for learning platforms beside the .deb, from the page the
# browser test builds (tests/web/vorbereiten) or built there now.
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/seite_paket.cmake)
set(CPACK_ZYKLOR_QUELLEN ${PROJECT_SOURCE_DIR})
set(CPACK_ZYKLOR_SEITE ${PROJECT_BINARY_DIR}/web)
include(CPack)
