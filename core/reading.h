// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

#include "core/sign.h"

#include <QString>

namespace beadstar {

// One reading, passed by value: the person and the birth date as entered,
// and the sun sign worked out from them. A reading opened from a saved file
// that does not carry the person has an empty name and no birth date
// (day and year 0, no month).
struct Reading
{
    QString personName;
    qint16 birthDay = 0;
    QString birthMonthName;
    qint16 birthYear = 0;
    Sign sunSign = Sign::Aries;

    friend bool operator==(const Reading&, const Reading&) = default;
};

} // namespace beadstar
