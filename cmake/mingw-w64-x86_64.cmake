# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Beadstar contributors

# Cross-building for 64-bit Windows with Debian's mingw-w64 compilers (the
# POSIX thread model, which C++ threads and Qt need). Programs built here run
# on this machine through Wine, which is how CMake's try_run() and CTest reach
# them.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(BEADSTAR_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${BEADSTAR_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${BEADSTAR_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${BEADSTAR_MINGW_TRIPLE}-windres)

# Headers and libraries come from the cross sysroot and the prefixes given in
# CMAKE_PREFIX_PATH/CMAKE_FIND_ROOT_PATH only, never from the Linux host;
# helper programs (moc, rcc, lrelease) come from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${BEADSTAR_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

find_program(BEADSTAR_WINE NAMES wine wine64)
if(BEADSTAR_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${BEADSTAR_WINE})
endif()
