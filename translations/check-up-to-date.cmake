# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Beadstar contributors

# Fails when the .ts files no longer match the texts in the code and the
# forms: lupdate runs into copies, exactly as update_translations would run on
# the originals, and the copies must come out unchanged.
#
#   cmake -DLUPDATE=<lupdate> -DPROJECT_IN=<.lupdate/..._project.cmake>
#         -DPROJECT_GENERATOR=<Qt's GenerateLUpdateProject.cmake>
#         -DWORK_DIR=<dir> -P check-up-to-date.cmake
foreach(var LUPDATE PROJECT_IN PROJECT_GENERATOR WORK_DIR)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "${var} is not set")
    endif()
endforeach()
if(NOT EXISTS "${PROJECT_IN}")
    message(FATAL_ERROR "${PROJECT_IN} is missing; configure the build again")
endif()

include("${PROJECT_IN}")
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")

set(copies "")
foreach(original IN LISTS lupdate_translations)
    get_filename_component(name "${original}" NAME)
    file(COPY_FILE "${original}" "${WORK_DIR}/${name}")
    list(APPEND copies "${WORK_DIR}/${name}")
endforeach()

# The same project as update_translations, pointed at the copies.
file(READ "${PROJECT_IN}" project)
foreach(original copy IN ZIP_LISTS lupdate_translations copies)
    string(REPLACE "${original}" "${copy}" project "${project}")
endforeach()
file(WRITE "${WORK_DIR}/project.cmake" "${project}")
execute_process(
    COMMAND "${CMAKE_COMMAND}" -DIN_FILE=${WORK_DIR}/project.cmake -DOUT_FILE=${WORK_DIR}/project.json
        -P "${PROJECT_GENERATOR}"
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "could not write the lupdate project")
endif()
execute_process(
    COMMAND "${LUPDATE}" -project "${WORK_DIR}/project.json" -no-obsolete -locations none
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
message("${output}")
if(NOT result EQUAL 0)
    message(FATAL_ERROR "lupdate failed")
endif()

set(stale "")
foreach(original copy IN ZIP_LISTS lupdate_translations copies)
    file(READ "${original}" before)
    file(READ "${copy}" after)
    if(before STREQUAL after)
        continue()
    endif()
    list(APPEND stale "${original}")
    # Name the texts, so that the fault can be found without a diff tool.
    string(REGEX MATCHALL "<source>[^<]*</source>" sources_before "${before}")
    string(REGEX MATCHALL "<source>[^<]*</source>" sources_after "${after}")
    set(added ${sources_after})
    set(vanished ${sources_before})
    if(sources_before)
        list(REMOVE_ITEM added ${sources_before})
    endif()
    if(sources_after)
        list(REMOVE_ITEM vanished ${sources_after})
    endif()
    foreach(source IN LISTS added)
        message("new in the code: ${source}")
    endforeach()
    foreach(source IN LISTS vanished)
        message("gone from the code: ${source}")
    endforeach()
endforeach()
if(stale)
    message(FATAL_ERROR "not up to date with the code: ${stale}\n"
                        "run: cmake --build <build> --target update_translations, then translate the new entries")
endif()
