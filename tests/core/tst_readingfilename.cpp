// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "common/signs.h"
#include "common/testfiles.h"
#include "core/readingfilename.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace beadstar {

// Lives in namespace beadstar, so Reading, proposedFileName and kMaxFileNameBytes need no prefix.
class TestReadingFileName : public QObject
{
    Q_OBJECT

private slots:
    void proposesNameAndSign_data();
    void proposesNameAndSign();
};

void TestReadingFileName::proposesNameAndSign_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("expected");

    const QString leo = u" - Leo.bsr"_s;
    QTest::newRow("name and sign") << u"Asha Rao"_s << u"Leo"_s << u"bsr"_s << u"Asha Rao - Leo.bsr"_s;
    QTest::newRow("PDF") << u"Asha Rao"_s << u"Leo"_s << u"pdf"_s << u"Asha Rao - Leo.pdf"_s;
    QTest::newRow("blanks around and between") << u"  Asha \t  Rao  "_s << u"Leo"_s << u"bsr"_s << u"Asha Rao"_s + leo;
    QTest::newRow("line break") << u"Asha\nRao"_s << u"Leo"_s << u"bsr"_s << u"Asha Rao"_s + leo;
    QTest::newRow("slashes") << u"Asha/Rao\\Verma"_s << u"Leo"_s << u"bsr"_s << u"Asha_Rao_Verma"_s + leo;
    QTest::newRow("every refused character")
        << u"A:B*C?D\"E<F>G|H"_s << u"Leo"_s << u"bsr"_s << u"A_B_C_D_E_F_G_H"_s + leo;
    QTest::newRow("control character") << u"Asha\u0001Rao\u007f"_s << u"Leo"_s << u"bsr"_s << u"Asha_Rao_"_s + leo;
    // Slashes become "_", which gives ".._.._etc_passwd", and only the dots at the start are then
    // stripped, which leaves "_.._etc_passwd".
    QTest::newRow("a path") << u"../../etc/passwd"_s << u"Leo"_s << u"bsr"_s << u"_.._etc_passwd"_s + leo;
    QTest::newRow("dots at either end") << u".Asha."_s << u"Leo"_s << u"bsr"_s << u"Asha"_s + leo;
    // When nothing is left of the name, the " - " separator goes too, leaving just sign and
    // suffix.
    QTest::newRow("a name of dots") << u"..."_s << u"Leo"_s << u"bsr"_s << u"Leo.bsr"_s;
    QTest::newRow("dots and blanks") << u". . ."_s << u"Leo"_s << u"bsr"_s << u"Leo.bsr"_s;
    QTest::newRow("empty name") << QString() << u"Capricorn"_s << u"bsr"_s << u"Capricorn.bsr"_s;
    QTest::newRow("empty name, picture") << QString() << u"Pisces"_s << u"png"_s << u"Pisces.png"_s;
    // Windows takes these for its devices, in any folder and whatever the case.
    QTest::newRow("device name before a dot") << u"nul.txt"_s << u"Leo"_s << u"bsr"_s << u"_nul.txt"_s + leo;
    QTest::newRow("device name and blank before a dot") << u"COM1 .x"_s << u"Leo"_s << u"bsr"_s << u"_COM1 .x"_s + leo;
    QTest::newRow("device name with a superscript digit")
        << u"lpt\u00b2.a"_s << u"Leo"_s << u"bsr"_s << u"_lpt\u00b2.a"_s + leo;
    QTest::newRow("device name in a person's name") << u"Aux.Rao"_s << u"Leo"_s << u"bsr"_s << u"_Aux.Rao"_s + leo;
    QTest::newRow("device name alone, followed by the sign") << u"CON"_s << u"Leo"_s << u"bsr"_s << u"CON - Leo.bsr"_s;
    QTest::newRow("longer word that starts like a device")
        << u"Console.x"_s << u"Leo"_s << u"bsr"_s << u"Console.x"_s + leo;
    QTest::newRow("Devanagari") << u"आशा राव"_s << u"Capricorn"_s << u"bsr"_s << u"आशा राव - Capricorn.bsr"_s;
    QTest::newRow("apostrophe and ampersand kept")
        << u"D'Souza & Rao"_s << u"Leo"_s << u"bsr"_s << u"D'Souza & Rao"_s + leo;

    // 255 bytes in all; " - Leo.bsr" takes 10 of them.
    QTest::newRow("long name") << QString(300, u'a') << u"Leo"_s << u"bsr"_s << QString(245, u'a') + leo;
    // 244 a's plus " bcd" plus 10 bytes is 258, too long. A cut at 245 bytes ends on the space,
    // which is then dropped, so 244 a's remain.
    QTest::newRow("long name cut at a blank")
        << QString(244, u'a') + u" bcd"_s << u"Leo"_s << u"bsr"_s << QString(244, u'a') + leo;
    // 81 × 3 = 243 fits in 245 bytes, while 82 × 3 = 246 does not.
    QTest::newRow("long Devanagari name")
        << u"आ"_s.repeated(200) << u"Leo"_s << u"bsr"_s << u"आ"_s.repeated(81) + leo; // 3 bytes each
    // Each syllable is a consonant and a vowel sign, 6 bytes in all: 40 fit (240), 41 would need
    // 246. The cut never parts a vowel sign from its consonant.
    QTest::newRow("long name of letters with marks")
        << u"कि"_s.repeated(100) << u"Leo"_s << u"bsr"_s << u"कि"_s.repeated(40) + leo; // 6 bytes each
    // 61 × 4 = 244 fits, 62 × 4 = 248 does not. Surrogate pairs are never split.
    QTest::newRow("long name beyond the BMP")
        << u"😀"_s.repeated(100) << u"Leo"_s << u"bsr"_s << u"😀"_s.repeated(61) + leo; // 4 bytes each
}

void TestReadingFileName::proposesNameAndSign()
{
    QFETCH(QString, name);
    QFETCH(QString, sign);
    QFETCH(QString, suffix);
    QFETCH(QString, expected);

    Reading reading;
    reading.personName = name;
    reading.sunSign = testing::signNamed(sign);
    const QString proposed = proposedFileName(reading, suffix);
    QCOMPARE(proposed, expected);
    // Beyond the exact text, the UTF-8 length must stay within kMaxFileNameBytes, the limit the
    // long-name rows are measured against.
    QVERIFY(proposed.toUtf8().size() <= kMaxFileNameBytes);

    // The file system takes it as a file of its own, right in the folder.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Writing into a fresh temporary folder and then listing it shows the proposed name made
    // exactly one file there, not a path into another folder.
    QVERIFY(testing::writeAll(dir.filePath(proposed), "x"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{proposed});
}

} // namespace beadstar

QTEST_MAIN(beadstar::TestReadingFileName)
#include "tst_readingfilename.moc"
