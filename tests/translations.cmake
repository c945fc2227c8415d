# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Beadstar contributors

# The translations must be finished and must match the texts in the code and
# the forms; otherwise a changed text silently stays English in the program.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

foreach(ts_file IN LISTS BEADSTAR_TS_FILES BEADSTAR_QT_TS_FILES)
    get_filename_component(ts_name "${ts_file}" NAME_WE)
    add_test(NAME translations/finished-${ts_name}
        COMMAND ${CMAKE_COMMAND}
            -DLRELEASE=$<TARGET_FILE:Qt6::lrelease>
            -DTS_FILE=${ts_file}
            -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/translations-finished/${ts_name}
            -P ${PROJECT_SOURCE_DIR}/translations/check-finished.cmake)
endforeach()

add_test(NAME translations/up-to-date
    COMMAND ${CMAKE_COMMAND}
        -DLUPDATE=$<TARGET_FILE:Qt6::lupdate>
        -DPROJECT_IN=${PROJECT_BINARY_DIR}/translations/.lupdate/beadstar_language_project.cmake
        -DPROJECT_GENERATOR=${Qt6LinguistTools_DIR}/GenerateLUpdateProject.cmake
        -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/translations-up-to-date
        -P ${PROJECT_SOURCE_DIR}/translations/check-up-to-date.cmake)
# lupdate parses every source file with its headers.
set_tests_properties(translations/up-to-date PROPERTIES TIMEOUT 300)
