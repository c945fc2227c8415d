# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Beadstar contributors

# Installs the build into an empty staging folder and checks that the desktop
# finds everything there: the program, its menu entry, its icon at every size,
# its AppStream data and its file type, each valid for the tools the desktop
# uses, and the manual page and Debian documents, compressed as Debian wants.
#
#   cmake -DBUILD_DIR=... -DSTAGE_DIR=... -DAPP_ID=... -DICON_SIZES=16;32;... -P check-install.cmake
include(${CMAKE_CURRENT_LIST_DIR}/staging.cmake)
beadstar_require_variables(BUILD_DIR STAGE_DIR APP_ID ICON_SIZES)

beadstar_install_into_stage(${BUILD_DIR} ${STAGE_DIR})

set(expected
    usr/bin/beadstar
    usr/share/applications/${APP_ID}.desktop
    usr/share/metainfo/${APP_ID}.metainfo.xml
    usr/share/mime/packages/${APP_ID}.xml
    usr/share/man/man1/beadstar.1.gz
    usr/share/doc/beadstar/copyright
    usr/share/doc/beadstar/changelog.Debian.gz)
foreach(size IN LISTS ICON_SIZES)
    list(APPEND expected usr/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
foreach(file IN LISTS expected)
    if(NOT EXISTS ${STAGE_DIR}/${file})
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()

# An icon in the wrong size folder is scaled by the desktop and looks blurred.
foreach(size IN LISTS ICON_SIZES)
    set(icon ${STAGE_DIR}/usr/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
    file(READ ${icon} header OFFSET 0 LIMIT 24 HEX)
    string(SUBSTRING ${header} 0 16 signature)
    if(NOT signature STREQUAL "89504e470d0a1a0a")
        message(FATAL_ERROR "not a PNG: ${icon}")
    endif()
    string(SUBSTRING ${header} 32 8 width_hex)
    string(SUBSTRING ${header} 40 8 height_hex)
    math(EXPR width "0x${width_hex}")
    math(EXPR height "0x${height_hex}")
    if(NOT width EQUAL size OR NOT height EQUAL size)
        message(FATAL_ERROR "${icon} is ${width}x${height}, not ${size}x${size}")
    endif()
endforeach()

# gzip -n: no file name and no time stamp in the header, so that the same
# page always compresses to the same bytes. The notes at the top of the
# packaging templates must not reach the installed files.
function(check_gzipped file pattern)
    set(path ${STAGE_DIR}/${file})
    file(READ ${path} header OFFSET 0 LIMIT 8 HEX)
    string(SUBSTRING ${header} 0 6 magic)
    string(SUBSTRING ${header} 6 2 flags)
    string(SUBSTRING ${header} 8 8 mtime)
    if(NOT magic STREQUAL "1f8b08")
        message(FATAL_ERROR "not gzip data: ${file}")
    endif()
    math(EXPR has_name "0x${flags} & 8")
    if(has_name OR NOT mtime STREQUAL "00000000")
        message(FATAL_ERROR "${file} keeps a file name or time stamp (not gzip -n)")
    endif()
    execute_process(COMMAND gzip -dc ${path}
        RESULT_VARIABLE result OUTPUT_VARIABLE text)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "cannot decompress ${file}")
    endif()
    if(NOT text MATCHES "${pattern}")
        message(FATAL_ERROR "${file} does not match ${pattern}:\n${text}")
    endif()
endfunction()
check_gzipped(usr/share/man/man1/beadstar.1.gz "\n\\.TH BEADSTAR 1 ")
check_gzipped(usr/share/doc/beadstar/changelog.Debian.gz "^beadstar \\([0-9.]+-[0-9]+\\) ")

file(READ ${STAGE_DIR}/usr/share/doc/beadstar/copyright copyright)
if(NOT copyright MATCHES "^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
        OR NOT copyright MATCHES "\nLicense: MIT\n Permission is hereby granted"
        OR copyright MATCHES "@[A-Z_]+@")
    message(FATAL_ERROR "the copyright file is not the machine-readable MIT one:\n${copyright}")
endif()

file(STRINGS ${STAGE_DIR}/usr/share/applications/${APP_ID}.desktop entry)
foreach(line "Exec=beadstar %f" "Icon=${APP_ID}" "MimeType=application/x-beadstar-reading;")
    list(FIND entry "${line}" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "the menu entry lacks ${line}")
    endif()
endforeach()

execute_process(
    COMMAND desktop-file-validate ${STAGE_DIR}/usr/share/applications/${APP_ID}.desktop
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "desktop-file-validate failed on the installed entry")
endif()

# validate-tree also checks that the metainfo's launchable and icon are
# present in the same tree.
execute_process(
    COMMAND appstreamcli validate-tree --no-net --explain ${STAGE_DIR}
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "appstreamcli validate-tree failed on the installed tree")
endif()
