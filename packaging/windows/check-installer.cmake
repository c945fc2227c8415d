# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Beadstar contributors

# Installs the installer silently under Wine into a fresh prefix, for the
# current user (Wine runs every program as administrator, which would install
# for every user), makes a reading with the installed console companion,
# checks the Start-menu entry, the file type and the Apps & features entry,
# then uninstalls and checks that nothing of the program is left.
#
#   cmake -DWINE=... -DWINEBOOT=... -DWINESERVER=... -DINSTALLER=... -DPREFIX=... -P check-installer.cmake
cmake_minimum_required(VERSION 3.22)

file(REMOVE_RECURSE ${PREFIX})
set(ENV{WINEPREFIX} ${PREFIX})
set(ENV{WINEDEBUG} -all)
set(ENV{WINEDLLOVERRIDES} "mscoree,mshtml=")
# The installed program must find its own libraries and plugins.
unset(ENV{WINEPATH})
unset(ENV{QT_PLUGIN_PATH})
unset(ENV{QT_QPA_FONTDIR})
unset(ENV{DISPLAY})

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    execute_process(COMMAND ${WINESERVER} --wait)
    set(result ${result} PARENT_SCOPE)
    set(out "${out}" PARENT_SCOPE)
    set(err "${err}" PARENT_SCOPE)
endfunction()

function(registry_has key expected)
    run(${WINE} reg query "${key}" /ve)
    if(NOT result EQUAL 0 OR NOT out MATCHES "${expected}")
        message(FATAL_ERROR "${key} does not hold ${expected}: ${result} ${out} ${err}")
    endif()
endfunction()

function(registry_lacks key)
    run(${WINE} reg query "${key}")
    if(result EQUAL 0)
        message(FATAL_ERROR "${key} is left behind:\n${out}")
    endif()
endfunction()

run(${WINEBOOT} --init)
if(NOT EXISTS ${PREFIX}/system.reg)
    message(FATAL_ERROR "No Wine prefix was made in ${PREFIX}")
endif()
file(GLOB_RECURSE before LIST_DIRECTORIES false RELATIVE ${PREFIX}/drive_c ${PREFIX}/drive_c/users/*)

run(${WINE} ${INSTALLER} /S /CurrentUser)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "The installer failed: ${result} ${err}")
endif()
file(GLOB installed LIST_DIRECTORIES true ${PREFIX}/drive_c/users/*/AppData/Local/Programs/Beadstar)
if(NOT installed)
    message(FATAL_ERROR "Nothing was installed in the user's programs folder")
endif()
foreach(file beadstar.exe beadstar.com uninstall.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll Qt6PrintSupport.dll
        libstdc++-6.dll platforms/qwindows.dll platforms/qoffscreen.dll imageformats/qjpeg.dll fonts/Lohit-Devanagari.ttf)
    if(NOT EXISTS ${installed}/${file})
        message(FATAL_ERROR "${file} was not installed")
    endif()
endforeach()
file(GLOB shortcut "${PREFIX}/drive_c/users/*/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Beadstar.lnk")
if(NOT shortcut)
    message(FATAL_ERROR "No Start-menu entry")
endif()

# A reading from the installed folder, as cmd.exe would run it.
run(${WINE} ${installed}/beadstar.com --name "Asha Verma" --birth-date 1991-08-09)
# Leo's two beads.
if(NOT result EQUAL 0 OR NOT out MATCHES "\nOne Mukhi Rudraksha\r?\nTwelve Mukhi Rudraksha\r?\n")
    message(FATAL_ERROR "The installed program gave no reading: ${result}\n${out}\n${err}")
endif()
run(${WINE} ${installed}/beadstar.com --birth-date 1991-08-09)
if(NOT result EQUAL 2)
    message(FATAL_ERROR "A refused command line ended with ${result}, not 2")
endif()

# The file type opens the installed windowed program with the file.
registry_has("HKCU\\Software\\Classes\\.bsr" "example\\.starloom\\.Beadstar\\.reading")
registry_has("HKCU\\Software\\Classes\\example.starloom.Beadstar.reading\\shell\\open\\command"
    "AppData\\\\Local\\\\Programs\\\\Beadstar\\\\beadstar\\.exe\" \"%1\"")
registry_has("HKCU\\Software\\Classes\\example.starloom.Beadstar.reading\\DefaultIcon" "beadstar\\.exe")
run(${WINE} reg query "HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Beadstar" /v UninstallString)
if(NOT result EQUAL 0 OR NOT out MATCHES "uninstall\\.exe")
    message(FATAL_ERROR "No entry in Apps & features: ${out}")
endif()

# The uninstaller copies itself away and runs from there; the wait above
# covers it.
run(${WINE} ${installed}/uninstall.exe /S)
if(EXISTS ${installed})
    file(GLOB_RECURSE left RELATIVE ${installed} ${installed}/*)
    message(FATAL_ERROR "The uninstaller left ${installed}: ${left}")
endif()
if(EXISTS "${shortcut}")
    message(FATAL_ERROR "The uninstaller left the Start-menu entry")
endif()
registry_lacks("HKCU\\Software\\Classes\\.bsr")
registry_lacks("HKCU\\Software\\Classes\\example.starloom.Beadstar.reading")
registry_lacks("HKCU\\Software\\Classes\\Applications\\beadstar.exe")
registry_lacks("HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Beadstar")
file(GLOB_RECURSE after LIST_DIRECTORIES false RELATIVE ${PREFIX}/drive_c ${PREFIX}/drive_c/users/*)
list(REMOVE_ITEM after ${before})
list(FILTER after EXCLUDE REGEX "/(Temp|INetCache|Recent)/")
if(after)
    message(FATAL_ERROR "Left behind in the user's folders: ${after}")
endif()
message(STATUS "Installed, read, uninstalled: nothing left")
