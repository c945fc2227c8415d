# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Beadstar contributors

# Fails unless every entry of TS_FILE is translated and finished: lrelease
# would otherwise leave those texts in English in the built program.
#
#   cmake -DLRELEASE=<lrelease> -DTS_FILE=<.ts> -DWORK_DIR=<dir> -P check-finished.cmake
foreach(var LRELEASE TS_FILE WORK_DIR)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "${var} is not set")
    endif()
endforeach()

get_filename_component(name "${TS_FILE}" NAME_WE)
file(MAKE_DIRECTORY "${WORK_DIR}")
execute_process(
    COMMAND "${LRELEASE}" "${TS_FILE}" -qm "${WORK_DIR}/${name}.qm"
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
message("${output}")
if(NOT result EQUAL 0)
    message(FATAL_ERROR "lrelease failed on ${TS_FILE}")
endif()
if(NOT output MATCHES "\\(([0-9]+) finished and 0 unfinished\\)")
    message(FATAL_ERROR "${TS_FILE} has unfinished translations; finish them in Qt Linguist")
endif()
if(CMAKE_MATCH_1 EQUAL 0)
    message(FATAL_ERROR "${TS_FILE} holds no translations")
endif()
if(output MATCHES "untranslated")
    message(FATAL_ERROR "${TS_FILE} has untranslated source texts")
endif()
