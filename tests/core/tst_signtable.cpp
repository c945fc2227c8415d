// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "core/signtable.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

// Checks the sign table row by row and the mapping from key text to sign.
class TestSignTable : public QObject
{
    Q_OBJECT

private slots:
    void shortValues_data();
    void shortValues();
    void signFromKey_data();
    void signFromKey();
};

// Rows run in table order, Aries to Pisces, and row i is expected at index i of signTable. Each
// holds the nine short fields in the order of the comment above.
void TestSignTable::shortValues_data()
{
    QTest::addColumn<int>("index");
    // SignName, Element, Planet, LuckyNumber, LuckyColor, LuckyDay, BirthStone, Quality, Compatibility
    QTest::addColumn<QStringList>("values");

    const QList<QStringList> rows = {
        {u"Aries"_s, u"Fire"_s, u"Mars"_s, u"9"_s, u"Red"_s, u"Tuesday"_s, u"Diamond"_s, u"Cardinal"_s,
         u"Leo, Sagittarius"_s},
        {u"Taurus"_s, u"Earth"_s, u"Venus"_s, u"6"_s, u"Green"_s, u"Friday"_s, u"Emerald"_s, u"Fixed"_s,
         u"Capricorn, Virgo"_s},
        {u"Gemini"_s, u"Air"_s, u"Mercury"_s, u"5"_s, u"Yellow"_s, u"Wednesday"_s, u"Agate"_s, u"Mutable"_s,
         u"Aquarius, Libra"_s},
        {u"Cancer"_s, u"Water"_s, u"The Moon"_s, u"2"_s, u"Silver"_s, u"Monday"_s, u"Pearl"_s, u"Cardinal"_s,
         u"Pisces, Scorpio"_s},
        {u"Leo"_s, u"Fire"_s, u"The Sun"_s, u"8, 9"_s, u"Gold"_s, u"Sunday"_s, u"Ruby"_s, u"Fixed"_s,
         u"Aries, Sagittarius"_s},
        {u"Virgo"_s, u"Earth"_s, u"Mercury"_s, u"3, 5"_s, u"Blue"_s, u"Wednesday"_s, u"Sapphire"_s, u"Mutable"_s,
         u"Capricorn, Taurus"_s},
        {u"Libra"_s, u"Air"_s, u"Venus"_s, u"6, 9"_s, u"Blue"_s, u"Friday"_s, u"Opal"_s, u"Cardinal"_s,
         u"Aquarius, Gemini"_s},
        {u"Scorpio"_s, u"Water"_s, u"Pluto and Mars"_s, u"2, 4"_s, u"Burgundy and Black"_s, u"Tuesday"_s, u"Topaz"_s,
         u"Fixed"_s, u"Cancer, Pisces"_s},
        {u"Sagittarius"_s, u"Fire"_s, u"Jupiter"_s, u"5, 7"_s, u"Purple"_s, u"Thursday"_s, u"Turquoise"_s, u"Mutable"_s,
         u"Aries, Leo"_s},
        {u"Capricorn"_s, u"Earth"_s, u"Saturn"_s, u"8, 2"_s, u"Brown"_s, u"Saturday"_s, u"Garnet"_s, u"Cardinal"_s,
         u"Taurus, Virgo"_s},
        {u"Aquarius"_s, u"Air"_s, u"Uranus and Saturn"_s, u"1, 7"_s, u"Violet"_s, u"Wednesday"_s, u"Amethyst"_s,
         u"Fixed"_s, u"Taurus, Virgo"_s},
        {u"Pisces"_s, u"Water"_s, u"Neptune and Jupiter"_s, u"2, 6"_s, u"Sea green"_s, u"Friday"_s, u"Aquamarine"_s,
         u"Mutable"_s, u"Taurus, Virgo"_s},
    };
    // The test fails at once if the table holds other than these twelve rows.
    QCOMPARE(rows.size(), beadstar::kSignCount);
    for (int i = 0; i < rows.size(); ++i)
        QTest::newRow(qPrintable(rows.at(i).first())) << i << rows.at(i);
}

void TestSignTable::shortValues()
{
    QFETCH(int, index);
    QFETCH(QStringList, values);

    // The index is cast to std::size_t for at(), which takes an unsigned index.
    const beadstar::SignProfile& row = beadstar::signTable().at(static_cast<std::size_t>(index));
    // The fields are gathered in the column order so a whole row compares at once and a mismatch
    // shows both lists.
    const QStringList actual = {row.signName, row.element,    row.planet,  row.luckyNumber,  row.luckyColor,
                                row.luckyDay, row.birthStone, row.quality, row.compatibility};
    QCOMPARE(actual, values);
}

// The twelve exact keys map to indices 0 to 11. Near misses differing by case, a blank, a missing
// or added letter, or a planet's name must find nothing.
void TestSignTable::signFromKey_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index"); // -1: not found

    const QStringList signs = {u"Aries"_s, u"Taurus"_s,  u"Gemini"_s,      u"Cancer"_s,    u"Leo"_s,      u"Virgo"_s,
                               u"Libra"_s, u"Scorpio"_s, u"Sagittarius"_s, u"Capricorn"_s, u"Aquarius"_s, u"Pisces"_s};
    for (int i = 0; i < signs.size(); ++i)
        QTest::newRow(qPrintable(signs.at(i))) << signs.at(i) << i;

    QTest::newRow("lower case") << u"aries"_s << -1;
    QTest::newRow("upper case") << u"PISCES"_s << -1;
    QTest::newRow("trailing blank") << u"Aries "_s << -1;
    QTest::newRow("leading blank") << u" Leo"_s << -1;
    QTest::newRow("empty") << QString() << -1;
    QTest::newRow("prefix of a name") << u"Pisce"_s << -1;
    QTest::newRow("name with more after it") << u"Leonardo"_s << -1;
    QTest::newRow("planet, not a sign") << u"Mars"_s << -1;
}

void TestSignTable::signFromKey()
{
    QFETCH(QString, name);
    QFETCH(int, index);

    // Every key names the sign in its row, and only the exact key does.
    const std::optional<beadstar::Sign> found = beadstar::signFromKey(name);
    // -1 stands for not found, so one comparison covers both found and missing keys.
    QCOMPARE(found ? beadstar::signIndex(*found) : -1, index);
    // For a found sign, signKey gives back the same text and the profile's signName agrees, tying
    // key, sign and table row together.
    if (found) {
        QCOMPARE(beadstar::signKey(*found), name);
        QCOMPARE(beadstar::signProfile(*found).signName, name);
    }
}

// Builds a main() with a non-GUI application object; the .moc include serves the Q_OBJECT class in
// this file.
QTEST_GUILESS_MAIN(TestSignTable)
#include "tst_signtable.moc"
