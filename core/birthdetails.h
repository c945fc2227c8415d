// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

#include "core/reading.h"

#include <QDate>
#include <QStringList>
#include <QStringView>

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

// The English name of month 1..12 ("January"): the source text that
// translations show.
QString monthName(int month);

// Whether year is one of the year list's: every birth date the program
// makes, or restores from a saved file, lies in them.
bool isBirthYear(int year);

// The checks of the reading button on a date as entered, which need not
// exist: day 1..31 of month 1..12 of year.
BirthDetailsRefusal checkBirthDetails(QStringView nameText, int year, int month, int day);

QString refusalMessage(BirthDetailsRefusal refusal);

// The sun sign for a real date by the program's cut-off table.
Sign sunSignFor(QDate birthDate);

// The reading for details that checkBirthDetails accepted: the name with its
// spaces trimmed, the birth date and its sun sign.
Reading readingFrom(QStringView nameText, QDate birthDate);

} // namespace beadstar
