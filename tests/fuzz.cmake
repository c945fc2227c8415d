# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Beadstar contributors

# Replays the committed fuzz corpus through each fuzz target's entry point,
# built with the ordinary compiler and a plain main instead of libFuzzer, so
# that an input that once found a fault keeps being checked on every build.
function(beadstar_add_fuzz_replay name layer)
    set(target replay_${name})
    add_executable(${target} ${PROJECT_SOURCE_DIR}/fuzz/${name}.cpp ${PROJECT_SOURCE_DIR}/fuzz/replay_main.cpp)
    target_link_libraries(${target} PRIVATE beadstar_${layer} beadstar_warnings)
    target_compile_definitions(${target} PRIVATE ${ARGN})
    add_test(NAME fuzz/${name} COMMAND ${target} ${PROJECT_SOURCE_DIR}/fuzz/corpus/${name})
    set_tests_properties(fuzz/${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)
endfunction()

beadstar_add_fuzz_replay(fuzz_reading_file readingfile)
beadstar_add_fuzz_replay(fuzz_referral_url core)
