// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "common/filesizelimit.h"
#include "common/pdftools.h"
#include "common/signs.h"
#include "common/testfiles.h"
#include "core/beadtable.h"
#include "core/signtable.h"
#include "report/documenttarget.h"
#include "report/printablereport.h"
#include "report/printtarget.h"
#include "report/reportcomposer.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextImageFormat>

using namespace Qt::Literals::StringLiterals;
using namespace beadstar;
using namespace beadstar::testing;

namespace {

// Headings that each bead section prints on a line of its own; the PDF test requires every one of
// them at least twice, once for each of Leo's two beads.
const QStringList kSectionHeadings = {
    u"Interpretation"_s,  u"Ruling Planet"_s, u"Planet Interpretation"_s,
    u"Symbol Of"_s,       u"Number"_s,        u"Day To Wear"_s,
    u"Mantras"_s,         u"Body Parts"_s,    u"Ailments"_s,
    u"Rituals To Wear"_s,
};

// Leo is one of the signs with two beads.
Reading leoReading()
{
    // Name, birth date and sign; this date is what the expected title line "Date of Birth: August
    // 9, 1991" renders.
    return {u"Asha Verma"_s, QDate(1991, 8, 9), Sign::Leo};
}

// Leo's profile, looked up by the sign's name; its trait paragraphs are the expected texts in both
// the paper-document test and the PDF test.
const SignProfile& leoProfile()
{
    return signProfile(testing::signNamed(u"Leo"_s));
}

// Ways failedExportKeepsTheOldFileAndSaysWhy makes the PDF export fail; each data row sets up one
// of them.
enum class Failure
{
    TargetIsDirectory,
    MissingFolder,
    DiskFull,
};

// One run of a text block, reduced to what the tests compare: its text, its boldness, any explicit
// foreground colour and, for an inline image, the image's resource name and drawn size.
struct Fragment
{
    QString text;
    bool bold = false;
    QColor color; // invalid when the text keeps the document's own colour
    QString picture;
    // Drawn size of an inline image; for text runs it stays a default QSize and is never compared.
    QSize pictureSize;
};

// Walks the block's fragments in order and returns one Fragment per run of equal formatting. An
// empty block has no fragments, so it yields an empty list.
QList<Fragment> fragmentsOf(const QTextBlock& block)
{
    QList<Fragment> result;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const QTextCharFormat format = fragment.charFormat();
        Fragment item;
        item.text = fragment.text();
        // Weights above Bold also count as bold, so a heavier face still matches a bold screen
        // run.
        item.bold = format.fontWeight() >= QFont::Bold;
        // Only an explicitly set brush is recorded. Without one the colour stays invalid, which
        // checkReadsOnWhite rejects and the run-by-run comparison requires to match the screen.
        if (format.hasProperty(QTextFormat::ForegroundBrush)) {
            item.color = format.foreground().color();
        }
        if (format.isImageFormat()) {
            item.picture = format.toImageFormat().name();
            // Image widths and heights are reals; rounding makes them comparable with QImage pixel
            // sizes, so a width of 199.6 becomes 200.
            item.pictureSize = QSize(qRound(format.toImageFormat().width()), qRound(format.toImageFormat().height()));
        }
        result.append(item);
    }
    return result;
}

// Requires every run in the block to carry its own colour with a contrast of at least 4.5 against
// white. An empty line has no runs and passes.
void checkReadsOnWhite(const QTextBlock& block)
{
    for (const Fragment& fragment : fragmentsOf(block)) {
        QVERIFY2(fragment.color.isValid(), qPrintable(fragment.text));
        QVERIFY2(contrastRatio(fragment.color, Qt::white) >= 4.5, qPrintable(fragment.text));
    }
}

} // namespace

// Registers Failure so QTest can use it as a data column type in addColumn and QFETCH.
Q_DECLARE_METATYPE(Failure)

class TestPrintableReport : public QObject
{
    Q_OBJECT

private slots:
    void printColorIsDarkWithTheSameHue_data();
    void printColorIsDarkWithTheSameHue();
    void paperDocumentIsTheScreenReportInPrintColours();

    void pdfCarriesTheWholeReading();
    void readingWithoutBirthDateLeavesItsLinesOut();
    void failedExportKeepsTheOldFileAndSaysWhy_data();
    void failedExportKeepsTheOldFileAndSaysWhy();
};

// Each row gives a screen colour and whether printColor must return it unchanged. Only the list
// heading, the list item and black are kept; every other colour must come back darker.
void TestPrintableReport::printColorIsDarkWithTheSameHue_data()
{
    QTest::addColumn<QColor>("screen");
    QTest::addColumn<bool>("kept");

    // The report's own colours, by role.
    QTest::newRow("list heading") << QColor(0, 0, 255) << true;
    // Under the usual relative-luminance contrast, teal comes to about 4.8:1 on white, just above
    // the 4.5 line, so it is expected back unchanged.
    QTest::newRow("list item") << QColor(0, 128, 128) << true;
    QTest::newRow("input details") << QColor(192, 192, 192) << false;
    QTest::newRow("bead marker") << QColor(0, 255, 0) << false;
    QTest::newRow("bead title") << QColor(255, 255, 0) << false;
    QTest::newRow("section heading") << QColor(0, 255, 255) << false;
    QTest::newRow("section value") << QColor(255, 255, 255) << false;
    // Dark colours that already read on white but sit near the line.
    QTest::newRow("black") << QColor(0, 0, 0) << true;
    // A light colour with a hue: it must be darkened while its hue is kept.
    QTest::newRow("pale pink") << QColor(255, 200, 210) << false;
    // Mid grey is about 3.9:1 on white, below the line, so it must be darkened and stay grey.
    QTest::newRow("mid grey") << QColor(128, 128, 128) << false;
}

// Every printed colour must pass the contrast check. A kept colour must be identical, and any
// other must be darker and keep its hue, or stay grey if the screen colour was grey.
void TestPrintableReport::printColorIsDarkWithTheSameHue()
{
    QFETCH(QColor, screen);
    QFETCH(bool, kept);

    const QColor paper = printColor(screen);
    QVERIFY2(contrastRatio(paper, Qt::white) >= 4.5,
             qPrintable(u"%1 on white: %2"_s.arg(paper.name()).arg(contrastRatio(paper, Qt::white))));
    if (kept) {
        // name() compares only the #rrggbb form, so alpha plays no part.
        QCOMPARE(paper.name(), screen.name());
        return;
    }
    QVERIFY2(paper.lightnessF() < screen.lightnessF(), qPrintable(paper.name()));
    // Qt gives achromatic colours a hue of -1, so for greys the check is that saturation stays
    // zero rather than that the hue is kept.
    if (screen.hslSaturationF() == 0) {
        QCOMPARE(paper.hslSaturationF(), 0.0f);
    } else {
        // A tolerance of 2 degrees leaves room for rounding to whole RGB channels.
        QVERIFY2(qAbs(paper.hslHue() - screen.hslHue()) <= 2, qPrintable(paper.name()));
    }
}

// Composes the screen report through a DocumentTarget and the printable report into a second
// document. The paper version must be the title, the sign's picture and the profile, then the
// screen report block for block, with the colours mapped through printColor.
void TestPrintableReport::paperDocumentIsTheScreenReportInPrintColours()
{
    const Reading record = leoReading();
    QTextDocument screen;
    DocumentTarget screenTarget(screen);
    const QList<int> screenBeads = composeReport(record, screenTarget);
    QTextDocument paper;
    // Pre-filled text checks that composing replaces earlier content: the first block must then be
    // the title, not this line.
    paper.setPlainText(u"an earlier reading"_s);
    // Both composers must pick the same beads in the same order.
    QCOMPARE(composePrintableReport(record, paper), screenBeads);

    // The title: name, date of birth, sun sign, an empty line.
    const QStringList title = {u"Asha Verma"_s, u"Date of Birth: August 9, 1991"_s, u"Sun Sign: Leo"_s, QString()};
    // block walks the paper document from the start; each loop below leaves it on the first block
    // after its own section.
    QTextBlock block = paper.begin();
    for (const QString& line : title) {
        QCOMPARE(block.text(), line);
        checkReadsOnWhite(block);
        block = block.next();
    }

    // The sign's picture, drawn at the window's size from the sharper one.
    const QList<Fragment> picture = fragmentsOf(block);
    QCOMPARE(picture.size(), 1);
    // The picture must be the sign's own picture, named as signPictureName gives it.
    QCOMPARE(picture[0].picture, signPictureName(u"Leo"_s));
    const QImage onScreen(u":/signs/leo.jpg"_s);
    QVERIFY(!onScreen.isNull());
    QCOMPARE(picture[0].pictureSize, onScreen.size());
    // The stored resource is twice the drawn size in each dimension, so a 200x150 screen picture
    // is drawn at 200x150 from a 400x300 image.
    QCOMPARE(paper.resource(QTextDocument::ImageResource, QUrl(picture[0].picture)).value<QImage>().size(),
             2 * onScreen.size());
    block = block.next();

    // The profile as the result window's first tab shows it: each value
    // after its bold caption, then each trait paragraph under its caption.
    const QStringList profile = {
        QString(),
        u"Sign: Leo"_s,
        u"Element: Fire"_s,
        u"Ruling Planet: The Sun"_s,
        u"Lucky Number: 8, 9"_s,
        u"Lucky Color: Gold"_s,
        u"Lucky Day: Sunday"_s,
        u"Birth Stone: Ruby"_s,
        u"Quality: Fixed"_s,
        u"Compatibility: Aries, Sagittarius"_s,
        u"Famous Person: Barack Obama, Madonna, Napoleon Bonaparte, Mick Jagger, Whitney Houston, Andy Warhol"_s,
        QString(),
        u"Positive Traits"_s,
        leoProfile().positiveTraits,
        QString(),
        u"Negative Traits"_s,
        leoProfile().negativeTraits,
        QString(),
    };
    // Each profile line must match in text and colour. Lines with a caption also have their runs
    // checked, while empty lines and trait paragraphs are checked for text and colour only.
    for (const QString& line : profile) {
        QCOMPARE(block.text(), line);
        checkReadsOnWhite(block);
        const QList<Fragment> fragments = fragmentsOf(block);
        // colon > 0 skips lines without ": " (index -1). For "Element: Fire" colon is 7, so the
        // bold caption run must be the 9 characters "Element: ".
        if (const qsizetype colon = line.indexOf(u": "_s); colon > 0) {
            QCOMPARE(fragments.size(), 2);
            QCOMPARE(fragments[0].text, line.left(colon + 2));
            QVERIFY(fragments[0].bold);
            QVERIFY(!fragments[1].bold);
        } else if (line.endsWith(u" Traits"_s)) {
            QCOMPARE(fragments.size(), 1);
            QVERIFY(fragments[0].bold);
        }
        block = block.next();
    }

    // Then the report, run by run, bold and pictures as on screen.
    int pictures = 0;
    int boldRuns = 0;
    QTextBlock shown = screen.begin();
    // Walks the screen and paper reports in lockstep until either ends; each pair of blocks must
    // match run by run.
    for (; shown.isValid() && block.isValid(); shown = shown.next(), block = block.next()) {
        const QList<Fragment> expected = fragmentsOf(shown);
        const QList<Fragment> actual = fragmentsOf(block);
        QCOMPARE(actual.size(), expected.size());
        for (qsizetype i = 0; i < actual.size(); ++i) {
            QCOMPARE(actual[i].text, expected[i].text);
            QCOMPARE(actual[i].bold, expected[i].bold);
            QCOMPARE(actual[i].picture, expected[i].picture);
            // Image runs have no text colour, so they are counted and size-checked and then skip
            // the colour checks.
            if (!actual[i].picture.isEmpty()) {
                ++pictures;
                // Drawn at the screen's size from the sharper double-size picture.
                const QImage image =
                    paper.resource(QTextDocument::ImageResource, QUrl(actual[i].picture)).value<QImage>();
                QCOMPARE(image.size(), 2 * actual[i].pictureSize);
                QCOMPARE(actual[i].pictureSize, expected[i].pictureSize);
                continue;
            }
            boldRuns += actual[i].bold ? 1 : 0;
            // An inherited colour on screen must stay inherited on paper. An explicit one must be
            // exactly printColor of the screen colour.
            QCOMPARE(actual[i].color.isValid(), expected[i].color.isValid());
            if (actual[i].color.isValid()) {
                QCOMPARE(actual[i].color.name(), printColor(expected[i].color).name());
                QVERIFY2(contrastRatio(actual[i].color, Qt::white) >= 4.5, qPrintable(actual[i].text));
            }
        }
    }
    // When the loop stops, the paper report must be used up, so it has no blocks of its own after
    // the screen report's.
    QVERIFY2(!block.isValid(), "the paper report goes on after the screen report");
    // Only the screen report's closing empty lines stay off paper, where they
    // could only start a blank page.
    QVERIFY2(shown.isValid(), "the screen report ends in its text");
    // A non-empty last block shows that the trailing empty lines were dropped.
    QVERIFY2(!paper.lastBlock().text().isEmpty(), "the paper report ends in an empty line");
    // Whatever remains of the screen report may only be empty lines.
    for (; shown.isValid(); shown = shown.next())
        QVERIFY2(shown.text().isEmpty(), qPrintable(u"the paper report ends early, before: "_s + shown.text()));
    // Leo has two beads, and each bead section carries one picture.
    QCOMPARE(pictures, 2);
    QVERIFY(boldRuns > 0);
}

// Exports the printable report over an existing file and reads it back with the PDF tools. Page
// text must give exactly the document's words in order plus one page number per page, and the file
// must hold one image for the sign and one for each bead.
void TestPrintableReport::pdfCarriesTheWholeReading()
{
    QSKIP_WITHOUT_POPPLER();
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pdf = dir.filePath(u"Asha.pdf"_s);
    // A file already at the path checks that the export replaces it; the %PDF- check below fails
    // if the old bytes remain.
    QVERIFY(writeAll(pdf, "an older export"));

    QTextDocument document;
    const QList<int> beads = composePrintableReport(leoReading(), document);
    QCOMPARE(beads.size(), 2);
    // An empty string means success; failedExportKeepsTheOldFileAndSaysWhy relies on a non-empty
    // one for failure.
    QCOMPARE(exportReadingPdf(pdf, document), QString());
    QVERIFY(readAll(pdf).startsWith("%PDF-"));

    // The report is several pages long; every page carries text and ends with
    // its page number, which is not part of the reading.
    const int pages = pageCount(pdf);
    // At least 2 pages by the comment above; 20 bounds a runaway layout.
    QVERIFY2(pages >= 2 && pages <= 20, qPrintable(QString::number(pages)));
    QStringList words;
    for (int page = 1; page <= pages; ++page) {
        QStringList pageWords = wordsOf(pageText(pdf, page));
        QVERIFY2(pageWords.size() > 1, qPrintable(u"page %1 is empty"_s.arg(page)));
        // Each page's last word must be its own number. It is removed here so the remaining words
        // line up with the document text.
        QCOMPARE(pageWords.takeLast(), QString::number(page));
        words += pageWords;
    }

    const QStringList start =
        wordsOf(u"Asha Verma Date of Birth: August 9, 1991 Sun Sign: Leo Sign: Leo Element: Fire Ruling Planet:"_s);
    QCOMPARE(words.mid(0, start.size()), start);
    // Every word of the document in order, the picture placeholders aside.
    QString expected = document.toPlainText();
    // Inline images appear as object replacement characters in plain text and give no words in the
    // PDF, so they are removed before comparing.
    expected.remove(QChar::ObjectReplacementCharacter);
    QCOMPARE(words, wordsOf(expected));

    // Every value of the sign's profile, each with its caption in front, and
    // both trait paragraphs after theirs.
    const QString text = pageText(pdf);
    // Joining words with single spaces lets a caption and its value match even when the PDF breaks
    // them across lines or pages.
    const QString flowing = wordsOf(text).join(u' ');
    const SignProfile& leo = leoProfile();
    const QStringList captions = signProfileCaptions();
    const QString values[] = {leo.signName,      leo.element,       leo.planet,         leo.luckyNumber,
                              leo.luckyColor,    leo.luckyDay,      leo.birthStone,     leo.quality,
                              leo.compatibility, leo.famousPersons, leo.positiveTraits, leo.negativeTraits};
    for (qsizetype row = 0; row < captions.size(); ++row) {
        // The first ten captions end in ": "; the last two are the trait captions, with their
        // paragraph after a plain space, so row 10 reads "Positive Traits " followed by the
        // paragraph.
        const QString separator = row < 10 ? u": "_s : u" "_s;
        const QString shown = wordsOf(captions[row] + separator + values[row]).join(u' ');
        QVERIFY2(flowing.contains(shown), qPrintable(shown));
    }

    // Both bead sections with each of their headings, as lines of their own.
    const QStringList lines = text.split(QRegularExpression(u"[\\r\\n\\f]+"_s));
    for (int bead : beads) {
        // Each bead's name must appear in upper case as a line of its own.
        QVERIFY2(lines.contains(beadRow(bead).beadName.toUpper()), qPrintable(beadRow(bead).beadName));
    }
    for (const QString& heading : kSectionHeadings) {
        QVERIFY2(lines.count(heading) >= 2, qPrintable(heading));
    }
    // Exactly two, one per bead section; a third would mean the word leaked onto a line of its own
    // elsewhere.
    QCOMPARE(lines.count(u"Rudraksha"_s), 2);

    // pdfimages -list prints two header lines and then one line per image.
    const QStringList images = runTool(u"pdfimages"_s, {u"-list"_s, pdf}).split(u'\n', Qt::SkipEmptyParts);
    // The sign's picture and both bead pictures are in the file.
    QCOMPARE(images.size() - 2, 3); // two header lines
}

// A reading opened from an older file has no birth date: the title and the
// input details leave its line out, rather than show one of noughts, and
// nothing else changes.
void TestPrintableReport::readingWithoutBirthDateLeavesItsLinesOut()
{
    // The same reading with its birth date cleared, composed next to the dated one so the two
    // plain texts can be compared line by line.
    Reading undated = leoReading();
    undated.birthDate.reset();
    QTextDocument withDate;
    QTextDocument withoutDate;
    composePrintableReport(leoReading(), withDate);
    composePrintableReport(undated, withoutDate);

    QStringList expected = withDate.toPlainText().split(u'\n');
    // The date line appears exactly twice, once in the title and once in the input details, so
    // removeAll must return 2.
    QCOMPARE(expected.removeAll(u"Date of Birth: August 9, 1991"_s), 2);
    QCOMPARE(withoutDate.toPlainText().split(u'\n'), expected);
    QVERIFY(!withoutDate.toPlainText().contains(u"Date of Birth"_s));
}

// One row per way of making the export fail; the test body builds each case in its own switch
// branch.
void TestPrintableReport::failedExportKeepsTheOldFileAndSaysWhy_data()
{
    QTest::addColumn<Failure>("failure");
    QTest::newRow("target is a folder") << Failure::TargetIsDirectory;
    QTest::newRow("missing folder") << Failure::MissingFolder;
    QTest::newRow("disk full") << Failure::DiskFull;
}

// Each failure must leave whatever was at the target untouched, return a non-empty reason and
// leave no stray files in the folder.
void TestPrintableReport::failedExportKeepsTheOldFileAndSaysWhy()
{
    QFETCH(Failure, failure);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QTextDocument document;
    composePrintableReport(leoReading(), document);

    QString reason;
    switch (failure) {
    case Failure::TargetIsDirectory: {
        const QString path = dir.filePath(u"reading.pdf"_s);
        // A folder at the target path, with a file inside, lets the test show that the folder and
        // its content survive.
        QVERIFY(QDir(dir.path()).mkdir(u"reading.pdf"_s));
        QVERIFY(writeAll(path + u"/inside"_s, "kept"));
        reason = exportReadingPdf(path, document);
        QVERIFY(QFileInfo(path).isDir());
        QCOMPARE(readAll(path + u"/inside"_s), QByteArray("kept"));
        // The reason must name the path in the platform's native separators.
        QVERIFY2(reason.contains(QDir::toNativeSeparators(path)), qPrintable(reason));
        break;
    }
    case Failure::MissingFolder: {
        const QString path = dir.filePath(u"gone/reading.pdf"_s);
        reason = exportReadingPdf(path, document);
        // The export must not create the missing folder.
        QVERIFY(!QFileInfo::exists(dir.filePath(u"gone"_s)));
        QVERIFY2(reason.contains(QDir::toNativeSeparators(path)), qPrintable(reason));
        break;
    }
    case Failure::DiskFull: {
        const QString path = dir.filePath(u"reading.pdf"_s);
        const QByteArray old = "%PDF-1.4 an older export of this reading";
        QVERIFY(writeAll(path, old));
        {
            // The file-size limit lasts only for this block, so the readAll below runs without it.
            const FileSizeLimit limit(4096);
            // Windows has no per-process file-size limit.
            if (!limit.active())
                QSKIP("No file-size limit can be set on this system");
            reason = exportReadingPdf(path, document);
        }
        QCOMPARE(readAll(path), old);
        QVERIFY2(reason.contains(u"File too large"_s), qPrintable(reason));
        break;
    }
    }
    // Every failure case must report a reason.
    QVERIFY(!reason.isEmpty());
    // No temporary file is left behind.
    QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    left.removeAll(u"reading.pdf"_s);
    QCOMPARE(left, QStringList());
}

QTEST_MAIN(TestPrintableReport)

#include "tst_printablereport.moc"
