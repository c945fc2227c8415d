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
