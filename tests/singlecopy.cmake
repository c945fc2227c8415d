# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Beadstar contributors

# The single-copy test starts the real program, so it needs the executable
# built first and its path compiled in.
if(TARGET tst_singlecopy AND TARGET beadstar)
    add_dependencies(tst_singlecopy beadstar)
    target_compile_definitions(tst_singlecopy PRIVATE BEADSTAR_EXECUTABLE="$<TARGET_FILE:beadstar>")
endif()

# Twenty copies of the program start at once; other tests running beside
# them would only stretch the deadlines.
if(TEST platform/tst_singlecopy)
    set_tests_properties(platform/tst_singlecopy PROPERTIES RUN_SERIAL TRUE)
endif()
