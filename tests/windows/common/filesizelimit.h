// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

// The Windows form of tests/common/filesizelimit.h, found first on Windows:
// Windows has no per-process limit on the size of the files a process
// writes, so the limit is never active and the tests that need it skip.

namespace beadstar::testing {

class FileSizeLimit
{
public:
    explicit FileSizeLimit(unsigned long long bytes) { static_cast<void>(bytes); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool active() const { return false; }
};

} // namespace beadstar::testing
