// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "core/beadtable.h"
#include "core/signtable.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Selects which checks shape() runs on a row's text. A Fixed row is compared whole against the
// opening column and nothing else is checked. The other two shapes are checked for exact length
// and plain characters, then for list rules or sentence rules.
enum class Shape
{
    Paragraph, // prose: opening words, exact length, one line, no sentence twice
    NameList,  // names joined by ", ": count and exact length
    Fixed,     // a fixed value that takes the place of a paragraph
};

} // namespace

// Registers Shape with Qt's metatype system, so QTest::addColumn<Shape> and QFETCH can carry it as
// test data.
Q_DECLARE_METATYPE(Shape)

class TestAuthoredContent : public QObject
{
    Q_OBJECT

private slots:
    void shape_data();
    void shape();
    void planetParagraphIsShared_data();
    void planetParagraphIsShared();
};

// Builds one row per authored text: three per sign (famous persons, positive and negative traits)
// and two per bead (interpretation and planet interpretation). The names column is read only for
// NameList rows and is 0 elsewhere. The opening column is empty for name lists.
void TestAuthoredContent::shape_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Shape>("shape");
    QTest::addColumn<QString>("opening");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("names");

    // Lengths are counts of QChar as QString::size reports them, and they are compared exactly. An
    // edit to any sign text therefore needs its length changed here as well.
    struct SignExpectation
    {
        int names;
        int namesLength;
        QString positive;
        int positiveLength;
        QString negative;
        int negativeLength;
    };
    // Entry i is paired with signTable().at(i) only by position. Reordering either the table or
    // this list shifts every expectation onto the wrong sign.
    const QList<SignExpectation> signs = {
        {5, 87, u"You may be pioneers in your fields and"_s, 724, u"You may be arrogant and domineering."_s, 601},
        {5, 73, u"You are patient and enduring in nature."_s, 749, u"You are very stubborn and inflexible."_s, 405},
        {5, 89, u"You are very adjusting in nature and have"_s, 745, u"You are inconsistent in your performance."_s,
         520},
        {5, 70, u"You are very sensitive in nature and generally"_s, 866, u"You are very moody and do not stand"_s,
         572},
        {6, 84, u"You are leaders and have a magnetic personality."_s, 999, u"You have a violent temper."_s, 646},
        {5, 76, u"You are very modest by nature."_s, 513, u"Your need for neatness may make them fussy"_s, 331},
        {5, 76, u"You are highly diplomatic individuals."_s, 717, u"You cannot take make decisions for themselves."_s,
         366},
        {5, 76, u"You are intense and"_s, 696, u"Your bluntness may hurt a lot of people."_s, 506},
        {7, 102, u"You are a happy go lucky lot"_s, 871, u"You may be too outspoken for your own"_s, 378},
        {7, 110, u"You are people with a traditional frame of"_s, 732, u"You are very rigid in nature and not"_s, 549},
        {5, 85, u"You are magnetic in nature and people get"_s, 754, u"You do not make friends very easily inspite"_s,
         655},
        {5, 91, u"You are very adjusting, friendly and"_s, 681, u"You want people to sympathize with your personal"_s,
         415},
    };
    // Guards that positional pairing. A length mismatch would make the loop below read past the
    // table or leave signs unchecked.
    QCOMPARE(signs.size(), beadstar::kSignCount);
    for (int i = 0; i < signs.size(); ++i) {
        const SignExpectation& e = signs.at(i);
        const beadstar::SignProfile& row = beadstar::signTable().at(static_cast<std::size_t>(i));
        QTest::addRow("%s famous persons", qPrintable(row.signName))
            << row.famousPersons << Shape::NameList << QString() << e.namesLength << e.names;
        QTest::addRow("%s positive traits", qPrintable(row.signName))
            << row.positiveTraits << Shape::Paragraph << e.positive << e.positiveLength << 0;
        QTest::addRow("%s negative traits", qPrintable(row.signName))
            << row.negativeTraits << Shape::Paragraph << e.negative << e.negativeLength << 0;
    }

    // The same positional pairing as for signs, but against beads numbered from 1.
    struct BeadExpectation
    {
        QString interpretation;
        int interpretationLength;
        QString planet; // "NA" for beads without a planet paragraph
        int planetLength;
    };
    // These openings are used by several beads. The planet paragraphs for beads 1 and 12, 6 and
    // 13, and 7 and 14 reuse sun, venus and saturn, matching what planetParagraphIsShared checks.
    const QString remedy = u"This bead is said to be a remedy"_s;
    const QString sun = u"You like to be the center of attraction"_s;
    const QString venus = u"You are the fun people who love enjoying"_s;
    const QString saturn = u"You are very reliable and solid people."_s;
    const QString na = u"NA"_s;
    const QList<BeadExpectation> beads = {
        {u"This is also known as Chandramukhi rudraksha as"_s, 490, sun, 289},
        {u"This bead should be worn by people who"_s, 372, u"You are the silent types who think before"_s, 240},
        {u"This is the symbol of Lord Brahma, Vishnu"_s, 318, u"You have a lot of energy and enthusiasm"_s, 273},
        {remedy, 356, u"You are very methodical and go by the"_s, 250},
        {u"This is the most common rudraksh. This bead"_s, 374, u"You will know the answers to all the"_s, 272},
        {remedy, 212, venus, 247},
        {remedy, 252, saturn, 213},
        {remedy, 285, na, 2},
        {u"This bead improves mental activity. This bead controls"_s, 314, na, 2},
        {u"This bead has a strong effect to overcome"_s, 263, na, 2},
        {u"This bead is also known as the 'Ekadash"_s, 362, na, 2},
        {u"This bead is good for people who are"_s, 241, sun, 289},
        {u"This bead is significant of love, beauty and"_s, 292, venus, 247},
        {remedy, 507, saturn, 213},
        {u"This bead improves your intuitive and psychic thinking."_s, 131, na, 2},
    };
    QCOMPARE(beads.size(), beadstar::kBeadCount);
    // beadRow takes numbers 1 through kBeadCount, while the list is 0-based, hence bead - 1.
    for (int bead = 1; bead <= beadstar::kBeadCount; ++bead) {
        const BeadExpectation& e = beads.at(bead - 1);
        const beadstar::BeadRow& row = beadstar::beadRow(bead);
        QTest::addRow("bead %d interpretation", bead)
            << row.interpretation << Shape::Paragraph << e.interpretation << e.interpretationLength << 0;
        // A planet opening of "NA" turns the row into Shape::Fixed. The text must then equal "NA"
        // exactly, and the 2 in planetLength is never checked, because shape() returns before the
        // length comparison.
        QTest::addRow("bead %d planet interpretation", bead)
            << row.planetInterpretation << (e.planet == na ? Shape::Fixed : Shape::Paragraph) << e.planet
            << e.planetLength << 0;
    }
}

void TestAuthoredContent::shape()
{
    QFETCH(QString, text);
    QFETCH(Shape, shape);
    QFETCH(QString, opening);
    QFETCH(int, length);
    QFETCH(int, names);

    if (shape == Shape::Fixed) {
        QCOMPARE(text, opening);
        return;
    }

    // Length is checked before content, so any added or removed character fails here first, even
    // when the opening still matches.
    QCOMPARE(text.size(), length);
    // Plain printable ASCII: no line break, tab, typographic quote or double blank
    // can slip into a text that is shown as one paragraph.
    for (const QChar c : text)
        QVERIFY2(c.unicode() >= 0x20 && c.unicode() < 0x7f, qPrintable(u"character U+%1"_s.arg(c.unicode(), 4, 16)));
    // A double blank is printable ASCII, so the character loop above cannot catch it.
    QVERIFY(!text.contains(u"  "_s));
    QCOMPARE(text.trimmed(), text);

    if (shape == Shape::NameList) {
        // Splitting only on ", " leaves a comma without a following space inside a name. For
        // example, "A, B,C" splits into "A" and "B,C", and the next check rejects "B,C".
        const QStringList persons = text.split(u", "_s);
        QCOMPARE(persons.size(), names);
        for (const QString& person : persons) {
            QVERIFY2(!person.isEmpty() && !person.contains(u','), qPrintable(person));
            QCOMPARE(person.trimmed(), person);
        }
        // The set is smaller than the list exactly when a name appears twice.
        QCOMPARE(QSet<QString>(persons.cbegin(), persons.cend()).size(), persons.size());
        return;
    }

    // The failure message shows the text's first opening.size() + 10 characters, enough to see
    // where it departs from the expected opening.
    QVERIFY2(text.startsWith(opening), qPrintable(text.left(opening.size() + 10)));
    QVERIFY(text.endsWith(u'.'));
    // The lookbehind splits at a space that follows ., ! or ?, and it keeps the punctuation with
    // its sentence. For example, "You are calm. You are calm." yields two equal strings, and the
    // loop below fails on the second. The expression is static, so it is built only once.
    static const QRegularExpression sentenceEnd(u"(?<=[.!?]) "_s);
    const QStringList sentences = text.split(sentenceEnd);
    QSet<QString> seen;
    for (const QString& sentence : sentences) {
        QVERIFY2(!seen.contains(sentence), qPrintable(u"repeated: "_s + sentence));
        seen.insert(sentence);
    }
}

// Pairs of beads whose ruling planet and planet paragraph must be identical, given as the later
// bead and the earlier one it repeats.
void TestAuthoredContent::planetParagraphIsShared_data()
{
    QTest::addColumn<int>("bead");
    QTest::addColumn<int>("sameAs");

    QTest::newRow("Sun") << 12 << 1;
    QTest::newRow("Venus") << 13 << 6;
    QTest::newRow("Saturn") << 14 << 7;
}

void TestAuthoredContent::planetParagraphIsShared()
{
    QFETCH(int, bead);
    QFETCH(int, sameAs);

    // The planet names are compared too, so two beads sharing one paragraph under different
    // planets would fail.
    QCOMPARE(beadstar::beadRow(bead).rulingPlanet, beadstar::beadRow(sameAs).rulingPlanet);
    QCOMPARE(beadstar::beadRow(bead).planetInterpretation, beadstar::beadRow(sameAs).planetInterpretation);
}

QTEST_GUILESS_MAIN(TestAuthoredContent)
#include "tst_authoredcontent.moc"
