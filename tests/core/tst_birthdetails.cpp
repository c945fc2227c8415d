// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "core/birthdetails.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using beadstar::BirthDetailsRefusal;

// Registers the refusal enum with Qt's meta-type system so it can serve as a QTest data column and
// be read back with QFETCH in checks() and refusalMessages().
Q_DECLARE_METATYPE(BirthDetailsRefusal)

namespace {

// The month's number, 1..12, from its English name.
int monthNumber(const QString& month)
{
    // indexOf gives -1 for a name not in the list, which would make month 0, so only exact,
    // correctly cased English names work; "March" sits at index 2 and gives 3.
    return static_cast<int>(beadstar::monthNames().indexOf(month)) + 1;
}

} // namespace

// QTest runs each private slot as a test; a slot ending in _data fills a table, and the slot of
// the same name without the suffix then runs once per row of it.
class TestBirthDetails : public QObject
{
    Q_OBJECT

private slots:
    void listEntries();
    void sunSign_data();
    void sunSign();
    void monthNamesByNumber();
    void checks_data();
    void checks();
    void refusalMessages_data();
    void refusalMessages();
    void fillRecord_data();
    void fillRecord();
};

// Pins the choices offered for a birth date: days 1 to 31 as plain numbers, months in calendar
// order, and years 1900 to 2050 inclusive (2050 − 1900 + 1 = 151). isBirthYear is checked at both
// ends and one step beyond each.
void TestBirthDetails::listEntries()
{
    const QStringList days = beadstar::dayEntries();
    QCOMPARE(days.size(), 31);
    QCOMPARE(days.first(), u"1"_s);
    QCOMPARE(days.at(8), u"9"_s); // no leading zero or blank
    QCOMPARE(days.last(), u"31"_s);

    QCOMPARE(beadstar::monthNames(),
             QStringList({u"January"_s, u"February"_s, u"March"_s, u"April"_s, u"May"_s, u"June"_s, u"July"_s,
                          u"August"_s, u"September"_s, u"October"_s, u"November"_s, u"December"_s}));

    const QStringList years = beadstar::yearEntries();
    QCOMPARE(years.size(), 151);
    QCOMPARE(years.first(), u"1900"_s);
    QCOMPARE(years.last(), u"2050"_s);
    QVERIFY(beadstar::isBirthYear(1900));
    QVERIFY(beadstar::isBirthYear(2050));
    QVERIFY(!beadstar::isBirthYear(1899));
    QVERIFY(!beadstar::isBirthYear(2051));
}

// Each month gives two rows: the day before its cut-off, which expects the earlier sign, and the
// cut-off day, which expects the next. Every boundary is thus tested from both sides; January with
// cut-off 20 gives "January 19" → Capricorn and "January 20" → Aquarius.
void TestBirthDetails::sunSign_data()
{
    QTest::addColumn<QString>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("sign");

    // Each month's last day of the first sign and its cut-off day.
    const struct
    {
        const char16_t* month;
        int cutOff;
        const char16_t* before;
        const char16_t* from;
    } rows[] = {
        {u"January", 20, u"Capricorn", u"Aquarius"},
        {u"February", 19, u"Aquarius", u"Pisces"},
        {u"March", 21, u"Pisces", u"Aries"},
        {u"April", 21, u"Aries", u"Taurus"},
        {u"May", 21, u"Taurus", u"Gemini"},
        {u"June", 21, u"Gemini", u"Cancer"},
        {u"July", 21, u"Cancer", u"Leo"},
        {u"August", 21, u"Leo", u"Virgo"},
        {u"September", 21, u"Virgo", u"Libra"},
        {u"October", 21, u"Libra", u"Scorpio"},
        {u"November", 21, u"Scorpio", u"Sagittarius"},
        {u"December", 21, u"Sagittarius", u"Capricorn"},
    };
    for (const auto& row : rows) {
        const QString month = QString::fromUtf16(row.month);
        // Row names carry month and day, so a failing row points straight at the date.
        QTest::addRow("%s %d", qPrintable(month), row.cutOff - 1)
            << month << row.cutOff - 1 << QString::fromUtf16(row.before);
        QTest::addRow("%s %d", qPrintable(month), row.cutOff) << month << row.cutOff << QString::fromUtf16(row.from);
    }
    // Capricorn spans the turn of the year, so the first and last days of the year both expect it.
    QTest::newRow("1 January") << u"January"_s << 1 << u"Capricorn"_s;
    QTest::newRow("31 December") << u"December"_s << 31 << u"Capricorn"_s;
    // 29 February lies past February's cut-off of 19, so it is Pisces.
    QTest::newRow("29 February") << u"February"_s << 29 << u"Pisces"_s;
}

void TestBirthDetails::sunSign()
{
    QFETCH(QString, month);
    QFETCH(int, day);
    QFETCH(QString, sign);
    // A leap year, so that 29 February exists.
    QCOMPARE(beadstar::signKey(beadstar::sunSignFor(QDate(2000, monthNumber(month), day))), sign);
}

// The month's name is the list's entry at its number, the source text that
// translations show.
void TestBirthDetails::monthNamesByNumber()
{
    const QStringList names = beadstar::monthNames();
    // monthName counts from 1 and the list from 0: month 1 is compared with names.at(0),
    // "January".
    for (int month = 1; month <= 12; ++month)
        QCOMPARE(beadstar::monthName(month), names.at(month - 1));
}

void TestBirthDetails::checks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("year");
    QTest::addColumn<BirthDetailsRefusal>("refusal");

    const auto ok = BirthDetailsRefusal::None;
    const auto noName = BirthDetailsRefusal::NameMissing;
    const auto february = BirthDetailsRefusal::ImpossibleFebruaryDay;
    const auto thirty = BirthDetailsRefusal::ImpossibleThirtyDayMonthDay;

    // A name made only of spaces passes, so this check treats any non-empty text as a name.
    QTest::newRow("defaults with a name") << u"Asha"_s << 1 << u"January"_s << u"1900"_s << ok;
    QTest::newRow("empty name") << u""_s << 1 << u"January"_s << u"1900"_s << noName;
    QTest::newRow("blank name passes") << u"   "_s << 1 << u"January"_s << u"1900"_s << ok;
    // A missing name is reported ahead of any impossible date, even when the date is also wrong.
    QTest::newRow("empty name beats impossible date") << u""_s << 31 << u"April"_s << u"1990"_s << noName;
    QTest::newRow("empty name beats 30 February") << u""_s << 30 << u"February"_s << u"1990"_s << noName;

    // Leap years follow the Gregorian rule: 1904 and 1996 divide by 4, and 2000 by 400. 1900
    // divides by 100 but not 400, so it has no 29 February.
    QTest::newRow("29 Feb 1904") << u"A"_s << 29 << u"February"_s << u"1904"_s << ok;
    QTest::newRow("29 Feb 1996") << u"A"_s << 29 << u"February"_s << u"1996"_s << ok;
    QTest::newRow("29 Feb 2000") << u"A"_s << 29 << u"February"_s << u"2000"_s << ok;
    QTest::newRow("29 Feb 1900 never existed") << u"A"_s << 29 << u"February"_s << u"1900"_s << february;
    QTest::newRow("29 Feb 1901") << u"A"_s << 29 << u"February"_s << u"1901"_s << february;
    QTest::newRow("28 Feb 1901") << u"A"_s << 28 << u"February"_s << u"1901"_s << ok;
    // 30 and 31 February are refused in leap years too, with the same February refusal.
    QTest::newRow("30 Feb leap year") << u"A"_s << 30 << u"February"_s << u"2000"_s << february;
    QTest::newRow("31 Feb leap year") << u"A"_s << 31 << u"February"_s << u"1904"_s << february;
    QTest::newRow("30 Feb other year") << u"A"_s << 30 << u"February"_s << u"1999"_s << february;

    // Each thirty-day month refuses 31 with its own refusal and accepts 30. 31 May follows as a
    // 31-day month, and 31 December 2050 is the last day of the last offered year.
    for (const char16_t* month : {u"April", u"June", u"September", u"November"}) {
        const QString name = QString::fromUtf16(month);
        QTest::addRow("31 %s", qPrintable(name)) << u"A"_s << 31 << name << u"1980"_s << thirty;
        QTest::addRow("30 %s", qPrintable(name)) << u"A"_s << 30 << name << u"1980"_s << ok;
    }
    QTest::newRow("31 May") << u"A"_s << 31 << u"May"_s << u"1980"_s << ok;
    QTest::newRow("31 December 2050") << u"A"_s << 31 << u"December"_s << u"2050"_s << ok;
}

void TestBirthDetails::checks()
{
    QFETCH(QString, name);
    QFETCH(int, day);
    QFETCH(QString, month);
    QFETCH(QString, year);
    QFETCH(BirthDetailsRefusal, refusal);
    // The year arrives as text and toInt converts it; every row holds digits only.
    QCOMPARE(beadstar::checkBirthDetails(name, year.toInt(), monthNumber(month), day), refusal);
}

void TestBirthDetails::refusalMessages_data()
{
    QTest::addColumn<BirthDetailsRefusal>("refusal");
    QTest::addColumn<QString>("message");

    QTest::newRow("name") << BirthDetailsRefusal::NameMissing << u"Please Enter Your Name"_s;
    // The two date refusals differ only by the space before "!", and each exact text is pinned
    // here.
    QTest::newRow("february") << BirthDetailsRefusal::ImpossibleFebruaryDay << u"Please Enter Correct Date Or Month!"_s;
    QTest::newRow("thirty days") << BirthDetailsRefusal::ImpossibleThirtyDayMonthDay
                                 << u"Please Enter Correct Date Or Month !"_s;
}

void TestBirthDetails::refusalMessages()
{
    QFETCH(BirthDetailsRefusal, refusal);
    QFETCH(QString, message);
    QCOMPARE(beadstar::refusalMessage(refusal), message);
}

void TestBirthDetails::fillRecord_data()
{
    QTest::addColumn<QString>("nameText");
    QTest::addColumn<QString>("personName");

    // readingFrom trims only the space character: inner runs stay, a name of spaces becomes empty,
    // and tabs at either end are kept.
    QTest::newRow("plain") << u"Asha"_s << u"Asha"_s;
    QTest::newRow("outer spaces trimmed, inner kept") << u"  A  B "_s << u"A  B"_s;
    QTest::newRow("only spaces") << u"    "_s << u""_s;
    QTest::newRow("tabs are not blanks") << u"\tA \t"_s << u"\tA \t"_s;
}

void TestBirthDetails::fillRecord()
{
    QFETCH(QString, nameText);
    QFETCH(QString, personName);

    // 5 March 1980 falls before March's cut-off of 21, so the sign is Pisces.
    const beadstar::Reading reading = beadstar::readingFrom(nameText, QDate(1980, 3, 5));
    QCOMPARE(reading.personName, personName);
    QCOMPARE(reading.birthDate, QDate(1980, 3, 5));
    QCOMPARE(beadstar::signKey(reading.sunSign), u"Pisces"_s);

    // An empty name with the earliest offered date still gives a reading, with that date and
    // Capricorn.
    const beadstar::Reading first = beadstar::readingFrom(u""_s, QDate(1900, 1, 1));
    QCOMPARE(first.personName, QString());
    QCOMPARE(first.birthDate, QDate(1900, 1, 1));
    QCOMPARE(beadstar::signKey(first.sunSign), u"Capricorn"_s);
}

// Builds a main() with a non-GUI application object. The .moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestBirthDetails)
#include "tst_birthdetails.moc"
