# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Beadstar contributors

# cmake -DGENERATOR=<beadstar-pictures> -DOUTPUT=<scratch dir> -DASSETS=<assets dir> -P check-regeneration.cmake
#
# Runs the picture generator into a scratch folder and fails unless it wrote
# exactly the committed pictures, byte for byte.
foreach(var GENERATOR OUTPUT ASSETS)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "${var} is not set")
    endif()
endforeach()

file(REMOVE_RECURSE ${OUTPUT})
execute_process(COMMAND ${GENERATOR} ${OUTPUT} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${GENERATOR} failed: ${result}")
endif()

set(patterns signs/*.jpg beads/*.png icons/*.png)
list(TRANSFORM patterns PREPEND ${OUTPUT}/ OUTPUT_VARIABLE drawn_patterns)
list(TRANSFORM patterns PREPEND ${ASSETS}/ OUTPUT_VARIABLE committed_patterns)
file(GLOB_RECURSE committed RELATIVE ${ASSETS} ${committed_patterns})
file(GLOB_RECURSE drawn RELATIVE ${OUTPUT} ${drawn_patterns})
list(SORT committed)
list(SORT drawn)
if(NOT committed STREQUAL drawn)
    message(FATAL_ERROR "The generator draws other pictures than are committed.\n"
        "drawn: ${drawn}\ncommitted: ${committed}")
endif()
list(LENGTH drawn count)
if(count EQUAL 0)
    message(FATAL_ERROR "The generator drew nothing")
endif()

set(differing "")
foreach(name IN LISTS drawn)
    file(SHA256 ${OUTPUT}/${name} drawn_hash)
    file(SHA256 ${ASSETS}/${name} committed_hash)
    if(NOT drawn_hash STREQUAL committed_hash)
        list(APPEND differing ${name})
    endif()
endforeach()
if(differing)
    message(FATAL_ERROR "Regenerated pictures differ from assets/: ${differing}\n"
        "Run beadstar-pictures <source>/assets after changing the drawings.")
endif()
message(STATUS "${count} pictures regenerated identically")
