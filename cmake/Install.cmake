# Installation into the desktop (binary, menu entry, icons, AppStream data,
# file type) and the Debian package built from it by CPack.
include(GNUInstallDirs)

set(BEADSTAR_APP_ID "example.starloom.Beadstar")
set(BEADSTAR_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(BEADSTAR_ICON_SIZES 16 32 48 64 128 256)
set(BEADSTAR_SCREENSHOT ${BEADSTAR_PACKAGING_DIR}/screenshots/beadstar-main-window.png)

install(TARGETS beadstar RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES ${BEADSTAR_PACKAGING_DIR}/${BEADSTAR_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

foreach(size IN LISTS BEADSTAR_ICON_SIZES)
    install(FILES ${PROJECT_SOURCE_DIR}/assets/icons/beadstar-${size}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
        RENAME ${BEADSTAR_APP_ID}.png)
endforeach()

# The metainfo names the screenshot as published on the program's site, with
# the size of the committed picture read from its PNG header.
set(BEADSTAR_SCREENSHOT_WIDTH 0)
set(BEADSTAR_SCREENSHOT_HEIGHT 0)
if(EXISTS ${BEADSTAR_SCREENSHOT})
    file(READ ${BEADSTAR_SCREENSHOT} png_size OFFSET 16 LIMIT 8 HEX)
    string(SUBSTRING ${png_size} 0 8 width_hex)
    string(SUBSTRING ${png_size} 8 8 height_hex)
    math(EXPR BEADSTAR_SCREENSHOT_WIDTH "0x${width_hex}")
    math(EXPR BEADSTAR_SCREENSHOT_HEIGHT "0x${height_hex}")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${BEADSTAR_SCREENSHOT})
configure_file(${BEADSTAR_PACKAGING_DIR}/${BEADSTAR_APP_ID}.metainfo.xml.in
    ${PROJECT_BINARY_DIR}/packaging/${BEADSTAR_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${BEADSTAR_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The file type of saved readings, named after the application as the
# shared MIME database asks of each package's file.
install(FILES ${BEADSTAR_PACKAGING_DIR}/beadstar-mime.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
    RENAME ${BEADSTAR_APP_ID}.xml)

# Debian package: cpack -G DEB in a Release build directory.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME beadstar)
set(CPACK_PACKAGE_VENDOR "Starloom Softwares")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Beadstar works out the Western sun sign from a name and a birth date, shows the sign's profile "
    "with its picture, and recommends one or two Rudraksha beads with everything about them, after "
    "short lists of care guidance. A reading can be saved to a small file and opened again.")
set(CPACK_PACKAGE_CONTACT "Starloom Softwares <packages@starloom.example>")
set(CPACK_PACKAGE_HOMEPAGE_URL "${BEADSTAR_PROGRAM_SITE}/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from dpkg-shlibdeps (package dpkg-dev); the font that
# stands in for Verdana is loaded at run time, so no library names it.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
include(CPack)
