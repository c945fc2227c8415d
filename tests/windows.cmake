# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Beadstar contributors

# The Windows build's tests run under Wine (CMake's cross-compiling emulator)
# in a Wine prefix of their own inside the build folder, made once before the
# first of them; the Qt and compiler libraries are found through WINEPATH, Qt's
# plugins through QT_PLUGIN_PATH, and the offscreen platform's faces are the
# ones the program ships.
if(NOT WIN32)
    return()
endif()

find_program(BEADSTAR_WINEBOOT wineboot REQUIRED)
find_program(BEADSTAR_WINESERVER NAMES wineserver wineserver64 PATHS /usr/lib/wine REQUIRED)
set(BEADSTAR_WINE_PREFIX ${PROJECT_BINARY_DIR}/wineprefix)

# A Linux path as Windows programs under Wine see it (the Z: drive is /).
function(beadstar_wine_path out path)
    string(REPLACE "/" "\\" path "${path}")
    set(${out} "Z:${path}" PARENT_SCOPE)
endfunction()

beadstar_wine_path(wine_dll_path ${BEADSTAR_WINDOWS_DLL_DIR})
beadstar_wine_path(wine_plugins ${BEADSTAR_QT_PLUGINS_DIR})
beadstar_wine_path(wine_fonts ${BEADSTAR_FONTS_DIR})
set(BEADSTAR_WINE_ENVIRONMENT
    WINEPREFIX=${BEADSTAR_WINE_PREFIX}
    WINEDEBUG=-all
    # No dialogs offering to download Wine's .NET and browser engines.
    WINEDLLOVERRIDES=mscoree,mshtml=
    WINEPATH=${wine_dll_path})
# Wine keeps variables named QT_* from Windows programs: these are set in the
# prefix's registry instead. QT_FORCE_STDERR_LOGGING: QtTest's report goes to
# standard output, not to the debugger's channel, where no one reads it.
set(BEADSTAR_WINE_QT_ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen|QT_PLUGIN_PATH=${wine_plugins}|QT_QPA_FONTDIR=${wine_fonts}|QT_FORCE_STDERR_LOGGING=1")

find_program(BEADSTAR_WINE wine REQUIRED)
add_test(NAME windows/wine-prefix
    COMMAND ${CMAKE_COMMAND} -DWINE=${BEADSTAR_WINE} -DWINEBOOT=${BEADSTAR_WINEBOOT}
        -DWINESERVER=${BEADSTAR_WINESERVER} -DPREFIX=${BEADSTAR_WINE_PREFIX}
        -DENVIRONMENT=${BEADSTAR_WINE_QT_ENVIRONMENT}
        -P ${PROJECT_SOURCE_DIR}/packaging/windows/wine-prefix.cmake)
set_tests_properties(windows/wine-prefix PROPERTIES FIXTURES_SETUP wine_prefix TIMEOUT 300)

get_property(beadstar_tests DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} PROPERTY TESTS)
foreach(test_name IN LISTS beadstar_tests)
    if(test_name MATCHES "^windows/(wine-prefix|installer)$")
        continue()
    endif()
    set_property(TEST ${test_name} APPEND PROPERTY ENVIRONMENT ${BEADSTAR_WINE_ENVIRONMENT})
    set_property(TEST ${test_name} APPEND PROPERTY FIXTURES_REQUIRED wine_prefix)
endforeach()

# The Windows forms of test helpers that lean on POSIX (tests/windows/common)
# are found before the POSIX ones.
target_include_directories(beadstar_testsupport BEFORE INTERFACE ${CMAKE_CURRENT_SOURCE_DIR}/windows)

# The console companion is run as cmd.exe would run it; the windowed program
# beside it is looked at.
if(TARGET tst_consolecompanion_win)
    add_dependencies(tst_consolecompanion_win beadstar beadstar_console)
    target_compile_definitions(tst_consolecompanion_win PRIVATE
        BEADSTAR_CONSOLE_EXECUTABLE="$<TARGET_FILE:beadstar_console>")
endif()

# The installer, installed silently into a fresh prefix, used, and removed.
if(TARGET windows_installer)
    add_test(NAME windows/installer
        COMMAND ${CMAKE_COMMAND} -DWINE=${BEADSTAR_WINE} -DWINEBOOT=${BEADSTAR_WINEBOOT}
            -DWINESERVER=${BEADSTAR_WINESERVER} -DINSTALLER=${BEADSTAR_INSTALLER}
            -DPREFIX=${PROJECT_BINARY_DIR}/installer-prefix
            -P ${PROJECT_SOURCE_DIR}/packaging/windows/check-installer.cmake)
    set_tests_properties(windows/installer PROPERTIES TIMEOUT 600)
endif()

# The faces test finds the faces the program ships in a "fonts" folder beside
# it, as the installed program does.
if(TARGET tst_scriptfaces_win)
    file(COPY ${BEADSTAR_FONTS_DIR}/ DESTINATION ${CMAKE_CURRENT_BINARY_DIR}/fonts)
endif()
