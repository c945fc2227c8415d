# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Beadstar contributors

# Installation into the desktop (binary, menu entry, icons, AppStream data,
# file type, manual page) and the Debian package built from it by CPack.
include(GNUInstallDirs)

set(BEADSTAR_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(BEADSTAR_ICON_SIZES 16 32 48 64 128 256)
set(BEADSTAR_SCREENSHOT ${BEADSTAR_PACKAGING_DIR}/screenshots/beadstar-main-window.png)
# Debian wants the documentation folder named after the package, whatever the
# project is called.
set(BEADSTAR_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/beadstar)
set(CPACK_PACKAGE_CONTACT "Starloom Softwares <packages@starloom.example>")
# The Debian revision of this upstream version; start again at 1 for each new
# version.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(BEADSTAR_DEBIAN_VERSION ${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE})

find_program(BEADSTAR_GZIP gzip REQUIRED)

# Configures a packaging template whose leading "#" lines are notes for us,
# not part of the installed file.
function(beadstar_configure_without_notes template output)
    file(READ ${template} text)
    string(REGEX REPLACE "^(#[^\n]*\n)+" "" text "${text}")
    file(CONFIGURE OUTPUT ${output} CONTENT "${text}" @ONLY)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${template})
endfunction()

# Debian installs documentation gzipped, without the name and time stamp that
# would make two builds of the same file differ.
set(BEADSTAR_GZIPPED_DOCS)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/packaging/gzip)
function(beadstar_gzip_doc source output)
    get_filename_component(name ${output} NAME_WLE)
    set(copy ${PROJECT_BINARY_DIR}/packaging/gzip/${name})
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
        COMMAND ${BEADSTAR_GZIP} -n -9 -f ${copy}
        COMMAND ${CMAKE_COMMAND} -E rename ${copy}.gz ${output}
        DEPENDS ${source}
        COMMENT "Compressing ${name}"
        VERBATIM)
    set(BEADSTAR_GZIPPED_DOCS ${BEADSTAR_GZIPPED_DOCS} ${output} PARENT_SCOPE)
endfunction()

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

# The copyright file carries the licence text itself, as MIT is not among the
# licences that Debian keeps in /usr/share/common-licenses: everything after
# the notice in LICENSE, indented, with a lone "." for each blank line.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE license)
if(NOT license MATCHES "\nCopyright \\(c\\) [^\n]+\n\n(.+[^\n])\n*$")
    message(FATAL_ERROR "LICENSE does not have its notice followed by the licence text")
endif()
string(REPLACE "\n\n" "\n.\n" license "${CMAKE_MATCH_1}")
string(REPLACE "\n" "\n " license "${license}")
set(BEADSTAR_LICENSE_TEXT " ${license}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
beadstar_configure_without_notes(${BEADSTAR_PACKAGING_DIR}/copyright.in
    ${PROJECT_BINARY_DIR}/packaging/copyright)
beadstar_configure_without_notes(${BEADSTAR_PACKAGING_DIR}/changelog.in
    ${PROJECT_BINARY_DIR}/packaging/changelog.Debian)

beadstar_gzip_doc(${PROJECT_BINARY_DIR}/packaging/changelog.Debian
    ${PROJECT_BINARY_DIR}/packaging/changelog.Debian.gz)
beadstar_gzip_doc(${BEADSTAR_PACKAGING_DIR}/beadstar.1
    ${PROJECT_BINARY_DIR}/packaging/beadstar.1.gz)
add_custom_target(beadstar_docs ALL DEPENDS ${BEADSTAR_GZIPPED_DOCS})

install(FILES ${PROJECT_BINARY_DIR}/packaging/copyright
    ${PROJECT_BINARY_DIR}/packaging/changelog.Debian.gz
    DESTINATION ${BEADSTAR_DOC_DIR})
install(FILES ${PROJECT_BINARY_DIR}/packaging/beadstar.1.gz
    DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${BEADSTAR_PACKAGING_DIR}/beadstar.lintian-overrides
    DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
    RENAME beadstar)

# Debian package: cpack -G DEB in a Release build directory.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME beadstar)
set(CPACK_PACKAGE_VENDOR "Starloom Softwares")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# Debian shows the extended description as it stands, so it is wrapped here
# within 80 columns; CPack puts the summary above it.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Beadstar works out the Western sun sign from a name and a birth date,\n"
    "shows the sign's profile with its picture, and recommends one or two\n"
    "Rudraksha beads with everything about them, after short lists of care\n"
    "guidance.\n"
    "\n"
    "A reading can be saved to a small file and opened again, printed, or\n"
    "exported as a PDF file, also from the command line without a window.")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${BEADSTAR_PROGRAM_SITE}/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from dpkg-shlibdeps (package dpkg-dev); the fonts are
# loaded at run time, so no library names them: DejaVu Sans stands in for
# Verdana, Lohit Devanagari draws the Hindi translation.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-lohit-deva")
# The faces of the other languages' scripts (report/scriptfaces.cpp): a
# reader who never switches to them needs none.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "fonts-lohit-beng-bengali, fonts-lohit-gujr, fonts-lohit-orya, fonts-lohit-mlym, fonts-meera-inimai, fonts-noto-ui-core")
include(CPack)
