// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

#include "core/reading.h"

#include <QStringList>
#include <QStringView>

#include <optional>

namespace beadstar {

// The longest name the name box takes, in UTF-16 code units: room for a
// given name, a father's or husband's name and a family name written out
// in full in any of the program's scripts (the longest seen are about 60),
// while every form of the reading (the window, the printed page, the
// picture) still shows it whole on a line or two.
constexpr qsizetype kMaxNameLength = 100;

// Why a reading cannot be made from the entered details, in the order the
// checks run. None means the details are fine.
enum class BirthDetailsRefusal
{
    None,
    NameMissing,
    ImpossibleFebruaryDay,
    ImpossibleThirtyDayMonthDay,
};

// The entries of the main window's three select-only lists.
QStringList dayEntries();  // "1" .. "31"
QStringList monthNames();  // "January" .. "December"
QStringList yearEntries(); // "1900" .. "2050"

// dayPosition and monthPosition are 0-based positions in the day and month
// lists; yearText is the year list's text.
BirthDetailsRefusal checkBirthDetails(QStringView nameText, int dayPosition, int monthPosition, QStringView yearText);

QString refusalMessage(BirthDetailsRefusal refusal);

// The sun sign for a day of a month by the program's cut-off table, or
// nothing for a month name outside the table.
std::optional<Sign> sunSignFor(QStringView monthName, int day);

// The reading for details that checkBirthDetails accepted: the name with its
// spaces trimmed, the birth date and its sun sign.
Reading readingFrom(QStringView nameText, int dayPosition, int monthPosition, QStringView yearText);

} // namespace beadstar
