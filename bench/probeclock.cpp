// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "probeclock.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace beadstar {

qint64 MonotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Whole seconds are scaled to nanoseconds and the nanosecond part added; a qint64 holds about
    // 292 years of this clock.
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

void reportPaintAndEnd(int questions)
{
    std::printf("%lld %d\n", static_cast<long long>(MonotonicNs()), questions);
    std::fflush(stdout);
    // _Exit skips atexit handlers and static destructors, so stdout is flushed by hand first.
    std::_Exit(0);
}

} // namespace beadstar
