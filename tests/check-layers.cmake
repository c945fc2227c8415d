# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Beadstar contributors

# Run as: cmake -DSOURCE_DIR=<project root> -P check-layers.cmake
cmake_minimum_required(VERSION 3.22)

# What each layer may include besides its own headers and Qt's. Every
# project include names its folder ("core/sign.h"), so the rule is read off
# the include itself. A layer's tests may include what the layer may, and the
# shared test helpers in common/ (which follow the same rule themselves).
set(allowed_core "")
set(allowed_readingfile core)
set(allowed_report core)
set(allowed_platform core)
set(allowed_language "")
set(allowed_ui core readingfile report platform language)
set(allowed_commandline core report language)
set(layers core readingfile report platform language ui commandline)

# Generated headers: the Designer forms belong to ui, the build settings to core.
set(generated_ui "^ui_[a-z]+\\.h$")

set(violations "")
foreach(layer IN LISTS layers)
    foreach(folder ${layer} tests/${layer})
        set(allowed ${layer} ${allowed_${layer}})
        if(folder MATCHES "^tests/")
            list(APPEND allowed common)
        endif()
        file(GLOB sources ${SOURCE_DIR}/${folder}/*.cpp ${SOURCE_DIR}/${folder}/*.h)
        foreach(source IN LISTS sources)
            file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"")
            foreach(line IN LISTS includes)
                string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]+\"([^\"]+)\".*" "\\1" header "${line}")
                if(header MATCHES "^(moc_|.*\\.moc$)")
                    continue()
                endif()
                if(header MATCHES "${generated_ui}")
                    if(NOT layer STREQUAL "ui")
                        list(APPEND violations "${source} includes the form ${header} of ui")
                    endif()
                    continue()
                endif()
                if(NOT header MATCHES "^([a-z]+)/[^/]+$")
                    list(APPEND violations "${source} includes ${header} without naming its folder")
                    continue()
                endif()
                string(REGEX REPLACE "^([a-z]+)/.*" "\\1" used "${header}")
                if(NOT EXISTS ${SOURCE_DIR}/${header} AND NOT EXISTS ${SOURCE_DIR}/${header}.in
                   AND NOT EXISTS ${SOURCE_DIR}/tests/${header})
                    list(APPEND violations "${source} includes ${header}, which no folder holds")
                elseif(NOT used IN_LIST allowed)
                    list(APPEND violations "${source} includes ${header} of ${used}")
                elseif(used STREQUAL "common")
                    # A shared test helper brings what it includes along.
                    file(STRINGS ${SOURCE_DIR}/tests/${header} helper_includes REGEX "^#include \"[a-z]+/")
                    foreach(helper_line IN LISTS helper_includes)
                        string(REGEX REPLACE "^#include \"([a-z]+)/.*" "\\1" needed "${helper_line}")
                        if(NOT needed IN_LIST allowed)
                            list(APPEND violations "${source} includes ${header}, which needs ${needed}")
                        endif()
                    endforeach()
                endif()
            endforeach()
        endforeach()
    endforeach()
endforeach()
if(violations)
    list(JOIN violations "\n" report)
    message(FATAL_ERROR "Includes across the layers:\n${report}")
endif()
