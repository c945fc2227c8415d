# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Beadstar contributors

# Each layer may include only its own headers and those of the layers below
# it: core < readingfile < report < platform < ui. Tests of a layer keep to
# the same rule, with tests/common beside them.
add_test(NAME style/layer-includes
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -P ${CMAKE_CURRENT_SOURCE_DIR}/check-layers.cmake)
