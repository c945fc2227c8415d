# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Beadstar contributors

# Lists the staged program folder for the installer: what to install
# (INSTALL_NSH) and, file by file and folder by folder, what the uninstaller
# removes (UNINSTALL_NSH), so that it removes exactly what was installed and
# nothing a user put beside it.
#
#   cmake -DSTAGE=... -DINSTALL_NSH=... -DUNINSTALL_NSH=... -P installer-files.cmake
file(GLOB_RECURSE files RELATIVE ${STAGE} ${STAGE}/*)
list(SORT files)
set(install_lines "")
set(uninstall_lines "")
set(folders "")
set(current_folder "-")
set(bytes 0)
foreach(file IN LISTS files)
    file(SIZE ${STAGE}/${file} size)
    math(EXPR bytes "${bytes} + ${size}")
    get_filename_component(folder "${file}" DIRECTORY)
    string(REPLACE "/" "\\" windows_file "${file}")
    string(REPLACE "/" "\\" windows_folder "${folder}")
    if(NOT folder STREQUAL current_folder)
        if(folder STREQUAL "")
            string(APPEND install_lines "SetOutPath \"$INSTDIR\"\n")
        else()
            string(APPEND install_lines "SetOutPath \"$INSTDIR\\${windows_folder}\"\n")
            list(APPEND folders "${windows_folder}")
        endif()
        set(current_folder "${folder}")
    endif()
    string(APPEND install_lines "File \"${STAGE}/${file}\"\n")
    string(APPEND uninstall_lines "Delete \"$INSTDIR\\${windows_file}\"\n")
endforeach()
# Deepest folders first, each removed only when it is empty.
list(REMOVE_DUPLICATES folders)
list(SORT folders ORDER DESCENDING)
foreach(folder IN LISTS folders)
    string(APPEND uninstall_lines "RMDir \"$INSTDIR\\${folder}\"\n")
endforeach()
# For Apps & features, in KiB.
math(EXPR kib "(${bytes} + 1023) / 1024")
file(WRITE ${INSTALL_NSH} "!define INSTALLED_KB ${kib}\n${install_lines}")
file(WRITE ${UNINSTALL_NSH} "${uninstall_lines}")
