// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "report/readingpicture.h"

#include "report/documenttarget.h"
#include "report/printablereport.h"
#include "report/scriptfaces.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QIODevice>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace beadstar {

namespace {

// The document margin on every side; together with kBandPadding it sets the name's wrap width in
// boundedName, 1080 - 2 * (48 + 36) = 912 pixels.
constexpr int kMargin = 48;
// The band cell's padding; boundedName subtracts it on both sides too, so a name is cut at the
// width the band really gives it.
constexpr int kBandPadding = 36;
// Body text, captions and bead facts all use this size, so none of them is smaller than
// kReadingPictureSmallestText.
constexpr int kBodyPixels = kReadingPictureSmallestText;
constexpr int kSignLinePixels = 44;
constexpr int kNamePixels = 68;
constexpr int kHeadingPixels = 44;
constexpr int kParagraphGap = 24;

// The band and the headings share one dark colour; text on the band is white, and the sign line on
// it is drawn in its own light colour.
const QColor kBand(35, 48, 94);
const QColor kOnBand(255, 255, 255);
const QColor kSignOnBand(255, 209, 102);
const QColor kHeading(35, 48, 94);
const QColor kCaption(110, 52, 20);
const QColor kText(25, 25, 25);

// Every run of text gets a whole font, with FontPropertiesAll, so the pixel size and weight set
// here replace any font properties the block format or the document default would lend it. Verdana
// is the designed face that installFontSubstitutes maps to faces this system has.
QTextCharFormat textFormat(int pixels, const QColor& color, bool bold = false)
{
    QTextCharFormat format;
    QFont font(u"Verdana"_s);
    font.setPixelSize(pixels);
    font.setBold(bold);
    format.setFont(font, QTextCharFormat::FontPropertiesAll);
    format.setForeground(color);
    return format;
}

// Every block is built here, so the only vertical gaps in the picture are the top margins passed
// in as gapAbove.
QTextBlockFormat paragraph(Qt::Alignment alignment = Qt::AlignLeft, int gapAbove = 0)
{
    QTextBlockFormat format;
    format.setAlignment(alignment);
    format.setTopMargin(gapAbove);
    return format;
}

// The name as the band shows it: wrapped as the band wraps it, in at most
// kReadingPictureNameLines lines, the last one cut with an ellipsis when the
// name goes on, so that no name makes the picture much taller.
QString boundedName(const QString& name, const QFont& font)
{
    // The same width the band's text has: the picture's width less the margin and the cell padding
    // on each side.
    const qreal width = kReadingPictureWidth - 2 * (kMargin + kBandPadding);
    QTextLayout layout(name, font);
    QTextOption wrapping;
    wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(wrapping);
    // Lines are laid out one by one at the band's width, with the same wrapping rule the document
    // uses, so the count matches what the band will show.
    layout.beginLayout();
    qsizetype lastLineStart = 0;
    int lines = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // lastLineStart keeps where the last allowed line begins; the loop stops once one line
        // past the limit exists, so even a very long name lays out no more than five lines here.
        if (++lines == kReadingPictureNameLines)
            lastLineStart = line.textStart();
        if (lines > kReadingPictureNameLines)
            break;
    }
    layout.endLayout();
    // A name of four lines or fewer is shown exactly as given.
    if (lines <= kReadingPictureNameLines)
        return name;
    // The first lines stay as wrapped, and everything from the last allowed line on is squeezed
    // into one line ending in an ellipsis. A name that would need six lines stops the layout at
    // the fifth; its text from the fourth line's start is elided to 912 pixels.
    return name.first(lastLineStart) +
           QFontMetricsF(font).elidedText(name.sliced(lastLineStart), Qt::ElideRight, width);
}

QString captioned(const CaptionedText& fact)
{
    return fact.caption + u": "_s + fact.text;
}

// The name, the birth date and the sign, light on a dark band.
void writeBand(const ReadingContent& content, QTextCursor& cursor)
{
    // A one-cell table across the full width carries the background, so the dark colour also fills
    // the padding around the text.
    QTextTableFormat band;
    band.setBorder(0);
    band.setCellPadding(kBandPadding);
    band.setCellSpacing(0);
    band.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    band.setBackground(kBand);
    QTextTable* table = cursor.insertTable(1, 1, band);
    QTextCursor inside = table->cellAt(0, 0).firstCursorPosition();
    // The first shown line goes into the cell's existing empty block and each later one opens a
    // new block, so the band never starts with an empty paragraph.
    bool first = true;
    const auto line = [&](const QString& text, const QTextCharFormat& format) {
        // A reading opened from an older file has no name or birth date to show.
        if (text.isEmpty())
            return;
        if (!first)
            inside.insertBlock(paragraph(), format);
        // The block's own character format is set to the line's format as well as the inserted
        // text's.
        inside.setBlockCharFormat(format);
        inside.insertText(text, format);
        first = false;
    };
    const QTextCharFormat nameFormat = textFormat(kNamePixels, kOnBand, true);
    // boundedName is called only for a non-empty name, so an empty name reaches line() as empty
    // and is skipped.
    line(content.personName.isEmpty() ? QString() : boundedName(content.personName, nameFormat.font()), nameFormat);
    line(content.birthDateLine, textFormat(kBodyPixels, kOnBand));
    line(content.sunSignLine, textFormat(kSignLinePixels, kSignOnBand, true));
    // The outer cursor leaves the table, so what is written next lands below the band.
    cursor.movePosition(QTextCursor::End);
}

// The profile as the window's first tab shows it: the ten values beside
// their captions, then the two trait paragraphs under theirs.
void writeProfile(const ReadingContent& content, QTextCursor& cursor)
{
    const QTextCharFormat caption = textFormat(kBodyPixels, kCaption, true);
    const QTextCharFormat text = textFormat(kBodyPixels, kText);
    for (qsizetype row = 0; row < content.profile.size(); ++row) {
        // Only the first row gets a gap above it, which separates the profile from the sign's
        // picture; the rows after it sit close together.
        cursor.insertBlock(paragraph(Qt::AlignLeft, row == 0 ? kParagraphGap : 0), text);
        cursor.insertText(content.profile[row].caption + u": "_s, caption);
        cursor.insertText(content.profile[row].text, text);
    }
    for (const CaptionedText& traits : content.traits) {
        // Each trait paragraph is a bold caption block with a gap above, then a plain block
        // holding the text.
        cursor.insertBlock(paragraph(Qt::AlignLeft, kParagraphGap), caption);
        cursor.insertText(traits.caption, caption);
        cursor.insertBlock(paragraph(), text);
        cursor.insertText(traits.text, text);
    }
}

// The beads side by side, each with its picture above what to know of it.
void writeBeads(const ReadingContent& content, QTextCursor& cursor)
{
    // The heading stands twice the paragraph gap below the profile, marking the start of the bead
    // part.
    cursor.insertBlock(paragraph(Qt::AlignLeft, 2 * kParagraphGap), textFormat(kHeadingPixels, kHeading, true));
    cursor.insertText(QCoreApplication::translate("ReadingPicture", "Recommended Rudraksha"),
                      textFormat(kHeadingPixels, kHeading, true));
    const QList<BeadContent>& beads = content.beads;
    QTextTableFormat row;
    row.setBorder(0);
    row.setCellPadding(12);
    row.setCellSpacing(0);
    row.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    QList<QTextLength> columns;
    // Each bead gets an equal share of the width: two beads take 50% each, one bead takes the
    // whole 100%.
    for (qsizetype i = 0; i < beads.size(); ++i)
        columns << QTextLength(QTextLength::PercentageLength, 100.0 / double(beads.size()));
    row.setColumnWidthConstraints(columns);
    // The table goes in at the document's end, after the heading's paragraph.
    cursor.movePosition(QTextCursor::End);
    QTextTable* table = cursor.insertTable(1, int(beads.size()), row);
    const QTextCharFormat name = textFormat(kBodyPixels, kHeading, true);
    const QTextCharFormat text = textFormat(kBodyPixels, kText);
    for (qsizetype column = 0; column < beads.size(); ++column) {
        const BeadContent& bead = beads[column];
        QTextCursor cell = table->cellAt(0, int(column)).firstCursorPosition();
        // The cell's first block is centred and receives the bead's picture; the name and facts
        // follow in centred blocks below it.
        cell.setBlockFormat(paragraph(Qt::AlignHCenter));
        insertBeadPicture(cell, bead.number, PictureResolution::Sharp);
        cell.insertBlock(paragraph(Qt::AlignHCenter, 12), name);
        cell.insertText(bead.name, name);
        // Of each bead's facts only these three are shown, in this order, each as caption, colon
        // and text.
        for (const BeadFact fact : {BeadFact::RulingPlanet, BeadFact::DayToWear, BeadFact::Mantras}) {
            cell.insertBlock(paragraph(Qt::AlignHCenter), text);
            cell.insertText(captioned(bead.fact(fact)), text);
        }
    }
}

} // namespace

void composeReadingPicture(const ReadingContent& content, QTextDocument& document)
{
    // Everything in the document is cleared first, so composing again never adds to an earlier
    // reading.
    document.clear();
    QFont font(u"Verdana"_s);
    font.setPixelSize(kBodyPixels);
    document.setDefaultFont(font);
    document.setDocumentMargin(kMargin);
    // The layout width is the picture's width, so text wraps here exactly where it will in the
    // drawn image.
    document.setTextWidth(kReadingPictureWidth);
    // A name without spaces still wraps inside the picture.
    QTextOption wrapping = document.defaultTextOption();
    wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document.setDefaultTextOption(wrapping);
    // The title is kept as the document's metadata.
    document.setMetaInformation(QTextDocument::DocumentTitle, content.documentTitle);

    QTextCursor cursor(&document);
    writeBand(content, cursor);
    // The empty paragraph that follows the band holds the sign's picture.
    cursor.setBlockFormat(paragraph(Qt::AlignHCenter, kParagraphGap));
    insertSignPicture(cursor, content.sunSign, PictureResolution::Sharp);
    writeProfile(content, cursor);
    writeBeads(content, cursor);
    // Runs after all the text is in, so every stretch of an Indian script in the band, profile and
    // beads is given its face.
    nameScriptFaces(document);
}

void composeReadingPicture(const Reading& reading, QTextDocument& document)
{
    composeReadingPicture(readingContent(reading), document);
}

// The text width is set again so the height measured below is the height at the picture's width,
// whatever width the document was laid out at before.
QImage drawReadingPicture(QTextDocument& document)
{
    document.setTextWidth(kReadingPictureWidth);
    // The height is rounded up and capped: a layout of 2345.2 pixels gives 2346 rows, and anything
    // taller than 8000 is cut at 8000.
    const int height = std::min(int(std::ceil(document.size().height())), kReadingPictureMaxHeight);
    // A new QImage holds undefined pixels, so it is filled with the background before the text is
    // drawn over it.
    QImage picture(kReadingPictureWidth, height, QImage::Format_RGB32);
    picture.fill(kReadingPictureBackground);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing);
    document.drawContents(&painter);
    return picture;
}

QByteArray readingPng(const Reading& reading)
{
    QTextDocument document;
    composeReadingPicture(reading, document);
    const QImage picture = drawReadingPicture(document);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // A null image or a failed encoding gives empty bytes, the result the header gives for a
    // picture that could not be made.
    if (picture.isNull() || !picture.save(&buffer, "PNG"))
        return {};
    return png;
}

QString exportReadingPng(const QString& path, const Reading& reading, FifoReader fifoReader)
{
    // Encoded in memory first, so that a device that takes only part of it
    // shows as a short write, as for the PDF.
    return writeWholeReading(
        path, readingPng(reading),
        QCoreApplication::translate("ReadingPicture", "the reading could not be drawn as a picture"), fifoReader);
}

} // namespace beadstar
