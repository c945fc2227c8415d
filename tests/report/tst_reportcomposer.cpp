// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "core/beadtable.h"
#include "core/carelists.h"
#include "report/documenttarget.h"
#include "report/reportcomposer.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextImageFormat>

using namespace Qt::Literals::StringLiterals;
using namespace beadstar;

namespace {

// One run of text in one look, or a picture (text empty, picture = bead).
struct Run
{
    // Empty for a picture run; appendRun drops any text run whose text is empty, so an empty
    // string never shows up as a run.
    QString text;
    // Merging uses QColor equality and describe prints name(), so two text runs count as different
    // only if their colour or weight differs.
    QColor color;
    bool bold = false;
    // Bead number of the picture; zero marks a text run. linesOf puts -1 here for an image whose
    // name lacks the bead prefix.
    int picture = 0;
};

using Line = QList<Run>;

// Makes lines comparable whatever way the text was split into calls or fragments. Empty text runs
// vanish, and a text run joins the previous text run when colour and boldness match. For example,
// "Name: " then "Asha" in the same grey gives one run "Name: Asha". Pictures are never merged, so
// two pictures in a row stay two runs.
void appendRun(Line& line, const Run& run)
{
    // Empty text adds nothing, but a picture passes even though its text is empty.
    if (run.picture == 0 && run.text.isEmpty()) {
        return;
    }
    // Merge only text into text of the same look; a picture on either side keeps the runs apart.
    if (!line.isEmpty() && run.picture == 0 && line.last().picture == 0 && line.last().color == run.color &&
        line.last().bold == run.bold) {
        line.last().text += run.text;
        return;
    }
    line.append(run);
}

// Run has no equality operator, so lines are compared through this string, which also serves as
// the failure message. A bold blue run reads [bold #0000ff]"text" and a picture of bead 4 reads
// [picture 4].
QString describe(const Line& line)
{
    QString text;
    for (const Run& run : line) {
        if (run.picture != 0) {
            text += u"[picture %1]"_s.arg(run.picture);
        } else {
            text += u"[%1%2]\"%3\""_s.arg(run.bold ? u"bold "_s : QString(), run.color.name(), run.text);
        }
    }
    return text;
}

// Records what the composer asks of a rich-text box. A CR LF starts a new
// line; any other control character stays in the text and shows up as a
// difference.
class RecordingTarget : public RichTextTarget
{
public:
    // Starts with one empty line, the caret's line. Each CR LF adds another, so a report that ends
    // in a break ends on an empty line here too.
    QList<Line> lines{Line()};
    // Every setReadOnly call in order, so a test can check that the box was unlocked and then
    // locked once each.
    QList<bool> readOnlyChanges;
    int clears = 0;
    // Set when text or a picture arrives while the last setReadOnly call asked for read-only.
    bool insertedWhileReadOnly = false;
    // The current look, stamped onto each later insertText run. It persists across calls as in a
    // real box, and the final value is checked after composing.
    QColor color;
    bool bold = false;

    void setReadOnly(bool readOnly) override { readOnlyChanges.append(readOnly); }
    // Back to one empty line, so a second report replaces the first instead of being added to it.
    void clear() override
    {
        ++clears;
        lines = {Line()};
    }
    void setColor(const QColor& newColor) override { color = newColor; }
    void setBold(bool newBold) override { bold = newBold; }
    void insertText(const QString& text) override
    {
        noteInsertion();
        // Split on CR LF only: "a\r\nb" gives two lines, while a lone \n stays inside the text and
        // shows in describe's output.
        const QStringList parts = text.split(u"\r\n"_s);
        for (qsizetype i = 0; i < parts.size(); ++i) {
            // Each part after the first starts a new line; a trailing CR LF leaves an empty last
            // part, which means an empty current line.
            if (i > 0) {
                lines.append(Line());
            }
            appendRun(lines.last(), {parts[i], color, bold, 0});
        }
    }
    void insertPicture(int beadNumber) override
    {
        noteInsertion();
        // A picture carries no colour or weight of its own.
        appendRun(lines.last(), {QString(), QColor(), false, beadNumber});
    }

private:
    void noteInsertion()
    {
        // An insertion before any setReadOnly call counts as writable.
        if (!readOnlyChanges.isEmpty() && readOnlyChanges.last()) {
            insertedWhileReadOnly = true;
        }
    }
};

// The document's blocks as lines, and its fragments as runs.
QList<Line> linesOf(const QTextDocument& document)
{
    QList<Line> lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        Line line;
        // Each fragment is a run of characters that share one format, so it maps to one text run
        // or to a group of pictures.
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            // Each image takes one character, so the loop adds one picture run per character of
            // the fragment, even when adjacent images share a single fragment.
            if (format.isImageFormat()) {
                const QString name = format.toImageFormat().name();
                const QString prefix = u"beadstar://bead/"_s;
                const int bead = name.startsWith(prefix) ? name.mid(prefix.size()).toInt() : -1;
                for (qsizetype i = 0; i < fragment.length(); ++i) {
                    appendRun(line, {QString(), QColor(), false, bead});
                }
            } else {
                // Only the foreground colour and whether the weight is exactly bold are compared;
                // other font properties are ignored.
                appendRun(line, {fragment.text(), format.foreground().color(), format.fontWeight() == QFont::Bold, 0});
            }
        }
        lines.append(line);
    }
    return lines;
}

// The exact RGB colours the report must use for each kind of line; a composer colour off by one
// component fails the comparison.
const QColor kListHeading(0, 0, 255);
const QColor kListItem(0, 128, 128);
const QColor kInputDetails(192, 192, 192);
const QColor kBeadMarker(0, 255, 0);
const QColor kBeadTitle(255, 255, 0);
const QColor kSectionHeading(0, 255, 255);
const QColor kSectionValue(255, 255, 255);

// A one-run line of plain text, or an empty line if the text is empty.
Line plainLine(const QString& text, const QColor& color)
{
    Line line;
    appendRun(line, {text, color, false, 0});
    return line;
}

// Same as plainLine, but bold.
Line Bold(const QString& text, const QColor& color)
{
    Line line;
    appendRun(line, {text, color, true, 0});
    return line;
}

struct Expected
{
    QString dateLine; // empty: no line
    QString planet;   // null: the sign is none of the twelve
    // Bead numbers in report order; this is also the list composeReport must return.
    QList<int> beads;
    // The title shown above each bead's picture, in the same order as beads.
    QStringList titles;
};

// The report as the user must see it, line by line.
QList<Line> expectedReport(const Reading& record, const Expected& expected)
{
    QList<Line> lines;
    // Each care list gives entry 0 as a bold heading and entries 1 to 5 as items, then an empty
    // line, so every list must hold at least six entries.
    for (const CareList* list : {&benefitsList(), &dosList(), &dontsList()}) {
        lines.append(Bold((*list)[0], kListHeading));
        for (int i = 1; i <= 5; ++i) {
            lines.append(plainLine((*list)[i], kListItem));
        }
        lines.append(Line());
    }
    lines.append(Bold(u"Input Details"_s, kInputDetails));
    // With an empty name the line is just "Name: ".
    lines.append(plainLine(u"Name: "_s + record.personName, kInputDetails));
    // A reading without a birth date (from an older file) has no such line.
    if (!expected.dateLine.isEmpty())
        lines.append(plainLine(expected.dateLine, kInputDetails));
    if (expected.planet.isNull()) {
        // With no planet the two captions fall on one line and, sharing one look, merge into a
        // single bold run.
        lines.append(Bold(u"Corresponding Ruling Planet: Corresponding Rudraksha: "_s, kInputDetails));
    } else {
        // A bold caption and the plain planet on one line, then the bead caption on its own line.
        lines.append(
            {{u"Corresponding Ruling Planet: "_s, kInputDetails, true, 0}, {expected.planet, kInputDetails, false, 0}});
        lines.append(Bold(u"Corresponding Rudraksha: "_s, kInputDetails));
    }
    // The bead names listed one per line under the caption, before any bead's own section.
    for (int bead : expected.beads) {
        lines.append(plainLine(beadRow(bead).beadName, kInputDetails));
    }
    for (qsizetype i = 0; i < expected.beads.size(); ++i) {
        const BeadRow& bead = beadRow(expected.beads[i]);
        // Two empty lines separate each bead's section from whatever precedes it.
        lines.append(Line());
        lines.append(Line());
        lines.append(Bold(u"Rudraksha"_s, kBeadMarker));
        lines.append(Bold(expected.titles[i], kBeadTitle));
        lines.append(Line());
        // A line that holds only the bead's picture.
        lines.append({{QString(), QColor(), false, expected.beads[i]}});
        // Ten headed fields in this fixed order, each one a bold heading, then its plain value,
        // then an empty line.
        const QList<std::pair<QString, QString>> sections{
            {u"Interpretation"_s, bead.interpretation},
            {u"Ruling Planet"_s, bead.rulingPlanet},
            {u"Planet Interpretation"_s, bead.planetInterpretation},
            {u"Symbol Of"_s, bead.symbolOf},
            {u"Number"_s, bead.number},
            {u"Day To Wear"_s, bead.dayToWear},
            {u"Mantras"_s, bead.mantras},
            {u"Body Parts"_s, bead.bodyParts},
            {u"Ailments"_s, bead.ailments},
            {u"Rituals To Wear"_s, bead.ritualsToWear},
        };
        for (const auto& [heading, value] : sections) {
            lines.append(Bold(heading, kSectionHeading));
            lines.append(plainLine(value, kSectionValue));
            lines.append(Line());
        }
    }
    // The caret's line after the last break.
    lines.append(Line());
    return lines;
}

// Compares line by line first, so a mismatch reports the first differing line with both
// descriptions. The counts are checked afterwards, so extra or missing trailing lines still fail.
// On failure, QVERIFY2 and QCOMPARE return from this helper, not from the calling test.
void compareLines(const QList<Line>& actual, const QList<Line>& expected)
{
    for (qsizetype i = 0; i < qMin(actual.size(), expected.size()); ++i) {
        // Numbered from 1 for the failure message.
        const QString where = u"line %1"_s.arg(i + 1);
        QVERIFY2(describe(actual[i]) == describe(expected[i]),
                 qPrintable(where + u": "_s + describe(actual[i]) + u"\n   expected: "_s + describe(expected[i])));
    }
    QCOMPARE(actual.size(), expected.size());
}

} // namespace

// Lets QTest data columns hold these types by value.
Q_DECLARE_METATYPE(Reading)
Q_DECLARE_METATYPE(Expected)

class TestReportComposer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void composesTheReport_data();
    void composesTheReport();
    void secondReadingReplacesTheFirst();
    void picturesAreEmbeddedFromTheResources();
};

void TestReportComposer::initTestCase()
{
    // A run that hides an assertion behind an absent picture must not pass.
    QVERIFY2(!QImage(u":/beads/bead-01.png"_s).isNull(), "bead pictures are missing from the resources");
}

// Each row pairs a reading with the report lines it must yield; the sign fixes planet and beads,
// e.g. Gemini gives Mercury and bead 4.
void TestReportComposer::composesTheReport_data()
{
    QTest::addColumn<Reading>("record");
    QTest::addColumn<Expected>("expected");

    QTest::newRow("one bead") << Reading{u"Asha Rao"_s, QDate(1980, 3, 5), Sign::Gemini}
                              << Expected{
                                     u"Date of Birth: March 5, 1980"_s, u"Mercury"_s, {4}, {u"FOUR MUKHI RUDRAKSHA"_s}};
    QTest::newRow("two beads") << Reading{u"Ravi"_s, QDate(2001, 7, 23), Sign::Leo}
                               << Expected{u"Date of Birth: July 23, 2001"_s,
                                           u"The Sun"_s,
                                           {1, 12},
                                           {u"ONE MUKHI RUDRAKSHA"_s, u"TWELVE MUKHI RUDRAKSHA"_s}};
    // A null name still gets a Name line that ends after the colon.
    QTest::newRow("empty name") << Reading{QString(), QDate(1999, 10, 9), Sign::Libra}
                                << Expected{u"Date of Birth: October 9, 1999"_s,
                                            u"Venus"_s,
                                            {6, 13},
                                            {u"SIX MUKHI RUDRAKSHA"_s, u"THIRTEEN MUKHI RUDRAKSHA"_s}};
    // No birth date, so Expected.dateLine is empty and the report has no date line.
    QTest::newRow("no birth date") << Reading{QString(), std::nullopt, Sign::Leo}
                                   << Expected{QString(),
                                               u"The Sun"_s,
                                               {1, 12},
                                               {u"ONE MUKHI RUDRAKSHA"_s, u"TWELVE MUKHI RUDRAKSHA"_s}};
}

void TestReportComposer::composesTheReport()
{
    QFETCH(Reading, record);
    QFETCH(Expected, expected);
    // Built once and checked against both the recording target and the real document.
    const QList<Line> report = expectedReport(record, expected);

    RecordingTarget recorder;
    // composeReport returns the beads it reported, in report order.
    QCOMPARE(composeReport(record, recorder), expected.beads);
    compareLines(recorder.lines, report);
    // Exactly one unlock before writing and one lock after; the flag below confirms that nothing
    // was written after the lock.
    QCOMPARE(recorder.readOnlyChanges, (QList<bool>{false, true}));
    QVERIFY(!recorder.insertedWhileReadOnly);
    // Exactly one clear, even on a fresh recorder.
    QCOMPARE(recorder.clears, 1);
    // The last look set is the section-value style, the style of the last text written.
    QCOMPARE(recorder.color, kSectionValue);
    QVERIFY(!recorder.bold);

    // The same report in the document the result window shows, while the
    // user's clipboard survives it.
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Seeded before composing so it can be checked unchanged afterwards.
    clipboard->setText(u"what the user copied"_s);
    QTextDocument document;
    QList<bool> readOnly;
    // The callback collects the read-only switches that DocumentTarget passes on.
    DocumentTarget target(document, [&readOnly](bool on) { readOnly.append(on); });
    QCOMPARE(composeReport(record, target), expected.beads);
    compareLines(linesOf(document), report);
    QCOMPARE(readOnly, (QList<bool>{false, true}));
    QCOMPARE(clipboard->text(), u"what the user copied"_s);
}

void TestReportComposer::secondReadingReplacesTheFirst()
{
    const Reading first{u"Ravi"_s, QDate(2001, 7, 23), Sign::Leo};
    const Reading second{u"Mina"_s, QDate(1990, 4, 1), Sign::Aries};
    const QList<Line> expected =
        expectedReport(second, {u"Date of Birth: April 1, 1990"_s, u"Mars"_s, {3}, {u"THREE MUKHI RUDRAKSHA"_s}});

    RecordingTarget recorder;
    // The first result is ignored; only what the second call leaves behind matters.
    composeReport(first, recorder);
    QCOMPARE(composeReport(second, recorder), QList<int>{3});
    // A reused recorder must hold only the second report.
    compareLines(recorder.lines, expected);

    QTextDocument document;
    // Built without a read-only callback.
    DocumentTarget target(document);
    composeReport(first, target);
    composeReport(second, target);
    compareLines(linesOf(document), expected);
    // The first reading's pictures are gone with it.
    QVERIFY(document.resource(QTextDocument::ImageResource, QUrl(beadPictureName(1))).isNull());
    // Bead 3's picture stays registered as a document resource.
    QVERIFY(!document.resource(QTextDocument::ImageResource, QUrl(beadPictureName(3))).isNull());
}

void TestReportComposer::picturesAreEmbeddedFromTheResources()
{
    QTextDocument document;
    // A title block first, so the last block holds nothing but the two pictures.
    QTextCursor cursor(&document);
    cursor.insertText(u"title"_s);
    cursor.insertBlock();
    insertBeadPicture(cursor, 12);
    insertBeadPicture(cursor, 7);

    const QTextBlock block = document.lastBlock();
    QList<QString> names;
    // Every fragment of that block must be an image, and the names follow insertion order.
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        QVERIFY(it.fragment().charFormat().isImageFormat());
        names.append(it.fragment().charFormat().toImageFormat().name());
    }
    QCOMPARE(names, (QList<QString>{u"beadstar://bead/12"_s, u"beadstar://bead/7"_s}));
    // beadPictureName gives exactly the name the inserted images carry.
    QCOMPARE(beadPictureName(12), u"beadstar://bead/12"_s);

    for (int bead : {12, 7}) {
        const QImage shown =
            document.resource(QTextDocument::ImageResource, QUrl(beadPictureName(bead))).value<QImage>();
        // The resource file name pads the number to two digits, so bead 7 maps to bead-07.png; the
        // embedded image must equal that file and be 100 by 100.
        const QImage original(u":/beads/bead-%1.png"_s.arg(bead, 2, 10, QLatin1Char('0')));
        QCOMPARE(shown.size(), QSize(100, 100));
        QCOMPARE(shown, original);
    }
    // Different beads, different pictures.
    QVERIFY(document.resource(QTextDocument::ImageResource, QUrl(beadPictureName(12))) !=
            document.resource(QTextDocument::ImageResource, QUrl(beadPictureName(7))));
}

QTEST_MAIN(TestReportComposer)
#include "tst_reportcomposer.moc"
