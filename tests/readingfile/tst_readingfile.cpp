// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "readingfile.h"
#include "signtable.h"
#include "textcodec.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace beadstar;

namespace beadstar {

// Spelled out in full when a comparison fails.
char* toString(const SavedReading& reading)
{
    QString text = u"sign \"%1\""_s.arg(reading.sunSign);
    if (reading.person) {
        text += u", name \"%1\" (%2 code units), born %3 %4, %5"_s.arg(reading.person->name)
                    .arg(reading.person->name.size())
                    .arg(reading.person->monthName)
                    .arg(reading.person->day)
                    .arg(reading.person->year);
    } else {
        text += u", no person"_s;
    }
    return qstrdup(text.toUtf8().constData());
}

} // namespace beadstar

namespace {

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
    QByteArray line;
    for (auto it = sign.crbegin(); it != sign.crend(); ++it) {
        line += char(it->unicode() + kCodecShift);
    }
    return line + lineEnd;
}

QByteArray line(const QByteArray& key, const QByteArray& encodedValue)
{
    return key + '=' + encodedValue + "\r\n";
}

const QByteArray kAshaRao = line("name", "Asha%20Rao");
const QByteArray kFifthOfJanuary = line("birth-date", "1990-01-05");

SavedReading signAlone(const QString& sign)
{
    return {sign, std::nullopt};
}

QByteArray fixture(const QString& name)
{
    QFile file(QStringLiteral(BEADSTAR_FIXTURES_DIR "/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

Q_DECLARE_METATYPE(SavedReading)
Q_DECLARE_METATYPE(ReadingRecord)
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
};

void TestReadingFile::everySignRoundTrips_data()
{
    QTest::addColumn<QString>("sign");
    for (const SignProfile& profile : SignTable()) {
        QTest::newRow(qPrintable(profile.SignName)) << profile.SignName;
    }
}

void TestReadingFile::everySignRoundTrips()
{
    QFETCH(QString, sign);
    const QString encoded = EncodeText(sign);
    QCOMPARE(encoded.size(), sign.size());
    QVERIFY(encoded != sign);
    QCOMPARE(DecodeText(encoded), sign);

    const QByteArray saved = serializeReading(signAlone(sign));
    QCOMPARE(saved, signLine(sign));
    QCOMPARE(parseReading(saved), std::optional(signAlone(sign)));
}

void TestReadingFile::encodesByShiftAndReversal_data()
{
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("encoded");

    const auto shifted = [](char16_t c) -> int {
        return c + kCodecShift;
    };
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("reversed") << u"Ab1"_s << chars({shifted(u'1'), shifted(u'b'), shifted(u'A')});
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
    QCOMPARE(EncodeText(plain), encoded);
}

void TestReadingFile::savedLeoIsFiveBytes()
{
    const QByteArray expected = chars({'o' + kCodecShift, 'e' + kCodecShift, 'L' + kCodecShift, '\r', '\n'}).toLatin1();
    QCOMPARE(serializeReading(signAlone(u"Leo"_s)), expected);

    // The committed file pins the shift: existing saved readings and stored
    // reminder dates depend on it.
    QCOMPARE(fixture(u"leo.bsr"_s), expected);

    QCOMPARE(serializeReading(SavedReading()), QByteArray("\r\n"));
    // Decoding drops what would fall below 0 instead of wrapping.
    QCOMPARE(DecodeText(chars({kCodecShift - 1, 'a' + kCodecShift})), u"a"_s);
}

void TestReadingFile::goldenFiles_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<SavedReading>("reading");

    // Written by older copies, which know the sign alone; they also read only
    // the first line of the newer file.
    QTest::newRow("older file") << u"leo.bsr"_s << signAlone(u"Leo"_s);
    QTest::newRow("with the person") << u"capricorn-asha.bsr"_s
                                     << SavedReading{u"Capricorn"_s, SavedPerson{u"आशा राव"_s, 5, u"January"_s, 1990}};
}

void TestReadingFile::goldenFiles()
{
    QFETCH(QString, fileName);
    QFETCH(SavedReading, reading);

    const QByteArray bytes = fixture(fileName);
    QVERIFY(!bytes.isEmpty());
    QCOMPARE(serializeReading(reading), bytes);
    QCOMPARE(parseReading(bytes), std::optional(reading));
    QVERIFY(bytes.startsWith(signLine(reading.sunSign)));

    const std::optional<SavedReading> read = readReadingFile(QStringLiteral(BEADSTAR_FIXTURES_DIR "/") + fileName);
    QCOMPARE(read, std::optional(reading));
}

void TestReadingFile::restoresThePerson_data()
{
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QByteArray>("lines"); // after the sign line
    QTest::addColumn<SavedPerson>("person");

    const auto asha = [](const QString& name) {
        return SavedPerson{name, 5, u"January"_s, 1990};
    };
    const QString capricorn = u"Capricorn"_s;

    QTest::newRow("Asha Rao, Leo") << u"Leo"_s
                                   << QByteArray(line("name", "Asha%20Rao") + line("birth-date", "1990-08-05"))
                                   << SavedPerson{u"Asha Rao"_s, 5, u"August"_s, 1990};
    QTest::newRow("Latin-1 letter") << capricorn << QByteArray(line("name", "Zo%C3%AB") + kFifthOfJanuary)
                                    << asha(u"Zoë"_s);
    QTest::newRow("Cyrillic") << capricorn
                              << QByteArray(line("name", "%D0%94%D0%BC%D0%B8%D1%82%D1%80%D0%B8%D0%B9") +
                                            kFifthOfJanuary)
                              << asha(u"Дмитрий"_s);
    QTest::newRow("outside the BMP") << capricorn << QByteArray(line("name", "%F0%9F%8C%9F%20Star") + kFifthOfJanuary)
                                     << asha(u"\U0001F31F Star"_s);
    QTest::newRow("separators and escapes typed")
        << capricorn << QByteArray(line("name", "a%3Db%25c%2Bd%26e%20%2520") + kFifthOfJanuary)
        << asha(u"a=b%c+d&e %20"_s);
    QTest::newRow("line breaks, tab and NUL inside")
        << capricorn << QByteArray(line("name", "Asha%0D%0ARao%0A%09x%00y%0D") + kFifthOfJanuary)
        << asha(u"Asha\r\nRao\n\tx"_s + QChar(0) + u"y\r"_s);
    QTest::newRow("spaces at the ends") << capricorn << QByteArray(line("name", "%20%20Asha%20") + kFifthOfJanuary)
                                        << asha(u"  Asha "_s);
    // A name of spaces only is trimmed to nothing, and the reading is still
    // made with its date.
    QTest::newRow("empty name") << capricorn << QByteArray(line("name", "") + kFifthOfJanuary) << asha(QString());
    QTest::newRow("longest name") << capricorn
                                  << QByteArray(line("name", QByteArray("%E0%A4%86").repeated(kMaxSavedNameLength)) +
                                                kFifthOfJanuary)
                                  << asha(QString(kMaxSavedNameLength, QChar(0x0906)));
    QTest::newRow("lower-case escapes") << capricorn << QByteArray(line("name", "Zo%c3%ab") + kFifthOfJanuary)
                                        << asha(u"Zoë"_s);
    QTest::newRow("date first") << capricorn << QByteArray(kFifthOfJanuary + kAshaRao) << asha(u"Asha Rao"_s);
    QTest::newRow("unknown key skipped") << capricorn
                                         << QByteArray(kAshaRao + line("time", "10%3A30") + kFifthOfJanuary +
                                                       line("x-2", ""))
                                         << asha(u"Asha Rao"_s);
    QTest::newRow("29 February of a leap year")
        << u"Pisces"_s << QByteArray(kAshaRao + line("birth-date", "2000-02-29"))
        << SavedPerson{u"Asha Rao"_s, 29, u"February"_s, 2000};
    QTest::newRow("first year of the list") << capricorn << QByteArray(kAshaRao + line("birth-date", "1900-01-01"))
                                            << SavedPerson{u"Asha Rao"_s, 1, u"January"_s, 1900};
    QTest::newRow("last year of the list") << capricorn << QByteArray(kAshaRao + line("birth-date", "2050-12-31"))
                                           << SavedPerson{u"Asha Rao"_s, 31, u"December"_s, 2050};
    QTest::newRow("last day before a cut-off") << capricorn << QByteArray(kAshaRao + line("birth-date", "1990-01-19"))
                                               << SavedPerson{u"Asha Rao"_s, 19, u"January"_s, 1990};
    QTest::newRow("cut-off day") << u"Aquarius"_s << QByteArray(kAshaRao + line("birth-date", "1990-01-20"))
                                 << SavedPerson{u"Asha Rao"_s, 20, u"January"_s, 1990};
}

void TestReadingFile::restoresThePerson()
{
    QFETCH(QString, sign);
    QFETCH(QByteArray, lines);
    QFETCH(SavedPerson, person);

    const SavedReading expected{sign, person};
    const std::optional<SavedReading> read = parseReading(signLine(sign) + lines);
    QCOMPARE(read, std::optional(expected));

    // Saved again, it reopens unchanged, also by way of the record.
    const QByteArray saved = serializeReading(*read);
    QVERIFY(saved.startsWith(signLine(sign)));
    QCOMPARE(parseReading(saved), read);
    ReadingRecord record{u"Someone Else"_s, 1, u"August"_s, 1980, u"Leo"_s};
    restoreReading(record, *read);
    QCOMPARE(record.PersonName, person.name);
    QCOMPARE(int(record.BirthDay), person.day);
    QCOMPARE(record.BirthMonthName, person.monthName);
    QCOMPARE(int(record.BirthYear), person.year);
    QCOMPARE(record.SunSign, sign);
    QCOMPARE(savedReadingOf(record), expected);
    QCOMPARE(serializeReading(savedReadingOf(record)), saved);
}

void TestReadingFile::damagedLinesLeaveTheSignAlone_data()
{
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QByteArray>("file");

    const QString capricorn = u"Capricorn"_s;
    const QByteArray first = signLine(capricorn);
    const QByteArray whole = kAshaRao + kFifthOfJanuary;
    const auto named = [&](const QByteArray& encodedName) {
        return QByteArray(first + line("name", encodedName) + kFifthOfJanuary);
    };
    const auto born = [&](const QByteArray& date) {
        return QByteArray(first + kAshaRao + line("birth-date", date));
    };

    QTest::newRow("older file") << capricorn << first;
    QTest::newRow("name alone") << capricorn << QByteArray(first + kAshaRao);
    QTest::newRow("birth date alone") << capricorn << QByteArray(first + kFifthOfJanuary);
    QTest::newRow("name twice") << capricorn << QByteArray(first + kAshaRao + whole);
    QTest::newRow("birth date twice") << capricorn << QByteArray(first + whole + kFifthOfJanuary);
    QTest::newRow("unknown key twice") << capricorn << QByteArray(first + whole + line("x", "1") + line("x", "2"));
    QTest::newRow("line without =") << capricorn << QByteArray(first + whole + "note\r\n");
    QTest::newRow("empty key") << capricorn << QByteArray(first + whole + line("", "1"));
    QTest::newRow("key in capitals") << capricorn << QByteArray(first + whole + line("Note", "1"));
    QTest::newRow("key with a blank") << capricorn << QByteArray(first + whole + line("my key", "1"));
    QTest::newRow("blank line") << capricorn << QByteArray(first + kAshaRao + "\r\n" + kFifthOfJanuary);
    QTest::newRow("blank line at the end") << capricorn << QByteArray(first + whole + "\r\n");
    QTest::newRow("last line without CR LF") << capricorn << QByteArray(first + kAshaRao + "birth-date=1990-01-05");
    QTest::newRow("line ended by LF alone") << capricorn << QByteArray(first + "name=Asha%20Rao\n" + kFifthOfJanuary);
    QTest::newRow("line ended by CR alone") << capricorn << QByteArray(first + "name=Asha%20Rao\r" + kFifthOfJanuary);
    QTest::newRow("first line ended by LF alone") << capricorn << QByteArray(signLine(capricorn, "\n") + whole);
    QTest::newRow("first line ended by CR alone") << capricorn << QByteArray(signLine(capricorn, "\r") + whole);
    QTest::newRow("NUL after the lines") << capricorn << QByteArray(first + whole + QByteArray(1, '\0'));
    QTest::newRow("blank not encoded") << capricorn << named("Asha Rao");
    QTest::newRow("plus for a blank") << capricorn << named("Asha+Rao");
    QTest::newRow("UTF-8 not encoded") << capricorn << named("Zo\xC3\xAB");
    QTest::newRow("percent at the end") << capricorn << named("Asha%");
    QTest::newRow("percent with one digit") << capricorn << named("Asha%2");
    QTest::newRow("percent with a non-hex digit") << capricorn << named("Asha%2G");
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
    QTest::newRow("29 February of a common year")
        << u"Pisces"_s << QByteArray(signLine(u"Pisces"_s) + kAshaRao + line("birth-date", "1900-02-29"));
    QTest::newRow("before the year list") << capricorn << born("1899-12-31");
    QTest::newRow("after the year list") << capricorn << born("2051-01-01");
    QTest::newRow("date of another sign") << capricorn << born("1990-08-05");
    QTest::newRow("cut-off day of the next sign") << capricorn << born("1990-01-20");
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
    QTest::addColumn<ReadingRecord>("record");
    QTest::addColumn<std::optional<SavedPerson>>("person");

    const std::optional<SavedPerson> none;
    QTest::newRow("a made reading") << ReadingRecord{u"Asha Rao"_s, 5, u"August"_s, 1990, u"Leo"_s}
                                    << std::optional(SavedPerson{u"Asha Rao"_s, 5, u"August"_s, 1990});
    QTest::newRow("name of spaces only, trimmed away") << ReadingRecord{QString(), 1, u"August"_s, 2050, u"Leo"_s}
                                                       << std::optional(SavedPerson{QString(), 1, u"August"_s, 2050});
    QTest::newRow("opened from an older file") << ReadingRecord{QString(), 0, QString(), 0, u"Leo"_s} << none;
    QTest::newRow("name over the cap") << ReadingRecord{QString(kMaxSavedNameLength + 1, u'a'), 5, u"August"_s, 1990,
                                                        u"Leo"_s}
                                       << none;
    QTest::newRow("date of another sign") << ReadingRecord{u"Asha"_s, 5, u"August"_s, 1990, u"Virgo"_s} << none;
    QTest::newRow("no such day") << ReadingRecord{u"Asha"_s, 30, u"February"_s, 1990, u"Pisces"_s} << none;
    QTest::newRow("year outside the list") << ReadingRecord{u"Asha"_s, 5, u"August"_s, 2051, u"Leo"_s} << none;
    QTest::newRow("month name not English") << ReadingRecord{u"Asha"_s, 5, u"Août"_s, 1990, u"Leo"_s} << none;
}

void TestReadingFile::savesOnlyWhatOpeningRestores()
{
    QFETCH(ReadingRecord, record);
    QFETCH(std::optional<SavedPerson>, person);

    const SavedReading saved = savedReadingOf(record);
    QCOMPARE(saved, (SavedReading{record.SunSign, person}));
    QCOMPARE(parseReading(serializeReading(saved)), std::optional(saved));
}

void TestReadingFile::restoringReplacesEveryField()
{
    ReadingRecord record{u"Asha Rao"_s, 5, u"August"_s, 1990, u"Leo"_s};
    restoreReading(record, signAlone(u"Capricorn"_s));

    const ReadingRecord fresh;
    QCOMPARE(record.PersonName, fresh.PersonName);
    QCOMPARE(record.BirthDay, fresh.BirthDay);
    QCOMPARE(record.BirthMonthName, fresh.BirthMonthName);
    QCOMPARE(record.BirthYear, fresh.BirthYear);
    QCOMPARE(record.SunSign, u"Capricorn"_s);
}

void TestReadingFile::readsNoFurtherThanTheLongestFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray whole = signLine(u"Capricorn"_s) + kAshaRao + kFifthOfJanuary;
    const SavedReading withPerson{u"Capricorn"_s, SavedPerson{u"Asha Rao"_s, 5, u"January"_s, 1990}};

    // Padded by a line of a later version to the longest file, then one
    // byte past it.
    const QByteArray key = "x=";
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
    QCOMPARE(readReadingFile(path), std::optional(withPerson));

    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(tooLong), tooLong.size());
    file.close();
    QCOMPARE(readReadingFile(path), std::optional(signAlone(u"Capricorn"_s)));
}

QTEST_GUILESS_MAIN(TestReadingFile)
#include "tst_readingfile.moc"
