# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Beadstar contributors

# Builds the Debian package from the build folder's CPack configuration into a
# scratch folder and has lintian check it: no error and no warning may be
# reported (informational and pedantic remarks are allowed).
#
#   cmake -DBUILD_DIR=... -DWORK_DIR=... -DCPACK=... -DLINTIAN=... -P check-deb.cmake
include(${CMAKE_CURRENT_LIST_DIR}/staging.cmake)
beadstar_require_variables(BUILD_DIR WORK_DIR CPACK LINTIAN)

file(REMOVE_RECURSE ${WORK_DIR})
execute_process(
    COMMAND ${CPACK} -G DEB --config ${BUILD_DIR}/CPackConfig.cmake -B ${WORK_DIR}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cpack -G DEB failed (${result}):\n${output}")
endif()

file(GLOB debs ${WORK_DIR}/*.deb)
list(LENGTH debs count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "cpack made ${count} packages instead of one: ${debs}\n${output}")
endif()

# Overridden tags are left out of the count only without --show-overrides.
execute_process(
    COMMAND ${LINTIAN} --fail-on error,warning --display-info ${debs}
    RESULT_VARIABLE result OUTPUT_VARIABLE report ERROR_VARIABLE errors)
message("${report}")
if(NOT result EQUAL 0)
    message(FATAL_ERROR "lintian found errors or warnings in ${debs} (${result}):\n${report}${errors}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
