# Installation under one reverse-DNS id, and the Debian package.
include(GNUInstallDirs)

set(TARVELO_APP_ID org.tarvelo.Tarvelo)

install(TARGETS tarvelo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ui/tarvelo.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES data/${TARVELO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/${TARVELO_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 16 22 24 32 48 64 128 256)
  install(FILES data/icons/${TARVELO_APP_ID}-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${TARVELO_APP_ID}.png)
endforeach()
install(FILES data/${TARVELO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The licence the metainfo names, where Debian looks for a package's.
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tarvelo RENAME copyright)
# The browser page, built by the web preset (an Emscripten build of its own),
# ships beside the program when it has been built.
set(TARVELO_WEB_PAGE "${PROJECT_SOURCE_DIR}/build/web/web/tarvelo.html"
    CACHE FILEPATH "The built browser page to install")
install(FILES ${TARVELO_WEB_PAGE} DESTINATION ${CMAKE_INSTALL_DATADIR}/tarvelo OPTIONAL)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarvelo)
set(CPACK_PACKAGE_VENDOR "Tarvelo")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Plan a two-body orbit around a reference body")
set(CPACK_PACKAGE_FILE_NAME "tarvelo_${PROJECT_VERSION}_amd64")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Tarvelo developers <dev@tarvelo.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's platform plugins (xcb, wayland) are only recommended by Debian's
# libqt6gui6: without them the window cannot start.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, qt6-qpa-plugins")
set(CPACK_STRIP_FILES ON)
include(CPack)
