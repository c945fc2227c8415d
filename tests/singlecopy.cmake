# The single-copy test starts the real program, so it needs the executable
# built first and its path compiled in.
if(TARGET tst_singlecopy AND TARGET beadstar)
    add_dependencies(tst_singlecopy beadstar)
    target_compile_definitions(tst_singlecopy PRIVATE BEADSTAR_EXECUTABLE="$<TARGET_FILE:beadstar>")
endif()
