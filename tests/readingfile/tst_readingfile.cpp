#include "readingfile.h"
#include "signtable.h"
#include "textcodec.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace beadstar;

namespace {

QString chars(std::initializer_list<int> codes)
{
    QString text;
    for (int code : codes) {
        text.append(QChar(code));
    }
    return text;
}

} // namespace

class TestReadingFile : public QObject
{
    Q_OBJECT

private slots:
    void everySignRoundTrips_data();
    void everySignRoundTrips();
    void encodesByShiftAndReversal_data();
    void encodesByShiftAndReversal();
    void savedLeoIsFiveBytes();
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

    const QByteArray saved = serializeReading(sign);
    QCOMPARE(saved.size(), sign.size() + 2);
    QVERIFY(saved.endsWith("\r\n"));
    QVERIFY(!saved.chopped(2).contains('\r') && !saved.chopped(2).contains('\n'));
    QCOMPARE(parseReading(saved), std::optional<QString>(sign));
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
    QCOMPARE(serializeReading(u"Leo"_s), expected);

    // The committed file pins the shift: existing saved readings and stored
    // reminder dates depend on it.
    QFile golden(QStringLiteral(BEADSTAR_FIXTURES_DIR "/leo.bsr"));
    QVERIFY(golden.open(QIODevice::ReadOnly));
    QCOMPARE(golden.readAll(), expected);

    QCOMPARE(serializeReading(QString()), QByteArray("\r\n"));
    // Decoding drops what would fall below 0 instead of wrapping.
    QCOMPARE(DecodeText(chars({kCodecShift - 1, 'a' + kCodecShift})), u"a"_s);
}

QTEST_GUILESS_MAIN(TestReadingFile)
#include "tst_readingfile.moc"
