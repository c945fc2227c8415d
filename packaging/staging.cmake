# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Beadstar contributors

# What the packaging checks (cmake -P scripts) share.

# Stops the check when one of the named variables was not passed with -D.
function(beadstar_require_variables)
    foreach(var IN LISTS ARGN)
        if(NOT DEFINED ${var})
            message(FATAL_ERROR "${var} is not set")
        endif()
    endforeach()
endfunction()

# Installs the build in build_dir into an empty stage_dir, under usr/ as the
# Debian package lays it out.
function(beadstar_install_into_stage build_dir stage_dir)
    file(REMOVE_RECURSE ${stage_dir})
    execute_process(
        COMMAND ${CMAKE_COMMAND} --install ${build_dir} --prefix ${stage_dir}/usr
        RESULT_VARIABLE result OUTPUT_QUIET)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "cmake --install failed: ${result}")
    endif()
endfunction()
