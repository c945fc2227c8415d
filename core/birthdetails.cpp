// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "core/birthdetails.h"

#include <QCoreApplication>
#include <QDate>

using namespace Qt::Literals::StringLiterals;

namespace beadstar {

namespace {

// Both year bounds are inclusive, so the year list and isBirthYear cover the same 151 years.
constexpr int kFirstYear = 1900;
constexpr int kLastYear = 2050;
constexpr int kFebruary = 2;
constexpr int kMonthCount = 12;

// One row per month, kept at index month - 1: a day before `day` belongs to `before`, and `day` or
// later belongs to `from`.
struct CutOff
{
    QStringView month;
    int day; // the first day of the second sign
    Sign before;
    Sign from;
};

// The rows must stay in calendar order, because monthNames, monthName and sunSignFor index this
// table by month. QT_TRANSLATE_NOOP only marks each name for the "Content" translation context, so
// the stored text stays English. The u"" prefix joins it into a UTF-16 literal that a QStringView
// can hold.
constexpr CutOff kCutOffs[kMonthCount] = {
    {u"" QT_TRANSLATE_NOOP("Content", "January"), 20, Sign::Capricorn, Sign::Aquarius},
    {u"" QT_TRANSLATE_NOOP("Content", "February"), 19, Sign::Aquarius, Sign::Pisces},
    {u"" QT_TRANSLATE_NOOP("Content", "March"), 21, Sign::Pisces, Sign::Aries},
    {u"" QT_TRANSLATE_NOOP("Content", "April"), 21, Sign::Aries, Sign::Taurus},
    {u"" QT_TRANSLATE_NOOP("Content", "May"), 21, Sign::Taurus, Sign::Gemini},
    {u"" QT_TRANSLATE_NOOP("Content", "June"), 21, Sign::Gemini, Sign::Cancer},
    {u"" QT_TRANSLATE_NOOP("Content", "July"), 21, Sign::Cancer, Sign::Leo},
    {u"" QT_TRANSLATE_NOOP("Content", "August"), 21, Sign::Leo, Sign::Virgo},
    {u"" QT_TRANSLATE_NOOP("Content", "September"), 21, Sign::Virgo, Sign::Libra},
    {u"" QT_TRANSLATE_NOOP("Content", "October"), 21, Sign::Libra, Sign::Scorpio},
    {u"" QT_TRANSLATE_NOOP("Content", "November"), 21, Sign::Scorpio, Sign::Sagittarius},
    {u"" QT_TRANSLATE_NOOP("Content", "December"), 21, Sign::Sagittarius, Sign::Capricorn},
};

// February is left out because checkBirthDetails tests it separately.
bool isThirtyDayMonth(int month)
{
    return month == 4 || month == 6 || month == 9 || month == 11;
}

} // namespace

QStringList dayEntries()
{
    QStringList days;
    // The list offers 31 days for every month, and checkBirthDetails refuses the combinations that
    // cannot exist.
    for (int day = 1; day <= 31; ++day)
        days << QString::number(day);
    return days;
}

QStringList monthNames()
{
    QStringList months;
    // The names come out untranslated, in table order.
    for (const CutOff& cutOff : kCutOffs)
        months << cutOff.month.toString();
    return months;
}

QStringList yearEntries()
{
    QStringList years;
    for (int year = kFirstYear; year <= kLastYear; ++year)
        years << QString::number(year);
    return years;
}

QString monthName(int month)
{
    Q_ASSERT_X(month >= 1 && month <= kMonthCount, "monthName", "no such month");
    // Q_ASSERT_X is compiled out of release builds, and qBound then keeps the index inside the
    // table, so month 13 gives December and month 0 gives January.
    return kCutOffs[qBound(1, month, kMonthCount) - 1].month.toString();
}

bool isBirthYear(int year)
{
    return year >= kFirstYear && year <= kLastYear;
}

BirthDetailsRefusal checkBirthDetails(QStringView nameText, int year, int month, int day)
{
    // The checks run in the enum's order, so an empty name is reported even when the date is also
    // impossible.
    if (nameText.isEmpty())
        return BirthDetailsRefusal::NameMissing;
    // For example, 29 February 1900 is refused, while 29 February 2000 passes.
    if (month == kFebruary) {
        // Gregorian rule: 1900 had no 29 February, 2000 did.
        const int lastDay = QDate::isLeapYear(year) ? 29 : 28;
        if (day > lastDay)
            return BirthDetailsRefusal::ImpossibleFebruaryDay;
    }
    // Only day 31 is refused here, and days above 31 are not tested.
    if (isThirtyDayMonth(month) && day == 31)
        return BirthDetailsRefusal::ImpossibleThirtyDayMonthDay;
    return BirthDetailsRefusal::None;
}

QString refusalMessage(BirthDetailsRefusal refusal)
{
    // None, and any value without a case, ends in an empty string.
    switch (refusal) {
    case BirthDetailsRefusal::NameMissing:
        return QCoreApplication::translate("BirthDetails", "Please Enter Your Name");
    case BirthDetailsRefusal::ImpossibleFebruaryDay:
        return QCoreApplication::translate("BirthDetails", "Please Enter Correct Date Or Month!");
    case BirthDetailsRefusal::ImpossibleThirtyDayMonthDay:
        return QCoreApplication::translate("BirthDetails", "Please Enter Correct Date Or Month !");
    case BirthDetailsRefusal::None:
        break;
    }
    return {};
}

Sign sunSignFor(QDate birthDate)
{
    Q_ASSERT_X(birthDate.isValid(), "sunSignFor", "no such date");
    // This clamps like monthName. On 18 February, 18 < 19 gives Aquarius, and on 19 February it
    // gives Pisces.
    const CutOff& month = kCutOffs[qBound(1, birthDate.month(), kMonthCount) - 1];
    return birthDate.day() < month.day ? month.before : month.from;
}

Reading readingFrom(QStringView nameText, QDate birthDate)
{
    // Only spaces are trimmed; a tab or line break inside the name stays.
    qsizetype first = 0;
    qsizetype last = nameText.size();
    // For "  ab ", first stops at 2 and last at 4, so mid(2, 2) gives "ab".
    while (first < last && nameText[first] == u' ')
        ++first;
    while (last > first && nameText[last - 1] == u' ')
        --last;
    return Reading{nameText.mid(first, last - first).toString(), birthDate, sunSignFor(birthDate)};
}

} // namespace beadstar
