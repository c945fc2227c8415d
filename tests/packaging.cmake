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
