// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

#include "readingrecord.h"

#include <QStringList>
#include <QStringView>

namespace beadstar {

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
BirthDetailsRefusal CheckBirthDetails(QStringView nameText, int dayPosition, int monthPosition, QStringView yearText);

QString refusalMessage(BirthDetailsRefusal refusal);

// The sun sign for a day of a month by the program's cut-off table, or an
// empty text for a month name outside the table.
QString SunSignOf(QStringView monthName, int day);

// Fills every field of the record from accepted details.
void fillReadingRecord(ReadingRecord& record, QStringView nameText, int dayPosition, int monthPosition,
                       QStringView yearText);

} // namespace beadstar
