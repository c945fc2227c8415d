# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Beadstar contributors

# The command-line test starts the real program, so it needs the executable
# built first and its path compiled in.
if(TARGET tst_commandline AND TARGET beadstar)
    add_dependencies(tst_commandline beadstar)
    target_compile_definitions(tst_commandline PRIVATE BEADSTAR_EXECUTABLE="$<TARGET_FILE:beadstar>")
endif()
