// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

#include <QtGlobal>

namespace beadstar {

// CLOCK_MONOTONIC is one clock for every process of the machine, so the
// driver's time before fork and a probe's time at its first paint can be
// subtracted.
qint64 MonotonicNs();

// Prints the time of the first paint and the number of questions the desktop
// was asked, for the driver, and ends the process at once: tearing the
// windows down is not part of what is measured.
[[noreturn]] void reportPaintAndEnd(int questions);

} // namespace beadstar
