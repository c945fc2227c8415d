// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "report/printablereport.h"

#include "core/atomicfile.h"
#include "report/documenttarget.h"
#include "report/printtarget.h"
#include "report/reportcomposer.h"
#include "report/scriptfaces.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QIODevice>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <cerrno>

namespace beadstar {

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qreal kBodyPointSize = 10;
constexpr qreal kNamePointSize = 16;
const QColor kTitleColor(0, 0, 0);

QTextCharFormat plainFormat()
{
    QTextCharFormat format;
    format.setForeground(kTitleColor);
    return format;
}

QTextCharFormat boldFormat()
{
    QTextCharFormat format = plainFormat();
    format.setFontWeight(QFont::Bold);
    return format;
}

// Leaves the cursor at the start of an empty block after an empty line.
void writeTitle(const ReadingContent& content, QTextCursor& cursor)
{
    QTextCharFormat name = boldFormat();
    name.setFontPointSize(kNamePointSize);
    cursor.insertText(content.personName, name);

    const QTextCharFormat details = plainFormat();
    for (const QString& line : {content.birthDateLine, content.sunSignLine}) {
        // A reading without a birth date has no line for it.
        if (line.isEmpty())
            continue;
        cursor.insertBlock(QTextBlockFormat(), details);
        cursor.insertText(line);
    }
    cursor.insertBlock(QTextBlockFormat(), details);
    cursor.insertBlock(QTextBlockFormat(), details);
}

// What the result window's first tab shows: the picture, the ten values with
// their captions and the two trait paragraphs under theirs. Leaves the cursor
// at the start of an empty block after an empty line.
void writeSignProfile(const ReadingContent& content, QTextCursor& cursor)
{
    const QTextCharFormat plain = plainFormat();
    const QTextCharFormat bold = boldFormat();
    // Drawn at the window's size from the double-size picture, so that it
    // stays sharp on paper.
    insertSignPicture(cursor, content.sunSign, PictureResolution::Paper);
    cursor.insertBlock(QTextBlockFormat(), plain);
    for (const CaptionedText& value : content.profile) {
        cursor.insertBlock(QTextBlockFormat(), plain);
        cursor.insertText(value.caption + u": "_s, bold);
        cursor.insertText(value.text, plain);
    }
    for (const CaptionedText& traits : content.traits) {
        cursor.insertBlock(QTextBlockFormat(), plain);
        cursor.insertBlock(QTextBlockFormat(), bold);
        cursor.insertText(traits.caption, bold);
        cursor.insertBlock(QTextBlockFormat(), plain);
        cursor.insertText(traits.text, plain);
    }
    cursor.insertBlock(QTextBlockFormat(), plain);
    cursor.insertBlock(QTextBlockFormat(), plain);
}

// The report ends in empty lines; on paper they could only start a blank page.
void dropTrailingEmptyLines(QTextDocument& document)
{
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    while (cursor.block().text().isEmpty() && cursor.block().previous().isValid())
        cursor.deletePreviousChar();
}

QPageSize localPaperSize()
{
    return QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize(QPageSize::Letter)
                                                                      : QPageSize(QPageSize::A4);
}

} // namespace

void composePrintableReport(const ReadingContent& content, QTextDocument& document)
{
    // Also drops the pictures of an earlier reading from the resources.
    document.clear();
    QFont font(u"Verdana"_s);
    font.setPointSizeF(kBodyPointSize);
    document.setDefaultFont(font);
    document.setMetaInformation(QTextDocument::DocumentTitle, content.documentTitle);
    QTextCursor cursor(&document);
    writeTitle(content, cursor);
    writeSignProfile(content, cursor);
    PrintTarget target(document);
    composeReport(content, target);
    dropTrailingEmptyLines(document);
    nameScriptFaces(document);
}

QList<int> composePrintableReport(const Reading& record, QTextDocument& document)
{
    const ReadingContent content = readingContent(record);
    composePrintableReport(content, document);
    return content.beadNumbers();
}

QByteArray readingPdf(QTextDocument& doc)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    // The writer finishes the PDF when the document's printing ends its
    // painter, so it is done with the buffer when it goes out of scope.
    QPdfWriter writer(&buffer);
    writer.setCreator(u"Beadstar"_s);
    writer.setTitle(doc.metaInformation(QTextDocument::DocumentTitle));
    writer.setPageSize(localPaperSize());
    doc.print(&writer);
    return pdf;
}

QString exportReadingPdf(const QString& path, QTextDocument& doc, FifoReader fifoReader)
{
    // Laid out in memory first: the PDF writer stops quietly when the device
    // takes only part of a write, as on a full disk, and would leave a cut
    // PDF that looks written. One write of the whole shows any shortfall.
    // Printing reports nothing when it cannot start; an empty PDF is then
    // the only sign of it.
    return writeWholeReading(path, readingPdf(doc),
                             QCoreApplication::translate("PrintableReport", "the reading could not be laid out as PDF"),
                             fifoReader);
}

QString writeWholeReading(const QString& path, const QByteArray& bytes, const QString& whyEmpty, FifoReader fifoReader)
{
    return writeFileAtomically(
        path,
        [&bytes, &whyEmpty](QIODevice& device) {
            if (bytes.isEmpty())
                return whyEmpty;
            // Into the writer's buffer in memory; the writer checks every
            // byte on its way to the file.
            device.write(bytes);
            return QString();
        },
        fifoReader);
}

} // namespace beadstar
