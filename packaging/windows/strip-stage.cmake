# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Beadstar contributors

# Strips the symbols the programs and libraries of the staged folder carry
# (Debian's compiler runtime comes with them), which no user needs.
#
#   cmake -DSTRIP=... -DSTAGE=... -P strip-stage.cmake
cmake_minimum_required(VERSION 3.22)
file(GLOB_RECURSE binaries ${STAGE}/*.dll ${STAGE}/*.exe ${STAGE}/*.com)
foreach(binary IN LISTS binaries)
    execute_process(COMMAND ${STRIP} --strip-unneeded ${binary} RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "Could not strip ${binary}")
    endif()
endforeach()
