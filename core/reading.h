// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

#include "core/sign.h"

#include <QDate>
#include <QString>

#include <optional>

namespace beadstar {

// One reading, passed by value: the person's name and birth date as entered,
// and the sun sign worked out from them. A reading opened from a saved file
// that does not carry the person has an empty name and no birth date.
struct Reading
{
    QString personName;
    std::optional<QDate> birthDate;
    Sign sunSign = Sign::Aries;

    friend bool operator==(const Reading&, const Reading&) = default;
};

} // namespace beadstar
