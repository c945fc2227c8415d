# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Beadstar contributors

# Makes the Wine prefix PREFIX afresh, without a display and without asking
# anything, and waits until Wine has settled in it.
#
#   cmake -DWINEBOOT=... -DWINESERVER=... -DPREFIX=... -P wine-prefix.cmake
file(REMOVE_RECURSE ${PREFIX})
set(ENV{WINEPREFIX} ${PREFIX})
set(ENV{WINEDEBUG} -all)
set(ENV{WINEDLLOVERRIDES} "mscoree,mshtml=")
unset(ENV{DISPLAY})
execute_process(COMMAND ${WINEBOOT} --init RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "wineboot --init failed: ${result}")
endif()
execute_process(COMMAND ${WINESERVER} --wait)
if(NOT EXISTS ${PREFIX}/system.reg)
    message(FATAL_ERROR "No Wine prefix was made in ${PREFIX}")
endif()
