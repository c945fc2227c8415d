# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Beadstar contributors

# The committed pictures must be exactly what the generator draws today.
if(TARGET beadstar-pictures)
    add_test(NAME tools/pictures-regenerate
        COMMAND ${CMAKE_COMMAND}
            -DGENERATOR=$<TARGET_FILE:beadstar-pictures>
            -DOUTPUT=${CMAKE_CURRENT_BINARY_DIR}/pictures-regenerated
            -DASSETS=${PROJECT_SOURCE_DIR}/assets
            -P ${PROJECT_SOURCE_DIR}/tools/pictures/check-regeneration.cmake)
    # The bead surfaces are shaded pixel by pixel, which takes a while under
    # the sanitizers.
    set_tests_properties(tools/pictures-regenerate PROPERTIES TIMEOUT 900)
endif()
