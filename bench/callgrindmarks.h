// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

// Marks the stretch of a timed step for callgrind, which then counts the
// instructions of the steps alone (when started with --collect-atstart=no).
// Outside valgrind, and where its headers are missing, the marks cost
// nothing.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define BEADSTAR_TOGGLE_COLLECT CALLGRIND_TOGGLE_COLLECT
#else
#define BEADSTAR_TOGGLE_COLLECT
#endif
