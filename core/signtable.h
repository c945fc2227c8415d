// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace beadstar {

constexpr int kSignCount = 12;

// One sign's profile, in the order the result window shows its values.
struct SignProfile
{
    QString SignName;
    QString Element;
    QString Planet;
    QString LuckyNumber;
    QString LuckyColor;
    QString LuckyDay;
    QString BirthStone;
    QString Quality;
    QString Compatibility;
    QString FamousPersons;
    QString PositiveTraits;
    QString NegativeTraits;
};

// Twelve rows, row = sign index (0 Aries .. 11 Pisces).
const std::array<SignProfile, kSignCount>& SignTable();

// The index of the first row whose SignName equals name exactly
// (case-sensitive, no trimming).
std::optional<int> FindSignIndex(QStringView name);

} // namespace beadstar
