// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

#include "core/sign.h"

#include <QString>

#include <array>
#include <cstddef>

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

constexpr std::size_t kProfileValueCount = 10;
constexpr std::size_t kProfileTraitCount = 2;

// The ten values the result window shows beside their captions, in the
// captions' order: signName, element, planet, luckyNumber, luckyColor,
// luckyDay, birthStone, quality, compatibility, famousPersons.
std::array<QString, kProfileValueCount> signProfileValues(const SignProfile& profile);

// The two trait paragraphs, in the captions' order: positive, then negative.
std::array<QString, kProfileTraitCount> signProfileTraits(const SignProfile& profile);

} // namespace beadstar
