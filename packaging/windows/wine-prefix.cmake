# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Beadstar contributors

# Makes the Wine prefix PREFIX afresh, without a display and without asking
# anything, and waits until Wine has settled in it. ENVIRONMENT, entries
# NAME=value separated by "|", goes into the user's environment in the
# prefix's registry, where every program run in it finds it: Wine does not
# hand variables whose names start with QT_ from Linux to Windows programs.
#
#   cmake -DWINE=... -DWINEBOOT=... -DWINESERVER=... -DPREFIX=... -DENVIRONMENT=... -P wine-prefix.cmake
cmake_minimum_required(VERSION 3.22)
cmake_minimum_required(VERSION 3.22)

file(REMOVE_RECURSE ${PREFIX})
set(ENV{WINEPREFIX} ${PREFIX})
set(ENV{WINEDEBUG} -all)
set(ENV{WINEDLLOVERRIDES} "mscoree,mshtml=")
unset(ENV{DISPLAY})
execute_process(COMMAND ${WINEBOOT} --init RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "wineboot --init failed: ${result}")
endif()
string(REPLACE "|" ";" entries "${ENVIRONMENT}")
foreach(entry IN LISTS entries)
    string(FIND "${entry}" "=" equals)
    string(SUBSTRING "${entry}" 0 ${equals} name)
    math(EXPR start "${equals} + 1")
    string(SUBSTRING "${entry}" ${start} -1 value)
    execute_process(COMMAND ${WINE} reg add "HKCU\\Environment" /v ${name} /d ${value} /f
        RESULT_VARIABLE result OUTPUT_QUIET)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "Could not set ${name} in the prefix: ${result}")
    endif()
endforeach()
execute_process(COMMAND ${WINESERVER} --wait)
if(NOT EXISTS ${PREFIX}/system.reg)
    message(FATAL_ERROR "No Wine prefix was made in ${PREFIX}")
endif()
