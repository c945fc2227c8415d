// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

#include "core/sign.h"

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace beadstar {

// One sign's profile, in the order the result window shows its values.
struct SignProfile
{
    QString signName;
    QString element;
    QString planet;
    QString luckyNumber;
    QString luckyColor;
    QString luckyDay;
    QString birthStone;
    QString quality;
    QString compatibility;
    QString famousPersons;
    QString positiveTraits;
    QString negativeTraits;
};

// Twelve rows, row = sign index (0 Aries .. 11 Pisces).
const std::array<SignProfile, kSignCount>& signTable();

// The row of sign.
const SignProfile& signProfile(Sign sign);

} // namespace beadstar
