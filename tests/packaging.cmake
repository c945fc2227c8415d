# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Beadstar contributors

# The desktop integration files must pass the validators that software
# centres and menus apply, both as committed and as installed.
add_test(NAME packaging/desktop-file-validate
    COMMAND desktop-file-validate ${PROJECT_SOURCE_DIR}/packaging/${BEADSTAR_APP_ID}.desktop)
add_test(NAME packaging/appstream-validate
    COMMAND appstreamcli validate --no-net --explain ${PROJECT_BINARY_DIR}/packaging/${BEADSTAR_APP_ID}.metainfo.xml)

add_test(NAME packaging/install-tree
    COMMAND ${CMAKE_COMMAND}
        -DBUILD_DIR=${PROJECT_BINARY_DIR}
        -DSTAGE_DIR=${CMAKE_CURRENT_BINARY_DIR}/install-tree
        -DAPP_ID=${BEADSTAR_APP_ID}
        "-DICON_SIZES=${BEADSTAR_ICON_SIZES}"
        -P ${PROJECT_SOURCE_DIR}/packaging/check-install.cmake)
set_tests_properties(packaging/install-tree PROPERTIES TIMEOUT 120)

# The optional checks below need tools that a plain build does not; each is
# registered only where its tools are installed.
function(beadstar_find_tools test_name)
    set(missing)
    foreach(tool IN LISTS ARGN)
        string(MAKE_C_IDENTIFIER "BEADSTAR_TOOL_${tool}" var)
        find_program(${var} ${tool})
        if(NOT ${var})
            list(APPEND missing ${tool})
        endif()
    endforeach()
    if(missing)
        list(JOIN missing ", " missing)
        message(STATUS "Not testing ${test_name}: ${missing} not found")
        set(found FALSE PARENT_SCOPE)
    else()
        set(found TRUE PARENT_SCOPE)
    endif()
endfunction()

# groff exits 0 after warnings, so any output fails the test.
beadstar_find_tools(packaging/manual-page groff)
if(found)
    add_test(NAME packaging/manual-page
        COMMAND ${BEADSTAR_TOOL_groff} -man -ww -z ${PROJECT_SOURCE_DIR}/packaging/beadstar.1)
    set_tests_properties(packaging/manual-page PROPERTIES FAIL_REGULAR_EXPRESSION ".")
endif()

# Every file of the sources states its copyright and licence. reuse leaves
# out what git ignores, so it runs only on a git checkout: elsewhere it would
# lint the build folder too.
beadstar_find_tools(packaging/reuse-lint reuse)
if(found AND NOT EXISTS ${PROJECT_SOURCE_DIR}/.git)
    message(STATUS "Not testing packaging/reuse-lint: the sources are not a git checkout")
elseif(found)
    add_test(NAME packaging/reuse-lint
        COMMAND ${BEADSTAR_TOOL_reuse} --root ${PROJECT_SOURCE_DIR} lint)
endif()

# xdg-mime's generic path reads the MIME database through mimetype.
beadstar_find_tools(packaging/file-type update-mime-database update-desktop-database xdg-mime mimetype)
if(found)
    add_test(NAME packaging/file-type
        COMMAND ${CMAKE_COMMAND}
            -DBUILD_DIR=${PROJECT_BINARY_DIR}
            -DSTAGE_DIR=${CMAKE_CURRENT_BINARY_DIR}/file-type
            -DAPP_ID=${BEADSTAR_APP_ID}
            -P ${PROJECT_SOURCE_DIR}/packaging/check-file-type.cmake)
    set_tests_properties(packaging/file-type PROPERTIES TIMEOUT 120)
endif()

# The Debian package is what users install, so it is built and checked like
# a Debian upload. Sanitizer and debug builds are not packaged.
beadstar_find_tools(packaging/deb-lintian lintian dpkg-deb dpkg-shlibdeps)
if(found AND (BEADSTAR_SANITIZE OR CMAKE_BUILD_TYPE STREQUAL "Debug"))
    message(STATUS "Not testing packaging/deb-lintian: a ${CMAKE_BUILD_TYPE} build with BEADSTAR_SANITIZE=${BEADSTAR_SANITIZE} is not packaged")
elseif(found)
    add_test(NAME packaging/deb-lintian
        COMMAND ${CMAKE_COMMAND}
            -DBUILD_DIR=${PROJECT_BINARY_DIR}
            -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/deb-lintian
            -DCPACK=${CMAKE_CPACK_COMMAND}
            -DLINTIAN=${BEADSTAR_TOOL_lintian}
            -P ${PROJECT_SOURCE_DIR}/packaging/check-deb.cmake)
    set_tests_properties(packaging/deb-lintian PROPERTIES TIMEOUT 600)
endif()
