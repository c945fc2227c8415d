// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

#include "core/sign.h"

#include <QtGlobal>

namespace beadstar::testing {

// The sign whose English name is key, for tables that list signs by name; a
// name that is no sign ends the test run at once.
inline Sign signNamed(const QString& key)
{
    const std::optional<Sign> sign = signFromKey(key);
    if (!sign)
        qFatal("no sign %s", qPrintable(key));
    return *sign;
}

} // namespace beadstar::testing
