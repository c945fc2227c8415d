# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Beadstar contributors

# The committed .clang-format is the project's style; this test fails when a
# source file drifts from it (fix with clang-format -i on the file).
find_program(CLANG_FORMAT clang-format REQUIRED)
file(GLOB_RECURSE formatted_sources CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/core/*.cpp ${PROJECT_SOURCE_DIR}/core/*.h
    ${PROJECT_SOURCE_DIR}/report/*.cpp ${PROJECT_SOURCE_DIR}/report/*.h
    ${PROJECT_SOURCE_DIR}/readingfile/*.cpp ${PROJECT_SOURCE_DIR}/readingfile/*.h
    ${PROJECT_SOURCE_DIR}/platform/*.cpp ${PROJECT_SOURCE_DIR}/platform/*.h
    ${PROJECT_SOURCE_DIR}/ui/*.cpp ${PROJECT_SOURCE_DIR}/ui/*.h
    ${PROJECT_SOURCE_DIR}/tests/*.cpp ${PROJECT_SOURCE_DIR}/tests/*.h
    ${PROJECT_SOURCE_DIR}/tools/*.cpp ${PROJECT_SOURCE_DIR}/tools/*.h
    ${PROJECT_SOURCE_DIR}/bench/*.cpp ${PROJECT_SOURCE_DIR}/bench/*.h
    ${PROJECT_SOURCE_DIR}/fuzz/*.cpp)
add_test(NAME style/clang-format
    COMMAND ${CLANG_FORMAT} --dry-run -Werror ${PROJECT_SOURCE_DIR}/main.cpp ${formatted_sources})
