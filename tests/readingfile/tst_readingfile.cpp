// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "common/devicefiles.h"
#include "common/signs.h"
#include "common/testfiles.h"
#include "core/atomicfile.h"
#include "core/signtable.h"
#include "core/textcodec.h"
#include "readingfile/readingfile.h"

#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;
using namespace beadstar;

namespace beadstar {

// Spelled out in full when a comparison fails.
char* toString(const SavedReading& reading)
{
    // Builds the text that QTest prints for a failed comparison: the sign key, then either the
    // person's name, its length in UTF-16 code units and its ISO birth date, or "no person". The
    // count separates names that print alike but differ in NUL, trailing blanks or surrogate
    // pairs.
    QString text = u"sign \"%1\""_s.arg(signKey(reading.sunSign));
    if (reading.person) {
        text += u", name \"%1\" (%2 code units), born %3"_s.arg(reading.person->name)
                    .arg(reading.person->name.size())
                    .arg(reading.person->birthDate.toString(Qt::ISODate));
    } else {
        text += u", no person"_s;
    }
    // QTest takes ownership of the returned buffer and frees it with delete[], so the text must be
    // copied with qstrdup rather than pointing into the temporary QByteArray.
    return qstrdup(text.toUtf8().constData());
}

} // namespace beadstar

namespace {

// Makes one QChar per given code value, so expected encodings can be written as shifted character
// codes rather than as unreadable literals.
QString chars(std::initializer_list<int> codes)
{
    QString text;
    for (int code : codes) {
        text.append(QChar(code));
    }
    return text;
}

// The first line of a saved reading, written out here rather than by the code
// under test.
QByteArray signLine(const QString& sign, const char* lineEnd = "\r\n")
{
    // Builds the sign line independently of encodeText: characters are taken from last to first,
    // and each code unit is raised by kCodecShift and narrowed to one byte. For example, "Leo"
    // becomes 'o'+shift, 'e'+shift, 'L'+shift and then the line end.
    QByteArray line;
    for (auto it = sign.crbegin(); it != sign.crend(); ++it) {
        line += char(it->unicode() + kCodecShift);
    }
    // The lineEnd parameter lets the damaged-file rows end the first line with a lone LF or a lone
    // CR.
    return line + lineEnd;
}

// The value arrives already percent-encoded and is pasted in unchanged. This lets rows hold both
// well-formed and deliberately broken escapes.
QByteArray line(const QByteArray& key, const QByteArray& encodedValue)
{
    return key + '=' + encodedValue + "\r\n";
}

// These two lines are shared by many rows. Together they make a person who is valid for Capricorn,
// since 5 January falls within that sign.
const QByteArray kAshaRao = line("name", "Asha%20Rao");
const QByteArray kFifthOfJanuary = line("birth-date", "1990-01-05");

// A reading with no person. It is what parsing must give for an older file and for a file whose
// later lines are flawed in any way.
SavedReading signAlone(Sign sign)
{
    return {sign, std::nullopt};
}

// Looks up the Sign by its key through testing::signNamed. This lets data rows name signs as
// strings.
SavedReading signAlone(const QString& key)
{
    return signAlone(testing::signNamed(key));
}

// The path is built by literal concatenation, so BEADSTAR_FIXTURES_DIR has to expand to a string
// literal.
QByteArray fixture(const QString& name)
{
    return testing::readAll(QStringLiteral(BEADSTAR_FIXTURES_DIR "/") + name);
}

} // namespace

// These declarations let the types be used as QTest data columns and read back with QFETCH.
Q_DECLARE_METATYPE(SavedReading)
Q_DECLARE_METATYPE(Reading)
Q_DECLARE_METATYPE(std::optional<SavedPerson>)

class TestReadingFile : public QObject
{
    Q_OBJECT

private slots:
    void everySignRoundTrips_data();
    void everySignRoundTrips();
    void encodesByShiftAndReversal_data();
    void encodesByShiftAndReversal();
    void savedLeoIsFiveBytes();
    void goldenFiles_data();
    void goldenFiles();
    void restoresThePerson_data();
    void restoresThePerson();
    void damagedLinesLeaveTheSignAlone_data();
    void damagedLinesLeaveTheSignAlone();
    void savesOnlyWhatOpeningRestores_data();
    void savesOnlyWhatOpeningRestores();
    void restoringReplacesEveryField();
    void readsNoFurtherThanTheLongestFile();
    void writesIntoWhatItMustNotReplace_data();
    void writesIntoWhatItMustNotReplace();
};

// Adds one row per entry of signTable, named after the sign. A sign added to the table is
// therefore covered without editing this test.
void TestReadingFile::everySignRoundTrips_data()
{
    QTest::addColumn<QString>("sign");
    for (const SignProfile& profile : signTable()) {
        QTest::newRow(qPrintable(profile.signName)) << profile.signName;
    }
}

void TestReadingFile::everySignRoundTrips()
{
    QFETCH(QString, sign);
    // Encoding keeps the length, changes the text and is undone by decodeText. This holds for
    // every sign name, because all of them are plain Latin-1.
    const QString encoded = encodeText(sign);
    QCOMPARE(encoded.size(), sign.size());
    QVERIFY(encoded != sign);
    QCOMPARE(decodeText(encoded), sign);

    // A reading without a person serializes to the sign line alone, with no key lines after it,
    // and parses back to the same value.
    const QByteArray saved = serializeReading(signAlone(sign));
    QCOMPARE(saved, signLine(sign));
    QCOMPARE(parseReading(saved), std::optional(signAlone(sign)));
}

void TestReadingFile::encodesByShiftAndReversal_data()
{
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("encoded");

    // Mirrors the codec's shift for one UTF-16 unit, so every expected row is written as its plain
    // characters.
    const auto shifted = [](char16_t c) -> int {
        return c + kCodecShift;
    };
    QTest::newRow("empty") << QString() << QString();
    // The row reads "Ab1" backwards to '1','b','A', and each of those is shifted.
    QTest::newRow("reversed") << u"Ab1"_s << chars({shifted(u'1'), shifted(u'b'), shifted(u'A')});
    // Blank, slash and dash are checked because dates and names carry them. The five characters
    // come out in reverse order.
    QTest::newRow("date separators") << u"1/2 -"_s
                                     << chars({shifted(u'-'), shifted(u' '), shifted(u'2'), shifted(u'/'),
                                               shifted(u'1')});
    // Outside Latin-1 counts as '?', once per character, surrogate pairs too.
    QTest::newRow("not in Latin-1") << u"a\u20ACb\U0001F600"_s
                                    << chars({shifted(u'?'), shifted(u'b'), shifted(u'?'), shifted(u'a')});
    // Shifted past 255: left out.
    QTest::newRow("top of Latin-1") << u"a\u00FFb"_s << chars({shifted(u'b'), shifted(u'a')});
}

void TestReadingFile::encodesByShiftAndReversal()
{
    QFETCH(QString, plain);
    QFETCH(QString, encoded);
    QCOMPARE(encodeText(plain), encoded);
}

// The Leo line is three encoded bytes plus CR LF, which makes five bytes. The serializer's output
// and the committed fixture must both equal it byte for byte.
void TestReadingFile::savedLeoIsFiveBytes()
{
    const QByteArray expected = chars({'o' + kCodecShift, 'e' + kCodecShift, 'L' + kCodecShift, '\r', '\n'}).toLatin1();
    QCOMPARE(serializeReading(signAlone(Sign::Leo)), expected);

    // The committed file pins the shift: existing saved readings and stored
    // reminder dates depend on it.
    QCOMPARE(fixture(u"leo.bsr"_s), expected);

    // Decoding drops what would fall below 0 instead of wrapping.
    QCOMPARE(decodeText(chars({kCodecShift - 1, 'a' + kCodecShift})), u"a"_s);
}

void TestReadingFile::goldenFiles_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<SavedReading>("reading");

    // Written by older copies, which know the sign alone; they also read only
    // the first line of the newer file.
    QTest::newRow("older file") << u"leo.bsr"_s << signAlone(Sign::Leo);
    // The name is in Devanagari script, and the date of 5 January lies in Capricorn. This fixture
    // pins the person lines and their percent-encoded UTF-8 as well as the sign line.
    QTest::newRow("with the person") << u"capricorn-asha.bsr"_s
                                     << SavedReading{Sign::Capricorn, SavedPerson{u"आशा राव"_s, QDate(1990, 1, 5)}};
}

void TestReadingFile::goldenFiles()
{
    QFETCH(QString, fileName);
    QFETCH(SavedReading, reading);

    const QByteArray bytes = fixture(fileName);
    // This stops an empty read of a missing fixture from being compared as if it were content.
    QVERIFY(!bytes.isEmpty());
    // The serializer must reproduce the committed bytes exactly, and parsing them must give the
    // reading back.
    QCOMPARE(serializeReading(reading), bytes);
    QCOMPARE(parseReading(bytes), std::optional(reading));
    // The file must start with the plain sign line, so that copies which read only the first line
    // still find the sign.
    QVERIFY(bytes.startsWith(signLine(signKey(reading.sunSign))));

    // This reads through the file path as well, so the on-disk reader agrees with parseReading.
    const std::optional<SavedReading> read = readReadingFile(QStringLiteral(BEADSTAR_FIXTURES_DIR "/") + fileName);
    QCOMPARE(read, std::optional(reading));
}

void TestReadingFile::restoresThePerson_data()
{
    QTest::addColumn<QString>("sign");
    // Each row gives a sign, the key lines that follow its sign line, and the person that parsing
    // must restore.
    QTest::addColumn<QByteArray>("lines"); // after the sign line
    QTest::addColumn<SavedPerson>("person");

    const auto asha = [](const QString& name) {
        return SavedPerson{name, QDate(1990, 1, 5)};
    };
    const QString capricorn = u"Capricorn"_s;

    QTest::newRow("Asha Rao, Leo") << u"Leo"_s
                                   << QByteArray(line("name", "Asha%20Rao") + line("birth-date", "1990-08-05"))
                                   << SavedPerson{u"Asha Rao"_s, QDate(1990, 8, 5)};
    // Each name row is paired with 5 January under Capricorn, so only the name decoding varies.
    QTest::newRow("Latin-1 letter") << capricorn << QByteArray(line("name", "Zo%C3%AB") + kFifthOfJanuary)
                                    << asha(u"Zoë"_s);
    QTest::newRow("Cyrillic") << capricorn
                              << QByteArray(line("name", "%D0%94%D0%BC%D0%B8%D1%82%D1%80%D0%B8%D0%B9") +
                                            kFifthOfJanuary)
                              << asha(u"Дмитрий"_s);
    QTest::newRow("outside the BMP") << capricorn << QByteArray(line("name", "%F0%9F%8C%9F%20Star") + kFifthOfJanuary)
                                     << asha(u"\U0001F31F Star"_s);
    // Escaped '=', '%', '+' and '&' come back as literal characters. "%2520" is decoded only once,
    // into the text "%20".
    QTest::newRow("separators and escapes typed")
        << capricorn << QByteArray(line("name", "a%3Db%25c%2Bd%26e%20%2520") + kFifthOfJanuary)
        << asha(u"a=b%c+d&e %20"_s);
    // Control characters, including CR, LF, tab and NUL, survive when escaped.
    QTest::newRow("line breaks, tab and NUL inside")
        << capricorn << QByteArray(line("name", "Asha%0D%0ARao%0A%09x%00y%0D") + kFifthOfJanuary)
        << asha(u"Asha\r\nRao\n\tx"_s + QChar(0) + u"y\r"_s);
    QTest::newRow("spaces at the ends") << capricorn << QByteArray(line("name", "%20%20Asha%20") + kFifthOfJanuary)
                                        << asha(u"  Asha "_s);
    // A name of spaces only is trimmed to nothing, and the reading is still
    // made with its date.
    QTest::newRow("empty name") << capricorn << QByteArray(line("name", "") + kFifthOfJanuary) << asha(QString());
    // The row repeats a three-byte escape kMaxSavedNameLength times, which gives exactly the cap
    // in characters. The limit therefore applies to the name's length, not to its encoded bytes.
    // One more character is rejected in damagedLinesLeaveTheSignAlone.
    QTest::newRow("longest name") << capricorn
                                  << QByteArray(line("name", QByteArray("%E0%A4%86").repeated(kMaxSavedNameLength)) +
                                                kFifthOfJanuary)
                                  << asha(QString(kMaxSavedNameLength, QChar(0x0906)));
    // Hex digits are accepted in lower case too.
    QTest::newRow("lower-case escapes") << capricorn << QByteArray(line("name", "Zo%c3%ab") + kFifthOfJanuary)
                                        << asha(u"Zoë"_s);
    // Key lines may appear in any order.
    QTest::newRow("date first") << capricorn << QByteArray(kFifthOfJanuary + kAshaRao) << asha(u"Asha Rao"_s);
    // Unknown keys are skipped, including one with an empty value, as long as they are well
    // formed.
    QTest::newRow("unknown key skipped") << capricorn
                                         << QByteArray(kAshaRao + line("time", "10%3A30") + kFifthOfJanuary +
                                                       line("x-2", ""))
                                         << asha(u"Asha Rao"_s);
    // The year rows mark the accepted bounds, 1900 and 2050; both 1899 and 2051 are rejected
    // elsewhere.
    QTest::newRow("29 February of a leap year")
        << u"Pisces"_s << QByteArray(kAshaRao + line("birth-date", "2000-02-29"))
        << SavedPerson{u"Asha Rao"_s, QDate(2000, 2, 29)};
    QTest::newRow("first year of the list") << capricorn << QByteArray(kAshaRao + line("birth-date", "1900-01-01"))
                                            << SavedPerson{u"Asha Rao"_s, QDate(1900, 1, 1)};
    QTest::newRow("last year of the list") << capricorn << QByteArray(kAshaRao + line("birth-date", "2050-12-31"))
                                           << SavedPerson{u"Asha Rao"_s, QDate(2050, 12, 31)};
    // 19 January still belongs to Capricorn. 20 January belongs to Aquarius and is rejected under
    // Capricorn.
    QTest::newRow("last day before a cut-off") << capricorn << QByteArray(kAshaRao + line("birth-date", "1990-01-19"))
                                               << SavedPerson{u"Asha Rao"_s, QDate(1990, 1, 19)};
    QTest::newRow("cut-off day") << u"Aquarius"_s << QByteArray(kAshaRao + line("birth-date", "1990-01-20"))
                                 << SavedPerson{u"Asha Rao"_s, QDate(1990, 1, 20)};
}

void TestReadingFile::restoresThePerson()
{
    QFETCH(QString, sign);
    QFETCH(QByteArray, lines);
    QFETCH(SavedPerson, person);

    // signAlone(sign).sunSign turns the row's sign key into a Sign value.
    const SavedReading expected{signAlone(sign).sunSign, person};
    const std::optional<SavedReading> read = parseReading(signLine(sign) + lines);
    QCOMPARE(read, std::optional(expected));

    // Saved again, it reopens unchanged, also by way of the record.
    const QByteArray saved = serializeReading(*read);
    QVERIFY(saved.startsWith(signLine(sign)));
    QCOMPARE(parseReading(saved), read);
    // The record starts with other values, so the assignment must overwrite each field.
    Reading record{u"Someone Else"_s, QDate(1980, 8, 1), Sign::Leo};
    record = readingOf(*read);
    QCOMPARE(record.personName, person.name);
    QCOMPARE(record.birthDate, person.birthDate);
    QCOMPARE(signKey(record.sunSign), sign);
    // Converting back from the record gives the same SavedReading and the same bytes.
    QCOMPARE(savedReadingOf(record), expected);
    QCOMPARE(serializeReading(savedReadingOf(record)), saved);
}

// Every row must parse to the sign alone. One flaw in any later line discards the whole person; a
// partly filled person is never kept.
void TestReadingFile::damagedLinesLeaveTheSignAlone_data()
{
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QByteArray>("file");

    const QString capricorn = u"Capricorn"_s;
    const QByteArray first = signLine(capricorn);
    const QByteArray whole = kAshaRao + kFifthOfJanuary;
    // named changes only the name and born changes only the date. The other line stays valid, so
    // each row tests a single fault.
    const auto named = [&](const QByteArray& encodedName) {
        return QByteArray(first + line("name", encodedName) + kFifthOfJanuary);
    };
    const auto born = [&](const QByteArray& date) {
        return QByteArray(first + kAshaRao + line("birth-date", date));
    };

    QTest::newRow("older file") << capricorn << first;
    QTest::newRow("name alone") << capricorn << QByteArray(first + kAshaRao);
    QTest::newRow("birth date alone") << capricorn << QByteArray(first + kFifthOfJanuary);
    // A duplicated key makes the file damaged, even when the key is unknown.
    QTest::newRow("name twice") << capricorn << QByteArray(first + kAshaRao + whole);
    QTest::newRow("birth date twice") << capricorn << QByteArray(first + whole + kFifthOfJanuary);
    QTest::newRow("unknown key twice") << capricorn << QByteArray(first + whole + line("x", "1") + line("x", "2"));
    // Key lines need an '=', a non-empty key, lower case and no blank.
    QTest::newRow("line without =") << capricorn << QByteArray(first + whole + "note\r\n");
    QTest::newRow("empty key") << capricorn << QByteArray(first + whole + line("", "1"));
    QTest::newRow("key in capitals") << capricorn << QByteArray(first + whole + line("Note", "1"));
    QTest::newRow("key with a blank") << capricorn << QByteArray(first + whole + line("my key", "1"));
    // Blank lines are rejected, as is any line end other than CR LF, on the first line and the
    // last alike.
    QTest::newRow("blank line") << capricorn << QByteArray(first + kAshaRao + "\r\n" + kFifthOfJanuary);
    QTest::newRow("blank line at the end") << capricorn << QByteArray(first + whole + "\r\n");
    QTest::newRow("last line without CR LF") << capricorn << QByteArray(first + kAshaRao + "birth-date=1990-01-05");
    QTest::newRow("line ended by LF alone") << capricorn << QByteArray(first + "name=Asha%20Rao\n" + kFifthOfJanuary);
    QTest::newRow("line ended by CR alone") << capricorn << QByteArray(first + "name=Asha%20Rao\r" + kFifthOfJanuary);
    QTest::newRow("first line ended by LF alone") << capricorn << QByteArray(signLine(capricorn, "\n") + whole);
    QTest::newRow("first line ended by CR alone") << capricorn << QByteArray(signLine(capricorn, "\r") + whole);
    QTest::newRow("NUL after the lines") << capricorn << QByteArray(first + whole + QByteArray(1, '\0'));
    // Values must be fully escaped. A raw blank, a '+' standing for a blank and raw UTF-8 bytes
    // are all rejected.
    QTest::newRow("blank not encoded") << capricorn << named("Asha Rao");
    QTest::newRow("plus for a blank") << capricorn << named("Asha+Rao");
    QTest::newRow("UTF-8 not encoded") << capricorn << named("Zo\xC3\xAB");
    // Each '%' needs exactly two hex digits after it.
    QTest::newRow("percent at the end") << capricorn << named("Asha%");
    QTest::newRow("percent with one digit") << capricorn << named("Asha%2");
    QTest::newRow("percent with a non-hex digit") << capricorn << named("Asha%2G");
    // The decoded bytes must be valid UTF-8. Overlong forms, truncated sequences, stray
    // continuation bytes and encoded surrogates are all refused.
    QTest::newRow("byte that is never UTF-8") << capricorn << named("%FF");
    QTest::newRow("overlong UTF-8") << capricorn << named("%C0%AF");
    QTest::newRow("UTF-8 cut short") << capricorn << named("Asha%E0%A4");
    QTest::newRow("stray continuation byte") << capricorn << named("%80Asha");
    QTest::newRow("UTF-8 of a surrogate") << capricorn << named("%ED%A0%80");
    QTest::newRow("name one longer than the cap")
        << capricorn << named(QByteArray("%E0%A4%86").repeated(kMaxSavedNameLength + 1));
    QTest::newRow("empty birth date") << capricorn << born("");
    QTest::newRow("date not padded") << capricorn << born("1990-1-5");
    QTest::newRow("day first") << capricorn << born("05-01-1990");
    QTest::newRow("date with a time") << capricorn << born("1990-01-05T00%3A00");
    QTest::newRow("date with a blank") << capricorn << born("%201990-01-05");
    QTest::newRow("date with slashes") << capricorn << born("1990%2F01%2F05");
    QTest::newRow("month 13") << capricorn << born("1990-13-05");
    QTest::newRow("day 0") << capricorn << born("1990-01-00");
    // The year 1900 is not a leap year, because it is divisible by 100 but not by 400.
    QTest::newRow("29 February of a common year")
        << u"Pisces"_s << QByteArray(signLine(u"Pisces"_s) + kAshaRao + line("birth-date", "1900-02-29"));
    QTest::newRow("before the year list") << capricorn << born("1899-12-31");
    QTest::newRow("after the year list") << capricorn << born("2051-01-01");
    // The birth date must fall within the saved sign.
    QTest::newRow("date of another sign") << capricorn << born("1990-08-05");
    QTest::newRow("cut-off day of the next sign") << capricorn << born("1990-01-20");
    // The padding line pushes the input past kReadingFileBytes. The person is then dropped even
    // though every known line is sound.
    QTest::newRow("longer than any saved file")
        << capricorn << QByteArray(first + whole + line("x", QByteArray(kReadingFileBytes, 'a')));
}

void TestReadingFile::damagedLinesLeaveTheSignAlone()
{
    QFETCH(QString, sign);
    QFETCH(QByteArray, file);

    QCOMPARE(parseReading(file), std::optional(signAlone(sign)));
}

void TestReadingFile::savesOnlyWhatOpeningRestores_data()
{
    QTest::addColumn<Reading>("record");
    QTest::addColumn<std::optional<SavedPerson>>("person");

    // Each row gives a record and the person that savedReadingOf must keep, or none.
    const std::optional<SavedPerson> none;
    QTest::newRow("a made reading") << Reading{u"Asha Rao"_s, QDate(1990, 8, 5), Sign::Leo}
                                    << std::optional(SavedPerson{u"Asha Rao"_s, QDate(1990, 8, 5)});
    // An empty name is kept when the date is valid; the Leo date lies in 2050, the last accepted
    // year.
    QTest::newRow("name of spaces only, trimmed away")
        << Reading{QString(), QDate(2050, 8, 1), Sign::Leo} << std::optional(SavedPerson{QString(), QDate(2050, 8, 1)});
    QTest::newRow("opened from an older file") << Reading{QString(), std::nullopt, Sign::Leo} << none;
    QTest::newRow("name over the cap") << Reading{QString(kMaxSavedNameLength + 1, u'a'), QDate(1990, 8, 5), Sign::Leo}
                                       << none;
    QTest::newRow("date of another sign") << Reading{u"Asha"_s, QDate(1990, 8, 5), Sign::Virgo} << none;
    // QDate(1990, 2, 30) is an invalid date.
    QTest::newRow("no such day") << Reading{u"Asha"_s, QDate(1990, 2, 30), Sign::Pisces} << none;
    QTest::newRow("year outside the list") << Reading{u"Asha"_s, QDate(2051, 8, 5), Sign::Leo} << none;
}

void TestReadingFile::savesOnlyWhatOpeningRestores()
{
    QFETCH(Reading, record);
    QFETCH(std::optional<SavedPerson>, person);

    // A person is saved only when parsing would accept it back. The second check proves that
    // nothing saved is lost on reopening.
    const SavedReading saved = savedReadingOf(record);
    QCOMPARE(saved, (SavedReading{record.sunSign, person}));
    QCOMPARE(parseReading(serializeReading(saved)), std::optional(saved));
}

void TestReadingFile::restoringReplacesEveryField()
{
    Reading record{u"Asha Rao"_s, QDate(1990, 8, 5), Sign::Leo};
    // A reading without a person must reset the name and date to a default Reading's values rather
    // than keep the old ones.
    record = readingOf(signAlone(Sign::Capricorn));

    const Reading fresh;
    QCOMPARE(record.personName, fresh.personName);
    QCOMPARE(record.birthDate, fresh.birthDate);
    QCOMPARE(signKey(record.sunSign), u"Capricorn"_s);
}

void TestReadingFile::readsNoFurtherThanTheLongestFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray whole = signLine(u"Capricorn"_s) + kAshaRao + kFifthOfJanuary;
    const SavedReading withPerson{Sign::Capricorn, SavedPerson{u"Asha Rao"_s, QDate(1990, 1, 5)}};

    // Padded by a line of a later version to the longest file, then one
    // byte past it.
    const QByteArray key = "x=";
    // The fill is kReadingFileBytes minus 51 minus 2 for "x=" minus 2 for CR LF, which makes the
    // file exactly kReadingFileBytes long. tooLong subtracts only 1 and so is one byte longer.
    const QByteArray longest =
        whole + key + QByteArray(kReadingFileBytes - whole.size() - key.size() - 2, 'a') + "\r\n";
    QCOMPARE(longest.size(), kReadingFileBytes);
    const QByteArray tooLong =
        whole + key + QByteArray(kReadingFileBytes - whole.size() - key.size() - 1, 'a') + "\r\n";

    const QString path = dir.filePath(u"reading.bsr"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(longest), longest.size());
    file.close();
    // A file exactly at the limit keeps its person.
    QCOMPARE(readReadingFile(path), std::optional(withPerson));

    // Opening with WriteOnly truncates the file, so the longer content fully replaces the earlier
    // one.
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(tooLong), tooLong.size());
    file.close();
    // One byte over the limit drops the person but keeps the sign.
    QCOMPARE(readReadingFile(path), std::optional(signAlone(Sign::Capricorn)));
}

namespace {

// What a saved reading is written onto.
enum class Target
{
    Fifo,
    LinkToFifo,
    NullDevice,
    FullDevice,
    // Opened with O_APPEND, so writes through this name land at the file's end.
    OwnDescriptor, // a file this process has open, named as /proc/self/fd/N
    // The file is given an owner and group other than the test's. This needs root.
    OtherUsersFile,
    LinkToFile,
    // A freshly mounted small file system that is filled up before the write.
    FullFileSystem,
};

// This uses lstat, so a symbolic link is described itself rather than its target. The struct
// starts zeroed, so a path that cannot be described yields all-zero fields.
struct stat statOf(const QString& path)
{
    struct stat st
    {
    };
    ::lstat(QFile::encodeName(path).constData(), &st);
    return st;
}

} // namespace

Q_DECLARE_METATYPE(Target)

void TestReadingFile::writesIntoWhatItMustNotReplace_data()
{
    QTest::addColumn<Target>("target");
    // reason is text the failure message must contain. Both full targets expect the system's
    // out-of-space message.
    QTest::addColumn<QString>("reason"); // part of the failure, or nothing for success

    const QString full = u"No space left on device"_s;
    QTest::newRow("FIFO") << Target::Fifo << QString();
    QTest::newRow("link to a FIFO") << Target::LinkToFifo << QString();
    QTest::newRow("device that takes every byte") << Target::NullDevice << QString();
    QTest::newRow("full device") << Target::FullDevice << full;
    QTest::newRow("own open descriptor") << Target::OwnDescriptor << QString();
    QTest::newRow("another user's file") << Target::OtherUsersFile << QString();
    QTest::newRow("link to a file") << Target::LinkToFile << QString();
    QTest::newRow("full file system") << Target::FullFileSystem << full;
}

void TestReadingFile::writesIntoWhatItMustNotReplace()
{
    QFETCH(Target, target);
    QFETCH(QString, reason);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The previous content lets each row tell whether a write replaced it, added to it or left it
    // alone.
    const QByteArray old = "an older reading\r\n";
    const QByteArray bytes = serializeReading({Sign::Leo, SavedPerson{u"Asha Rao"_s, QDate(1990, 8, 5)}});
    QString path = dir.filePath(u"reading.bsr"_s);
    const QString fifo = dir.filePath(u"pipe"_s);
    const QString linked = dir.filePath(u"linked.bsr"_s);
    const QString own = dir.filePath(u"own.bsr"_s);
    int reader = -1;
    int ownFd = -1;
    std::optional<testing::SmallFileSystem> small;
    switch (target) {
    case Target::Fifo:
    case Target::LinkToFifo:
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        // The link target is the relative name "pipe", which resolves inside the temporary
        // directory.
        if (target == Target::Fifo)
            path = fifo;
        else
            QVERIFY(QFile::link(u"pipe"_s, path));
        // Opened first and without waiting, so that a writer never blocks
        // and a replaced FIFO reads as empty rather than hanging the test.
        reader = testing::openFifoReader(fifo);
        QVERIFY(reader >= 0);
        break;
    case Target::NullDevice:
    case Target::FullDevice:
        // The row is skipped, not failed, where device nodes cannot be created.
        if (!testing::makeCharacterDevice(path,
                                          target == Target::NullDevice ? testing::kNullDevice : testing::kFullDevice))
            QSKIP("Device files cannot be made or opened here");
        break;
    case Target::OwnDescriptor:
        QVERIFY(testing::writeAll(own, old));
        ownFd = ::open(QFile::encodeName(own).constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
        QVERIFY(ownFd >= 0);
        // The write goes through the /proc/self/fd name, so it reaches the open descriptor's file.
        path = u"/proc/self/fd/%1"_s.arg(ownFd);
        break;
    case Target::OtherUsersFile:
        if (::geteuid() != 0)
            QSKIP("Only root may give a file to another user");
        QVERIFY(testing::writeAll(path, old));
        // Only root may chown a file to another owner, which is why the row checks the effective
        // uid first.
        QCOMPARE(::chown(QFile::encodeName(path).constData(), 4321, 8765), 0);
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0640), 0);
        break;
    case Target::LinkToFile:
        QVERIFY(testing::writeAll(linked, old));
        // The unusual mode 0604 shows whether the write kept the target's permissions.
        QCOMPARE(::chmod(QFile::encodeName(linked).constData(), 0604), 0);
        QVERIFY(QFile::link(u"linked.bsr"_s, path));
        break;
    case Target::FullFileSystem:
        small.emplace(dir.filePath(u"small"_s));
        // A missing mount skips the row, which happens without root.
        if (!small->mounted())
            QSKIP("Only root may mount a small file system");
        path = dir.filePath(u"small/reading.bsr"_s);
        QVERIFY(testing::writeAll(path, old));
        // Filling leaves no room, so the write must fail and the old content must stay.
        QVERIFY(small->fill());
        break;
    }
    // The listing is taken after setup, so a leftover temporary file or a replaced entry shows up
    // at the end.
    const QStringList entriesBefore = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
    // For the descriptor row, path is a /proc name, so the real file is described instead.
    const struct stat before = statOf(target == Target::OwnDescriptor ? own : path);

    // The writer returns an empty string when every byte was written, and otherwise the device's
    // error text. An empty result from writeFileAtomically therefore means success.
    const QString written = writeFileAtomically(path, [&bytes](QIODevice& device) {
        return device.write(bytes) == bytes.size() ? QString() : device.errorString();
    });

    if (reason.isEmpty()) {
        QCOMPARE(written, QString());
    } else {
        QVERIFY2(written.contains(reason), qPrintable(written));
        // A failure must also name the target path, in the platform's separators.
        QVERIFY2(written.contains(QDir::toNativeSeparators(path)), qPrintable(written));
    }
    switch (target) {
    case Target::Fifo:
    case Target::LinkToFifo:
        // The FIFO must still be a FIFO, and its reader must receive exactly the serialized bytes.
        QVERIFY(testing::isFifo(fifo));
        QCOMPARE(testing::drain(reader), bytes);
        ::close(reader);
        if (target == Target::LinkToFifo)
            QCOMPARE(QFileInfo(path).symLinkTarget(), fifo);
        break;
    case Target::NullDevice:
    case Target::FullDevice:
        // An unchanged st_rdev shows that the path is still the same device node and was not
        // swapped for a regular file.
        QCOMPARE(testing::characterDevice(path), before.st_rdev);
        break;
    case Target::OwnDescriptor:
        // Written at the descriptor's end, into the same file, and still
        // open for whoever writes next.
        QCOMPARE(testing::readAll(own), old + bytes);
        // The same inode shows that the file was written in place, not renamed over.
        QCOMPARE(statOf(own).st_ino, before.st_ino);
        // F_GETFD succeeds only on an open descriptor, so this shows the write did not close it.
        QVERIFY(::fcntl(ownFd, F_GETFD) != -1);
        ::close(ownFd);
        break;
    case Target::OtherUsersFile: {
        // The content is replaced, while the owner, group and mode set above remain.
        QCOMPARE(testing::readAll(path), bytes);
        const struct stat after = statOf(path);
        QCOMPARE(after.st_uid, uid_t(4321));
        QCOMPARE(after.st_gid, gid_t(8765));
        QCOMPARE(after.st_mode & 07777, mode_t(0640));
        break;
    }
    case Target::LinkToFile:
        // The link still points at its target, the bytes went through the link, and the target's
        // mode survived.
        QCOMPARE(QFileInfo(path).symLinkTarget(), linked);
        QCOMPARE(testing::readAll(linked), bytes);
        QCOMPARE(statOf(linked).st_mode & 07777, mode_t(0604));
        break;
    case Target::FullFileSystem:
        // On a full file system the old content stays. Only the filler and the reading remain in
        // the mount, with no temporary file left.
        QCOMPARE(testing::readAll(path), old);
        QCOMPARE(QDir(dir.filePath(u"small"_s)).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 (QStringList{u"filler"_s, u"reading.bsr"_s}));
        break;
    }
    // Nothing replaced by a file of another kind, no temporary file left.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System), entriesBefore);
}

// QTEST_GUILESS_MAIN is used because these tests need only a core application.
QTEST_GUILESS_MAIN(TestReadingFile)
#include "tst_readingfile.moc"
