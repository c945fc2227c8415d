// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "report/readingpicture.h"

#include "core/beadtable.h"
#include "core/birthdetails.h"
#include "core/picturepaths.h"
#include "core/signtable.h"
#include "core/translation.h"
#include "report/documenttarget.h"
#include "report/printablereport.h"
#include "report/scriptfaces.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QIODevice>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTextTable>
#include <QUrl>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace beadstar {

namespace {

constexpr int kMargin = 48;
constexpr int kBandPadding = 36;
constexpr int kBodyPixels = kReadingPictureSmallestText;
constexpr int kSignLinePixels = 44;
constexpr int kNamePixels = 68;
constexpr int kHeadingPixels = 44;
constexpr int kParagraphGap = 24;

const QColor kBand(35, 48, 94);
const QColor kOnBand(255, 255, 255);
const QColor kSignOnBand(255, 209, 102);
const QColor kHeading(35, 48, 94);
const QColor kCaption(110, 52, 20);
const QColor kText(25, 25, 25);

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

QTextBlockFormat paragraph(Qt::Alignment alignment = Qt::AlignLeft, int gapAbove = 0)
{
    QTextBlockFormat format;
    format.setAlignment(alignment);
    format.setTopMargin(gapAbove);
    return format;
}

// A picture of the program's resources at its own size, in a paragraph of
// its own; nothing when the picture is missing.
void insertPicture(QTextCursor& cursor, const QString& path, const QString& name)
{
    const QImage picture(path);
    if (picture.isNull())
        return;
    cursor.document()->addResource(QTextDocument::ImageResource, QUrl(name), picture);
    QTextImageFormat format;
    format.setName(name);
    format.setWidth(picture.width());
    format.setHeight(picture.height());
    cursor.insertImage(format);
}

QString captioned(const char* caption, const QString& value)
{
    return QCoreApplication::translate("Report", caption) + u": "_s + shownContent(value);
}

// The name, the birth date and the sign, light on a dark band.
void writeBand(const Reading& reading, QTextCursor& cursor)
{
    QTextTableFormat band;
    band.setBorder(0);
    band.setCellPadding(kBandPadding);
    band.setCellSpacing(0);
    band.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    band.setBackground(kBand);
    QTextTable* table = cursor.insertTable(1, 1, band);
    QTextCursor inside = table->cellAt(0, 0).firstCursorPosition();
    bool first = true;
    const auto line = [&](const QString& text, const QTextCharFormat& format) {
        if (!first)
            inside.insertBlock(paragraph(), format);
        inside.setBlockCharFormat(format);
        inside.insertText(text, format);
        first = false;
    };
    if (!reading.personName.isEmpty())
        line(reading.personName, textFormat(kNamePixels, kOnBand, true));
    // A reading opened from an older file has no birth date to show.
    if (reading.birthDate) {
        line(QCoreApplication::translate("Report", "Date of Birth: %1 %2, %3")
                 .arg(shownContent(monthName(reading.birthDate->month())), QString::number(reading.birthDate->day()),
                      QString::number(reading.birthDate->year())),
             textFormat(kBodyPixels, kOnBand));
    }
    line(QCoreApplication::translate("Report", "Sun Sign: ") + shownContent(signKey(reading.sunSign)),
         textFormat(kSignLinePixels, kSignOnBand, true));
    cursor.movePosition(QTextCursor::End);
}

// The profile as the window's first tab shows it: the ten values beside
// their captions, then the two trait paragraphs under theirs.
void writeProfile(Sign sign, QTextCursor& cursor)
{
    const SignProfile& profile = signProfile(sign);
    const QStringList captions = signProfileCaptions();
    const auto values = signProfileValues(profile);
    const auto traits = signProfileTraits(profile);

    const QTextCharFormat caption = textFormat(kBodyPixels, kCaption, true);
    const QTextCharFormat text = textFormat(kBodyPixels, kText);
    for (std::size_t row = 0; row < std::size(values); ++row) {
        cursor.insertBlock(paragraph(Qt::AlignLeft, row == 0 ? kParagraphGap : 0), text);
        cursor.insertText(captions[qsizetype(row)] + u": "_s, caption);
        cursor.insertText(shownContent(values[row]), text);
    }
    for (std::size_t row = 0; row < std::size(traits); ++row) {
        cursor.insertBlock(paragraph(Qt::AlignLeft, kParagraphGap), caption);
        cursor.insertText(captions[qsizetype(std::size(values) + row)], caption);
        cursor.insertBlock(paragraph(), text);
        cursor.insertText(shownContent(traits[row]), text);
    }
}

// The beads side by side, each with its picture above what to know of it.
void writeBeads(Sign sign, QTextCursor& cursor)
{
    cursor.insertBlock(paragraph(Qt::AlignLeft, 2 * kParagraphGap), textFormat(kHeadingPixels, kHeading, true));
    cursor.insertText(QCoreApplication::translate("ReadingPicture", "Recommended Rudraksha"),
                      textFormat(kHeadingPixels, kHeading, true));
    const QList<int> beads = beadsFor(sign);
    QTextTableFormat row;
    row.setBorder(0);
    row.setCellPadding(12);
    row.setCellSpacing(0);
    row.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    QList<QTextLength> columns;
    for (qsizetype i = 0; i < beads.size(); ++i)
        columns << QTextLength(QTextLength::PercentageLength, 100.0 / double(beads.size()));
    row.setColumnWidthConstraints(columns);
    cursor.movePosition(QTextCursor::End);
    QTextTable* table = cursor.insertTable(1, int(beads.size()), row);
    const QTextCharFormat name = textFormat(kBodyPixels, kHeading, true);
    const QTextCharFormat text = textFormat(kBodyPixels, kText);
    for (qsizetype column = 0; column < beads.size(); ++column) {
        const int bead = beads[column];
        const BeadRow& facts = beadRow(bead);
        QTextCursor cell = table->cellAt(0, int(column)).firstCursorPosition();
        cell.setBlockFormat(paragraph(Qt::AlignHCenter));
        insertPicture(cell, beadPicturePath(bead, PictureSize::Sharp), beadPictureName(bead));
        cell.insertBlock(paragraph(Qt::AlignHCenter, 12), name);
        cell.insertText(shownContent(facts.beadName), name);
        for (const QString& line : {captioned(QT_TRANSLATE_NOOP("Report", "Ruling Planet"), facts.rulingPlanet),
                                    captioned(QT_TRANSLATE_NOOP("Report", "Day To Wear"), facts.dayToWear),
                                    captioned(QT_TRANSLATE_NOOP("Report", "Mantras"), facts.mantras)}) {
            cell.insertBlock(paragraph(Qt::AlignHCenter), text);
            cell.insertText(line, text);
        }
    }
}

} // namespace

void composeReadingPicture(const Reading& reading, QTextDocument& document)
{
    document.clear();
    QFont font(u"Verdana"_s);
    font.setPixelSize(kBodyPixels);
    document.setDefaultFont(font);
    document.setDocumentMargin(kMargin);
    document.setTextWidth(kReadingPictureWidth);
    // A name without spaces still wraps inside the picture.
    QTextOption wrapping = document.defaultTextOption();
    wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document.setDefaultTextOption(wrapping);
    document.setMetaInformation(QTextDocument::DocumentTitle,
                                reading.personName.isEmpty() ? u"Beadstar"_s : u"Beadstar: "_s + reading.personName);

    QTextCursor cursor(&document);
    writeBand(reading, cursor);
    // The empty paragraph that follows the band holds the sign's picture.
    cursor.setBlockFormat(paragraph(Qt::AlignHCenter, kParagraphGap));
    insertPicture(cursor, signPicturePath(reading.sunSign, PictureSize::Sharp),
                  signPictureName(signKey(reading.sunSign)));
    writeProfile(reading.sunSign, cursor);
    writeBeads(reading.sunSign, cursor);
    nameScriptFaces(document);
}

QImage drawReadingPicture(QTextDocument& document)
{
    document.setTextWidth(kReadingPictureWidth);
    const int height = int(std::ceil(document.size().height()));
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
    if (picture.isNull() || !picture.save(&buffer, "PNG"))
        return {};
    return png;
}

QString exportReadingPng(const QString& path, const Reading& reading)
{
    // Encoded in memory first, so that a device that takes only part of it
    // shows as a short write, as for the PDF.
    return writeWholeReading(
        path, readingPng(reading),
        QCoreApplication::translate("ReadingPicture", "the reading could not be drawn as a picture"));
}

} // namespace beadstar
