# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Beadstar contributors

# Installs the build into an empty staging folder, builds the MIME database
# and the menu's type cache there as the system's package triggers would, and
# asks xdg-mime, with only the staged share/ and the system's in its search
# path, what a saved reading is and which program opens it.
#
#   cmake -DBUILD_DIR=... -DSTAGE_DIR=... -DAPP_ID=... -P check-file-type.cmake
include(${CMAKE_CURRENT_LIST_DIR}/staging.cmake)
beadstar_require_variables(BUILD_DIR STAGE_DIR APP_ID)

beadstar_install_into_stage(${BUILD_DIR} ${STAGE_DIR})
set(share ${STAGE_DIR}/usr/share)

# Only the staged share/ and the system's are searched. Without a desktop
# named in the environment xdg-mime takes its generic path, which reads the
# freedesktop databases along XDG_DATA_DIRS.
set(ENV{XDG_DATA_HOME} ${share})
set(ENV{XDG_DATA_DIRS} "${share}:/usr/share")
foreach(var XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID MATE_DESKTOP_SESSION_ID)
    unset(ENV{${var}})
endforeach()

# update-mime-database exits 0 on a malformed package file and only complains,
# so anything either tool says is a failure.
foreach(step "update-mime-database;${share}/mime" "update-desktop-database;${share}/applications")
    execute_process(COMMAND ${step}
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0 OR NOT output STREQUAL "")
        message(FATAL_ERROR "${step} failed (${result}):\n${output}")
    endif()
endforeach()

# A saved Leo reading, as the program writes it.
file(WRITE ${STAGE_DIR}/reading.bsr "vlS\r\n")

function(expect_answer expected)
    string(JOIN " " query ${ARGN})
    execute_process(COMMAND xdg-mime query ${ARGN}
        RESULT_VARIABLE result OUTPUT_VARIABLE answer ERROR_VARIABLE errors
        OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT result EQUAL 0 OR NOT answer STREQUAL expected)
        message(FATAL_ERROR "xdg-mime query ${query} gave \"${answer}\" (${result}), not ${expected}\n${errors}")
    endif()
endfunction()
expect_answer(application/x-beadstar-reading filetype ${STAGE_DIR}/reading.bsr)
expect_answer(${APP_ID}.desktop default application/x-beadstar-reading)
