# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Beadstar contributors

# Windows: the windowed program beadstar.exe and its console companion
# beadstar.com, the icon and version resource, the faces shipped with the
# program, the Qt and compiler libraries beside it, and the installer and the
# portable zip made from the installed folder.
#
# Why a console companion named beadstar.com: a program is either a windowed
# one, which Windows starts without a console (the Start menu, a double-click
# on a .bsr file), or a console one, which cmd.exe and PowerShell wait for and
# whose output and exit code they show. Both shells try .com before .exe when
# a command is typed without its ending (PATHEXT), so `beadstar --help` typed
# in the program's folder, or with the folder on PATH, runs the console form
# with the same command line as on Linux, while the shortcuts and the file
# type name beadstar.exe.

set(BEADSTAR_WINDOWS_DIR ${PROJECT_SOURCE_DIR}/packaging/windows)
# Debian keeps the compiler's runtime libraries in a folder named after its
# major version and thread model.
string(REGEX MATCH "^[0-9]+" compiler_major "${CMAKE_CXX_COMPILER_VERSION}")
set(BEADSTAR_MINGW_RUNTIME_DIRS /usr/lib/gcc/x86_64-w64-mingw32/${compiler_major}-posix /usr/x86_64-w64-mingw32/lib)

# The icon, drawn from the same pictures as the Linux one.
set(BEADSTAR_ICON_SIZES 16 32 48 64 128 256)
find_program(BEADSTAR_ICOTOOL icotool REQUIRED)
set(BEADSTAR_ICON ${PROJECT_BINARY_DIR}/packaging/windows/beadstar.ico)
set(icon_pngs)
foreach(size IN LISTS BEADSTAR_ICON_SIZES)
    list(APPEND icon_pngs ${PROJECT_SOURCE_DIR}/assets/icons/beadstar-${size}.png)
endforeach()
add_custom_command(OUTPUT ${BEADSTAR_ICON}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/packaging/windows
    # 256 pixels stays PNG inside the icon, as Windows Vista and later read it.
    COMMAND ${BEADSTAR_ICOTOOL} -c -o ${BEADSTAR_ICON} ${icon_pngs}
    DEPENDS ${icon_pngs}
    COMMENT "Making the Windows icon"
    VERBATIM)
add_custom_target(beadstar_windows_icon DEPENDS ${BEADSTAR_ICON})

string(TIMESTAMP BEADSTAR_YEAR "%Y" UTC)
configure_file(${BEADSTAR_WINDOWS_DIR}/beadstar.rc.in ${PROJECT_BINARY_DIR}/packaging/windows/beadstar.rc @ONLY)
set(BEADSTAR_RESOURCE ${PROJECT_BINARY_DIR}/packaging/windows/beadstar.rc)
set_source_files_properties(${BEADSTAR_RESOURCE} PROPERTIES OBJECT_DEPENDS ${BEADSTAR_ICON})

target_sources(beadstar PRIVATE ${BEADSTAR_RESOURCE})
set_target_properties(beadstar PROPERTIES WIN32_EXECUTABLE ON)
add_dependencies(beadstar beadstar_windows_icon)

add_executable(beadstar_console main.cpp ${BEADSTAR_RESOURCE})
set_target_properties(beadstar_console PROPERTIES OUTPUT_NAME beadstar SUFFIX .com)
target_link_libraries(beadstar_console PRIVATE beadstar_ui beadstar_commandline beadstar_warnings)
add_dependencies(beadstar_console beadstar_windows_icon)

# The faces the Linux build uses, from this machine's Debian font packages,
# shipped in the program's "fonts" folder for systems without a face for a
# script (Wine has none; Windows 8 and later have Nirmala UI, tried first).
set(BEADSTAR_BUNDLED_FONTS
    dejavu/DejaVuSans.ttf dejavu/DejaVuSans-Bold.ttf
    lohit-devanagari/Lohit-Devanagari.ttf lohit-bengali/Lohit-Bengali.ttf lohit-gujarati/Lohit-Gujarati.ttf
    lohit-oriya/Lohit-Odia.ttf lohit-malayalam/Lohit-Malayalam.ttf fonts-meera-inimai/MeeraInimai-Regular.ttf
    noto/NotoSansGurmukhiUI-Regular.ttf noto/NotoSansGurmukhiUI-Bold.ttf
    noto/NotoSansTeluguUI-Regular.ttf noto/NotoSansTeluguUI-Bold.ttf
    noto/NotoSansKannadaUI-Regular.ttf noto/NotoSansKannadaUI-Bold.ttf)
# The Debian packages they come from, whose copyright files go with them.
set(BEADSTAR_FONT_PACKAGES fonts-dejavu-core fonts-lohit-deva fonts-lohit-beng-bengali fonts-lohit-gujr
    fonts-lohit-orya fonts-lohit-mlym fonts-meera-inimai fonts-noto-ui-core)
set(BEADSTAR_FONTS_DIR ${PROJECT_BINARY_DIR}/fonts)
file(MAKE_DIRECTORY ${BEADSTAR_FONTS_DIR})
set(bundled_font_files)
foreach(font IN LISTS BEADSTAR_BUNDLED_FONTS)
    set(source /usr/share/fonts/truetype/${font})
    if(NOT EXISTS ${source})
        message(FATAL_ERROR "${source} is missing: install ${BEADSTAR_FONT_PACKAGES}")
    endif()
    get_filename_component(name ${font} NAME)
    configure_file(${source} ${BEADSTAR_FONTS_DIR}/${name} COPYONLY)
    list(APPEND bundled_font_files ${BEADSTAR_FONTS_DIR}/${name})
endforeach()

# The Qt built for Windows that this build uses.
get_target_property(qt_core_dll Qt6::Core IMPORTED_LOCATION_RELEASE)
if(NOT qt_core_dll)
    get_target_property(qt_core_dll Qt6::Core IMPORTED_LOCATION)
endif()
get_filename_component(BEADSTAR_QT_BIN_DIR ${qt_core_dll} DIRECTORY)
get_filename_component(BEADSTAR_QT_PREFIX ${BEADSTAR_QT_BIN_DIR} DIRECTORY)
set(BEADSTAR_QT_PLUGINS_DIR ${BEADSTAR_QT_PREFIX}/plugins)

# Only what the program loads: Qt's four libraries, the Windows platform, the
# offscreen platform (the command line's readings lay themselves out without
# any window), the Windows style, the JPEG reader (the signs' pictures are
# JPEG), and the compiler's runtime.
set(BEADSTAR_QT_DLLS Qt6Core Qt6Gui Qt6Widgets Qt6PrintSupport)
set(BEADSTAR_QT_PLUGINS platforms/qwindows.dll platforms/qoffscreen.dll styles/qwindowsvistastyle.dll
    imageformats/qjpeg.dll)
set(BEADSTAR_RUNTIME_DLLS libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
set(runtime_dll_files)
foreach(dll IN LISTS BEADSTAR_RUNTIME_DLLS)
    find_file(BEADSTAR_DLL_${dll} ${dll} PATHS ${BEADSTAR_MINGW_RUNTIME_DIRS} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
    if(NOT BEADSTAR_DLL_${dll})
        message(FATAL_ERROR "${dll} not found in ${BEADSTAR_MINGW_RUNTIME_DIRS}")
    endif()
    list(APPEND runtime_dll_files ${BEADSTAR_DLL_${dll}})
endforeach()
# Where Wine finds these libraries for the tests and the programs run from
# the build folder: one folder of links to them (WINEPATH takes a list, which
# a test's environment in CMake cannot carry).
set(BEADSTAR_WINDOWS_DLL_DIR ${PROJECT_BINARY_DIR}/windows-dlls)
file(MAKE_DIRECTORY ${BEADSTAR_WINDOWS_DLL_DIR})
foreach(dll IN LISTS BEADSTAR_QT_DLLS ITEMS Qt6Test)
    file(CREATE_LINK ${BEADSTAR_QT_BIN_DIR}/${dll}.dll ${BEADSTAR_WINDOWS_DLL_DIR}/${dll}.dll COPY_ON_ERROR)
endforeach()
foreach(dll IN LISTS runtime_dll_files)
    get_filename_component(name ${dll} NAME)
    file(CREATE_LINK ${dll} ${BEADSTAR_WINDOWS_DLL_DIR}/${name} COPY_ON_ERROR)
endforeach()

# Installed: everything in one folder, as the installer and the zip ship it.
install(TARGETS beadstar beadstar_console RUNTIME DESTINATION .)
foreach(dll IN LISTS BEADSTAR_QT_DLLS)
    install(FILES ${BEADSTAR_QT_BIN_DIR}/${dll}.dll DESTINATION .)
endforeach()
install(FILES ${runtime_dll_files} DESTINATION .)
foreach(plugin IN LISTS BEADSTAR_QT_PLUGINS)
    get_filename_component(kind ${plugin} DIRECTORY)
    install(FILES ${BEADSTAR_QT_PLUGINS_DIR}/${plugin} DESTINATION ${kind})
endforeach()
install(FILES ${bundled_font_files} DESTINATION fonts)
install(FILES ${BEADSTAR_ICON} DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
foreach(package IN LISTS BEADSTAR_FONT_PACKAGES)
    install(FILES /usr/share/doc/${package}/copyright DESTINATION fonts/copyright RENAME ${package}.txt)
endforeach()

# The installer and the portable zip, from the installed folder.
find_program(BEADSTAR_MAKENSIS makensis)
set(BEADSTAR_WINDOWS_STAGE ${PROJECT_BINARY_DIR}/windows-stage)
set(BEADSTAR_INSTALLER ${PROJECT_BINARY_DIR}/Beadstar-${PROJECT_VERSION}-setup.exe)
set(BEADSTAR_PORTABLE_ZIP ${PROJECT_BINARY_DIR}/Beadstar-${PROJECT_VERSION}-portable.zip)
configure_file(${BEADSTAR_WINDOWS_DIR}/installer.nsi.in ${PROJECT_BINARY_DIR}/packaging/windows/installer.nsi @ONLY)
if(BEADSTAR_MAKENSIS)
    # Part of every build, so that the tests can install it; made again
    # only when a program changed.
    add_custom_command(OUTPUT ${BEADSTAR_INSTALLER} ${BEADSTAR_PORTABLE_ZIP}
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${BEADSTAR_WINDOWS_STAGE}
        COMMAND ${CMAKE_COMMAND} --install ${PROJECT_BINARY_DIR} --prefix ${BEADSTAR_WINDOWS_STAGE}/Beadstar
        COMMAND ${CMAKE_COMMAND} -DSTRIP=${CMAKE_STRIP} -DSTAGE=${BEADSTAR_WINDOWS_STAGE}/Beadstar
            -P ${BEADSTAR_WINDOWS_DIR}/strip-stage.cmake
        COMMAND ${CMAKE_COMMAND} -DSTAGE=${BEADSTAR_WINDOWS_STAGE}/Beadstar
            -DINSTALL_NSH=${PROJECT_BINARY_DIR}/packaging/windows/installer-files.nsh
            -DUNINSTALL_NSH=${PROJECT_BINARY_DIR}/packaging/windows/uninstaller-files.nsh
            -P ${BEADSTAR_WINDOWS_DIR}/installer-files.cmake
        COMMAND ${BEADSTAR_MAKENSIS} -V2 -INPUTCHARSET UTF8 ${PROJECT_BINARY_DIR}/packaging/windows/installer.nsi
        COMMAND ${CMAKE_COMMAND} -E rm -f ${BEADSTAR_PORTABLE_ZIP}
        COMMAND ${CMAKE_COMMAND} -E chdir ${BEADSTAR_WINDOWS_STAGE}
            ${CMAKE_COMMAND} -E tar cf ${BEADSTAR_PORTABLE_ZIP} --format=zip Beadstar
        DEPENDS beadstar beadstar_console ${PROJECT_BINARY_DIR}/packaging/windows/installer.nsi
            ${BEADSTAR_WINDOWS_DIR}/installer-files.cmake ${BEADSTAR_WINDOWS_DIR}/strip-stage.cmake
        COMMENT "Making ${BEADSTAR_INSTALLER} and ${BEADSTAR_PORTABLE_ZIP}"
        VERBATIM)
    add_custom_target(windows_installer ALL DEPENDS ${BEADSTAR_INSTALLER} ${BEADSTAR_PORTABLE_ZIP})
endif()
