// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "core/beadtable.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

// Checks the short fixed fields of every bead row against exact strings. It also checks the list
// of beads that beadsFor returns for each of the twelve sun signs named by their keys.
class TestBeadTable : public QObject
{
    Q_OBJECT

private slots:
    void shortValues_data();
    void shortValues();
    void selectBeads_data();
    void selectBeads();
};

// Rows are named by bead number. Each values list must keep the nine-field order in the comment
// below, because shortValues builds its actual list in that same order and compares position by
// position.
void TestBeadTable::shortValues_data()
{
    QTest::addColumn<int>("bead");
    // BeadName, SymbolOf, RulingPlanet, Number, DayToWear, Mantras, BodyParts, Ailments, RitualsToWear
    QTest::addColumn<QStringList>("values");

    // Every string is compared exactly, spacing included. For example, the blank before the first
    // comma in the body parts here must stay for this row to pass.
    QTest::newRow("1")
        << 1
        << QStringList{
               u"One Mukhi Rudraksha"_s,
               u"Lord Shiva"_s,
               u"Sun"_s,
               u"1"_s,
               u"Monday"_s,
               u"Aum Hreem Namah. Om Namah Shivaya"_s,
               u"Thymus , Heart, Spine, Diaphragm, Veins, Blood, Eyes"_s,
               u"Chronic Asthma, TB, Paralysis, Heart Problems, Mental Anxiety, Eye problems, Bone Pain, "
               u"Headache"_s,
               u"This should be capped with gold or silver and worn around the neck."_s,
           };
    QTest::newRow("2") << 2
                       << QStringList{
                              u"Two Mukhi Rudraksha"_s,
                              u"ArdhaNareeshwara"_s,
                              u"Moon"_s,
                              u"2"_s,
                              u"Monday"_s,
                              u"Aum Namah"_s,
                              u"Breasts, Stomach, Lymphatic System, Non Blood fluid systems, Perspiration, Sympathetic "
                              u"Nervous System, Saliva"_s,
                              u"Impotency, Lack of Concentration, Renal Failure, Stress, Anxiety, Depression, Eye "
                              u"Problems, Mental Instability, Hysteria, Intestinal Disorder"_s,
                              u"Take three beads of 2 mukhi rudraksha and tie them on a red thread. Touch them to the "
                              u"idols of Lord Shiva and Parvati by chanting the mantra and then wear them around your "
                              u"neck."_s,
                          };
    // Number is a text column, so "9" here and "NA" for beads 10 to 15 are compared as strings,
    // not as numbers.
    QTest::newRow("3")
        << 3
        << QStringList{
               u"Three Mukhi Rudraksha"_s,
               u"God Agni"_s,
               u"Mars"_s,
               u"9"_s,
               u"Monday"_s,
               u"Aum Kleem Namah, Om Namah Shivaya"_s,
               u"Adrenal Glands, Sex Glands, Red Blood Cells, Stomach Disorders, Blood Pressure "
               u"Disorders"_s,
               u"Depression, Schizophrenia, Psychosis, Blood Pressure, Menstruation, Mood Swings, Fever, "
               u"Jaundice"_s,
               u"Take three beads of 3 mukhi rudraksha, wash it with Ganga Jal and unboiled milk. Wear "
               u"them around your neck by chanting the mantra."_s,
           };
    QTest::newRow("4")
        << 4
        << QStringList{
               u"Four Mukhi Rudraksha"_s,
               u"God Brahma"_s,
               u"Mercury"_s,
               u"5"_s,
               u"Monday"_s,
               u"Aum Hreem Namah"_s,
               u"Arms, Brain Disorders, Hands, Lungs, Sensory organs, Thyroid Glands"_s,
               u"Blood Circulation, Cough, Brain Disorders, Asthma, Respiratory Problems, Paralysis"_s,
               u"Take three beads of 4 mukhi rudraksha, wash it with Ganga Jal and unboiled milk and then "
               u"paint it with sandalwood paste. Wear them around your neck by chanting the mantra."_s,
           };
    QTest::newRow("5") << 5
                       << QStringList{
                              u"Five Mukhi Rudraksha"_s,
                              u"Lord Shiva"_s,
                              u"Jupiter"_s,
                              u"3"_s,
                              u"Monday"_s,
                              u"Aum Hreem Namah"_s,
                              u"Liver, Gallbladder, Pituitary Glands, Blood Pressure Disorders"_s,
                              u"Blood Pressure, Mental Instability, Obesity, Heart Problems, Stress, Anger Management, "
                              u"Diabetes, Piles, Neurotic Problems, Constipation"_s,
                              u"Take five beads of 5 mukhi rudraksha and tie them on a red thread. Touch them to the "
                              u"Shivalinga by chanting the mantra and then wear them around your neck."_s,
                          };
    QTest::newRow("6")
        << 6
        << QStringList{
               u"Six Mukhi Rudraksha"_s,
               u"Lord Kartikeya"_s,
               u"Venus"_s,
               u"6"_s,
               u"Monday"_s,
               u"Aum Hreem Hum Namah"_s,
               u"Neck, Kidneys, Throat, sexual organs, Thyroid Glands"_s,
               u"Epilepsy, Gynecological Problem, Hysteria, Reproductive Problems"_s,
               u"Take three beads of 6 mukhi rudraksha and tie them on a red thread. You can wear them on "
               u"your right hand."_s,
           };
    QTest::newRow("7") << 7
                       << QStringList{
                              u"Seven Mukhi Rudraksha"_s,
                              u"Goddess Mahalaxmi"_s,
                              u"Saturn"_s,
                              u"8"_s,
                              u"Monday"_s,
                              u"Aum Hum Namah"_s,
                              u"Spleen, Skeletal system, Cartilage, Skin, Pituitary Glands, Impotency"_s,
                              u"Asthma, Pharyngitis, Impotency, Respiratory Disorder"_s,
                              u"Take three beads of 7 mukhi rudraksha and tie them on a red thread. Wear them around "
                              u"your neck or keep in your locker."_s,
                          };
    // The body parts again keep a blank before the first comma. An exact comparison fails on any
    // change to that spacing.
    QTest::newRow("8") << 8
                       << QStringList{
                              u"Eight Mukhi Rudraksha"_s,
                              u"Lord Ganesh"_s,
                              u"Rahu"_s,
                              u"4"_s,
                              u"Monday"_s,
                              u"Aum Hum Namah, Om Ganeshaya Namah"_s,
                              u"Lungs , Feet, Skin, Eyes"_s,
                              u"Stomachache, Stress, Skin diseases, Anxiety, Sleep Disorders"_s,
                              u"Wear only one bead of 8 mukhi rudraksh on thread / gold / silver."_s,
                          };
    // The mantra joins its two parts with a comma and no following blank. The expected string has
    // to match that as stored.
    QTest::newRow("9") << 9
                       << QStringList{
                              u"Nine Mukhi Rudraksha"_s,
                              u"Goddess Durga"_s,
                              u"Ketu"_s,
                              u"7"_s,
                              u"Monday"_s,
                              u"Aum Hreem Hum Namah,Nav Durgayai Namah"_s,
                              u"Lungs , Skin, Eyes"_s,
                              u"Skin Problems, Body Pain, Fever, Bowel Problems"_s,
                              u"Wear only one bead of 9 mukhi rudraksh capped with gold or silver on a red thread."_s,
                          };
    // This is the only row whose day is Sunday; every other bead expects Monday. It is also the
    // first of the rows whose Number is "NA".
    QTest::newRow("10") << 10
                        << QStringList{
                               u"Ten Mukhi Rudraksha"_s,
                               u"Lord Vishnu"_s,
                               u"NA"_s,
                               u"NA"_s,
                               u"Sunday"_s,
                               u"Aum Hreem Namah, Shree Narayanaaye Namah, Shree Vishnavai Namah"_s,
                               u"Brain , Skin, Blood"_s,
                               u"Hormonal Imbalance, Whooping Cough"_s,
                               u"Wear only one bead of 10 mukhi rudraksh capped with gold or silver on a red thread."_s,
                           };
    // The two mantras here are joined by a period with no blank after it, and the expected value
    // keeps that exactly.
    QTest::newRow("11")
        << 11
        << QStringList{
               u"Eleven Mukhi Rudraksha"_s,
               u"Lord Hanuman"_s,
               u"NA"_s,
               u"NA"_s,
               u"Monday"_s,
               u"Aum Hreem Hum Namah.Om Shree Rudray Namah"_s,
               u"Nervous System Disorders"_s,
               u"Body Pain, Back Ache, Liver Diseases"_s,
               u"Wear only one bead of 11 mukhi rudraksh capped with gold or silver on a red thread after "
               u"touching to Shivalinga with chanting of mantra."_s,
           };
    // The body parts are the same string as for bead 1, and the planet is also Sun. Bead 1 and
    // bead 12 are the pair that selectBeads expects for Leo.
    QTest::newRow("12")
        << 12
        << QStringList{
               u"Twelve Mukhi Rudraksha"_s,
               u"Lord Sun"_s,
               u"Sun"_s,
               u"NA"_s,
               u"Monday"_s,
               u"Aum Kraum Ksaum Raum Namah, Shree Suryay Namah"_s,
               u"Thymus , Heart, Spine, Diaphragm, Veins, Blood, Eyes"_s,
               u"Anxiety, Mental Illness, Bone Diseases, Rickets, Osteoporosis"_s,
               u"Wear only one bead of 12 mukhi rudraksh capped with gold or silver on a red thread with "
               u"chanting of mantra."_s,
           };
    // The body parts differ from bead 6's only in the capital S of "Sexual". Because the
    // comparison is exact, these two strings cannot be merged without changing one row's
    // expectation.
    QTest::newRow("13")
        << 13
        << QStringList{
               u"Thirteen Mukhi Rudraksha"_s,
               u"Lord Kamadeva"_s,
               u"Venus"_s,
               u"NA"_s,
               u"Monday"_s,
               u"Aum Hreem Namah"_s,
               u"Neck, Kidneys, Throat, Sexual organs, Thyroid Glands"_s,
               u"Muscle Diseases"_s,
               u"Wear only one bead of 13 mukhi rudraksh on a red thread after washing with spring water "
               u"or unboiled milk with chanting of mantra."_s,
           };
    // The body parts equal bead 7's without the final ", Impotency". Beads 7 and 14 share Saturn
    // and are expected together for Capricorn and Aquarius.
    QTest::newRow("14") << 14
                        << QStringList{
                               u"Fourteen Mukhi Rudraksha"_s,
                               u"Lord Shiva"_s,
                               u"Saturn"_s,
                               u"NA"_s,
                               u"Monday"_s,
                               u"Aum Namah"_s,
                               u"Spleen, Skeletal system, Cartilage, Skin, Pituitary Glands"_s,
                               u"Brain Diseases"_s,
                               u"Wear only one bead of 14 mukhi rudraksh capped with gold or silver on a red thread or "
                               u"keep in the place of worship."_s,
                           };
    QTest::newRow("15")
        << 15
        << QStringList{
               u"Fifteen Mukhi Rudraksha"_s,
               u"Lord Pashupati"_s,
               u"NA"_s,
               u"NA"_s,
               u"Monday"_s,
               u"Om Namah Shivaye"_s,
               u"Brain, Nervous System"_s,
               u"Skin Diseases, Fertility Problems, Thinking, Concentration"_s,
               u"Wear only one bead of 15 mukhi rudraksh capped with gold or silver on a red thread after "
               u"touching to a Shivaling with chanting of mantra."_s,
           };
}

// Reads the row for the given bead and compares its nine short fields in one QStringList. A
// failure reports the first index that differs.
void TestBeadTable::shortValues()
{
    QFETCH(int, bead);
    QFETCH(QStringList, values);

    const beadstar::BeadRow& row = beadstar::beadRow(bead);
    // The order here must match the column comment in shortValues_data. Swapping two fields would
    // compare each against the other's expected text.
    const QStringList actual = {row.beadName, row.symbolOf,  row.rulingPlanet, row.number,       row.dayToWear,
                                row.mantras,  row.bodyParts, row.ailments,     row.ritualsToWear};
    QCOMPARE(actual, values);
}

// Each list holds the beads whose RulingPlanet in shortValues_data is the sign's planet. For
// example, Taurus and Libra get 6 and 13, both Venus, and Aries and Scorpio get 3, Mars. Beads 8,
// 9, 10, 11 and 15 belong to no sign. QList equality depends on order, so each list must follow
// the order beadsFor returns.
void TestBeadTable::selectBeads_data()
{
    QTest::addColumn<QString>("sunSign");
    QTest::addColumn<QList<int>>("beads");

    QTest::newRow("Aries") << u"Aries"_s << QList<int>{3};
    QTest::newRow("Taurus") << u"Taurus"_s << QList<int>{6, 13};
    QTest::newRow("Gemini") << u"Gemini"_s << QList<int>{4};
    QTest::newRow("Cancer") << u"Cancer"_s << QList<int>{2};
    QTest::newRow("Leo") << u"Leo"_s << QList<int>{1, 12};
    QTest::newRow("Virgo") << u"Virgo"_s << QList<int>{4};
    QTest::newRow("Libra") << u"Libra"_s << QList<int>{6, 13};
    QTest::newRow("Scorpio") << u"Scorpio"_s << QList<int>{3};
    QTest::newRow("Sagittarius") << u"Sagittarius"_s << QList<int>{5};
    QTest::newRow("Capricorn") << u"Capricorn"_s << QList<int>{7, 14};
    QTest::newRow("Aquarius") << u"Aquarius"_s << QList<int>{7, 14};
    // Pisces shares the five-faced bead with Sagittarius.
    QTest::newRow("Pisces") << u"Pisces"_s << QList<int>{5};
}

void TestBeadTable::selectBeads()
{
    QFETCH(QString, sunSign);
    QFETCH(QList<int>, beads);

    // The row's sign name is used as the lookup key. An unrecognised key gives an empty optional
    // and fails the next check before beadsFor is called.
    const std::optional<beadstar::Sign> sign = beadstar::signFromKey(sunSign);
    QVERIFY(sign);
    // Both the bead numbers and their order must match. A missing, extra or reordered bead fails.
    QCOMPARE(beadstar::beadsFor(*sign), beads);
}

// Creates a non-GUI application object and runs every private slot of TestBeadTable as a test.
QTEST_GUILESS_MAIN(TestBeadTable)
#include "tst_beadtable.moc"
