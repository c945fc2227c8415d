// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "common/fakedesktop.h"
#include "common/testfiles.h"
#include "common/windowtesting.h"
#include "core/beadtable.h"
#include "core/birthdetails.h"
#include "core/picturepaths.h"
#include "core/translation.h"
#include "language/translations.h"
#include "report/documenttarget.h"
#include "report/printablereport.h"
#include "report/readingpicture.h"
#include "ui/beadstarapp.h"
#include "ui/resultwindow.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

// Lets Reading be a QTest data column in this test.
Q_DECLARE_METATYPE(beadstar::Reading)

namespace beadstar {

namespace {

// Where needle lies in haystack pixel for pixel, or (-1, -1).
QPoint findPicture(const QImage& haystack, const QImage& needle)
{
    // RGB32 gives both images four bytes per pixel with the alpha channel ignored, so rows can be
    // compared as raw bytes.
    const QImage hay = haystack.convertToFormat(QImage::Format_RGB32);
    const QImage pin = needle.convertToFormat(QImage::Format_RGB32);
    // Returns a view of a run of pixels from one scanline, without copying; width -1 means from x
    // to the row's end.
    const auto row = [](const QImage& image, int y, int x = 0, int width = -1) {
        const auto* start = reinterpret_cast<const char*>(image.constScanLine(y)) + 4 * x;
        return QByteArray::fromRawData(start, 4 * (width < 0 ? image.width() - x : width));
    };
    const QByteArray top = row(pin, 0);
    // Only rows where the whole needle fits below are tried.
    for (int y = 0; y + pin.height() <= hay.height(); ++y) {
        const QByteArray line = row(hay, y);
        for (qsizetype at = line.indexOf(top); at >= 0; at = line.indexOf(top, at + 1)) {
            // indexOf matches bytes, so a hit may begin partway into a pixel; only offsets that
            // are multiples of four and leave room for the needle's width count, for example at 40
            // gives x 10.
            if (at % 4 != 0 || at / 4 + pin.width() > hay.width())
                continue;
            const int x = int(at / 4);
            bool whole = true;
            // The top row already matched, so only rows 1 onwards are compared, and the loop stops
            // at the first one that differs.
            for (int dy = 1; dy < pin.height() && whole; ++dy)
                whole = row(hay, y + dy, x, pin.width()) == row(pin, dy);
            if (whole)
                return {x, y};
        }
    }
    return {-1, -1};
}

// The beads' pictures as the picture shows them, on its background.
QImage onBackground(const QImage& picture)
{
    QImage shown(picture.size(), QImage::Format_RGB32);
    // Any transparent parts of a bead's picture are composed over the picture's background, so
    // they match the drawn pixels exactly.
    shown.fill(kReadingPictureBackground);
    // Pixel for pixel, whatever size the picture's name says it is for.
    QPainter(&shown).drawImage(QRect(QPoint(0, 0), picture.size()), picture);
    return shown;
}

} // namespace

// The reading as one picture to pass on: its size, what it says and shows,
// in English and Hindi, for one-bead and two-bead signs.
class TestReadingPicture : public QObject
{
    Q_OBJECT

private slots:
    // The application is prepared once, in English, before any row runs.
    void initTestCase() { BeadstarApp::prepareApplication(u"en"_s); }
    // Restores English after each test, so a Hindi row does not affect the ones that follow.
    void cleanup() { installTranslations(u"en"_s); }

    void shouldShowTheReading_data();
    void shouldShowTheReading();
    void shouldWriteThePictureAsPng();
    void shouldKeepTheNameToAFewLines_data();
    void shouldKeepTheNameToAFewLines();
};

void TestReadingPicture::shouldShowTheReading_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<Reading>("reading");

    const Reading ravi{u"Ravi Kumar"_s, QDate(1995, 6, 2), Sign::Gemini};
    const Reading asha{u"Asha Verma"_s, QDate(1991, 8, 9), Sign::Leo};
    QTest::newRow("one bead, English") << u"en"_s << ravi;
    QTest::newRow("two beads, English") << u"en"_s << asha;
    QTest::newRow("one bead, Hindi") << u"hi"_s << Reading{u"रवि कुमार"_s, QDate(1995, 6, 2), Sign::Gemini};
    QTest::newRow("two beads, Hindi") << u"hi"_s << asha;
    // Only the sign is set: no name and no birth date, as Open gives for an older file.
    Reading older;
    older.sunSign = Sign::Capricorn;
    QTest::newRow("an older file without the person") << u"en"_s << older;
    // 150 W's without a blank cannot be wrapped at word breaks, which tests the right-edge check.
    QTest::newRow("a long name without blanks")
        << u"en"_s << Reading{QString(150, u'W'), QDate(1995, 6, 2), Sign::Gemini};
}

void TestReadingPicture::shouldShowTheReading()
{
    QFETCH(QString, language);
    QFETCH(Reading, reading);
    installTranslations(language);

    QTextDocument document;
    composeReadingPicture(reading, document);
    const QImage picture = drawReadingPicture(document);
    QCOMPARE(picture.width(), kReadingPictureWidth);
    // The picture's height is the document's height rounded up to whole pixels.
    QCOMPARE(picture.height(), int(std::ceil(document.size().height())));
    QVERIFY(picture.height() > kReadingPictureWidth);
    // Nothing reaches past the right edge, however long a word.
    QVERIFY(document.documentLayout()->documentSize().width() <= kReadingPictureWidth);

    // The sign's picture and each bead's, whole and at their sharp size.
    const QList<int> beads = beadsFor(reading.sunSign);
    QVERIFY(findPicture(picture, QImage(signPicturePath(reading.sunSign, PictureSize::Sharp))).x() >= 0);
    for (int bead : beads)
        QVERIFY2(findPicture(picture, onBackground(QImage(beadPicturePath(bead, PictureSize::Sharp)))).x() >= 0,
                 qPrintable(QString::number(bead)));

    // What it says, in the words the result window uses for this reading.
    testing::FakeDesktop desktop;
    // The result window shows the same reading, so its labels and trait texts serve as the
    // expected words.
    ResultWindow window(desktop);
    window.showReading(reading);
    QStringList expected;
    // The name whole, or one too long for a few lines cut with an ellipsis.
    if (!reading.personName.isEmpty() && !document.toPlainText().contains(reading.personName))
        QVERIFY(document.toPlainText().contains(reading.personName.first(20)) && document.toPlainText().contains(u'…'));
    else if (!reading.personName.isEmpty())
        expected << reading.personName;
    for (const QString& label : testing::kProfileCaptions + testing::kProfileValues)
        expected << testing::child<QLabel>(window, label)->text();
    for (const QString& traits : {u"positiveTraitsView"_s, u"negativeTraitsView"_s})
        expected << testing::child<QPlainTextEdit>(window, traits)->toPlainText();
    for (int bead : beads)
        expected << shownContent(beadRow(bead).beadName);
    const QString text = document.toPlainText();
    for (const QString& words : std::as_const(expected))
        QVERIFY2(text.contains(words), qPrintable(words));
    if (reading.birthDate) {
        for (const QString& part :
             {shownContent(monthName(reading.birthDate->month())), QString::number(reading.birthDate->day()),
              QString::number(reading.birthDate->year())})
            QVERIFY2(text.contains(part), qPrintable(part));
    } else {
        // No birth date to show, rather than one of noughts.
        QVERIFY(!text.contains(u"Date of Birth"_s));
        // Checks that no zero day or year was printed in place of a missing date.
        QVERIFY(!text.contains(u" 0"_s));
    }
    if (language == u"hi") {
        // In Hindi, none of these English captions may remain.
        for (const QString& english : {u"Sun Sign"_s, u"Date of Birth"_s, u"Ruling Planet"_s, u"Recommended"_s})
            QVERIFY2(!text.contains(english), qPrintable(english));
    }

    // Readable on a phone: no text smaller than the smallest size.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QFont font = fragment.fragment().charFormat().font();
            // QFont::pixelSize is -1 when a size was set in points, so this also requires every
            // fragment to use a pixel size.
            QVERIFY2(font.pixelSize() >= kReadingPictureSmallestText, qPrintable(fragment.fragment().text()));
        }
    }
}

void TestReadingPicture::shouldWriteThePictureAsPng()
{
    const Reading asha{u"Asha Verma"_s, QDate(1991, 8, 9), Sign::Leo};
    QTextDocument document;
    composeReadingPicture(asha, document);
    const QImage drawn = drawReadingPicture(document);

    const QByteArray png = readingPng(asha);
    // The bytes start with the standard PNG signature.
    QVERIFY(png.startsWith("\x89PNG\r\n\x1a\n"));
    // Decoded again, the PNG matches the drawn picture pixel for pixel.
    QCOMPARE(QImage::fromData(png, "PNG").convertToFormat(QImage::Format_RGB32), drawn);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"Asha Verma - Leo.png"_s);
    // An older file sits at the target path, so the export must replace it completely.
    QVERIFY(testing::writeAll(path, "an older picture"));
    // An empty string means the export succeeded.
    QCOMPARE(exportReadingPng(path, asha), QString());
    QCOMPARE(testing::readAll(path), png);
    // Only the picture is left in the folder, with no temporary file beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(path).fileName()});

    const QString missing = dir.filePath(u"gone/Asha.png"_s);
    const QString reason = exportReadingPng(missing, asha);
    // On failure, the reason names the path and the system's error text.
    QVERIFY2(reason.contains(missing) && reason.contains(u"No such file or directory"_s), qPrintable(reason));
}

void TestReadingPicture::shouldKeepTheNameToAFewLines_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("whole");

    // A long name made of words fits within the allowed lines and is kept whole.
    QTest::newRow("a long full name") << u"Venkata Satya Lakshmi Narasimha Subrahmanya Ramachandra Murthy"_s << true;
    QTest::newRow("the longest the name box takes, wide letters") << QString(kMaxNameLength, u'W') << false;
    QTest::newRow("the longest a saved file holds") << QString(1000, u'W') << false;
    QTest::newRow("120,000 letters") << QString(120000, u'W') << false;
    // Each run of seven a's becomes "Sharma ", giving 285 words and five trailing a's: still 2000
    // characters, but broken by blanks.
    QTest::newRow("words") << QString(2000, u'a').replace(QRegularExpression(u"aaaaaaa"_s), u"Sharma "_s) << false;
}

// However long the name, the picture grows by a few of its lines at most and
// stays within its ceiling.
void TestReadingPicture::shouldKeepTheNameToAFewLines()
{
    QFETCH(QString, name);
    QFETCH(bool, whole);

    // Empty leading blocks are skipped, so the first text block read is the name band's first
    // line.
    const auto heightFor = [](const QString& personName, QString* shown = nullptr) {
        QTextDocument document;
        composeReadingPicture(Reading{personName, QDate(1995, 6, 2), Sign::Gemini}, document);
        // The band's first line is the name.
        QTextBlock block = document.begin();
        while (block.isValid() && block.text().isEmpty())
            block = block.next();
        if (shown != nullptr)
            *shown = block.text();
        return drawReadingPicture(document).height();
    };
    QString shownName;
    const int height = heightFor(name, &shownName);
    // The height with a one-letter name is the baseline that every longer name is measured
    // against.
    const int oneLineHeight = heightFor(u"W"_s);

    QVERIFY(height <= kReadingPictureMaxHeight);
    QFont nameFont(u"Verdana"_s);
    nameFont.setPixelSize(68);
    nameFont.setBold(true);
    // Line spacing of the name's font, bold Verdana at 68 pixels, measures how many extra name
    // lines the picture grew by.
    const int lineHeight = QFontMetrics(nameFont).lineSpacing();
    // The growth may be at most kReadingPictureNameLines minus one extra lines, plus half a line
    // of slack.
    QVERIFY2(height - oneLineHeight <= (kReadingPictureNameLines - 1) * lineHeight + lineHeight / 2,
             qPrintable(u"%1 against %2"_s.arg(height).arg(oneLineHeight)));
    // The name is shown whole exactly for the rows marked whole.
    QVERIFY2((shownName == name) == whole, qPrintable(shownName));
    if (!whole) {
        QVERIFY(shownName.endsWith(u'…'));
        // With the ellipsis removed, what is shown is a prefix of the name.
        QVERIFY(name.startsWith(shownName.chopped(1)));
    }
}

} // namespace beadstar

QTEST_MAIN(beadstar::TestReadingPicture)
#include "tst_readingpicture.moc"
