// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "report/reportcomposer.h"

#include <QCoreApplication>

namespace beadstar {

using namespace Qt::Literals::StringLiterals;

namespace {

// Every line the report writes ends in CR LF.
const QString kLineBreak = u"\r\n"_s;

// The look of each kind of text in the report.
const QColor kListHeading(0, 0, 255);
const QColor kListItem(0, 128, 128);
const QColor kInputDetails(192, 192, 192);
const QColor kBeadMarker(0, 255, 0);
const QColor kBeadTitle(255, 255, 0);
const QColor kSectionHeading(0, 255, 255);
const QColor kSectionValue(255, 255, 255);

// The report's own words; the content comes translated from the tables.
QString reportText(const char* english)
{
    // The "Report" context here matches the QT_TRANSLATE_NOOP markers at the call sites, so the
    // texts they mark are found when translated.
    return QCoreApplication::translate("Report", english);
}

// Only a..z: the bead titles must not change with the user's locale.
QString asciiUpper(const QString& text)
{
    QString result = text;
    for (QChar& ch : result) {
        // Only the 26 ASCII lower-case letters are shifted, each by the fixed distance from a to
        // A, so "abc" becomes "ABC" and any other character, accented or of another script, stays
        // as it is.
        if (ch >= u'a' && ch <= u'z') {
            ch = QChar(ch.unicode() - u'a' + u'A');
        }
    }
    return result;
}

void writeText(RichTextTarget& target, const QColor& color, const QString& text)
{
    target.setColor(color);
    target.insertText(text);
}

void writeBold(RichTextTarget& target, const QColor& color, const QString& text)
{
    target.setBold(true);
    writeText(target, color, text);
    target.setBold(false);
}

void writeCareList(RichTextTarget& target, const QStringList& list)
{
    // A care list's first entry is its bold heading and the rest are its items; a blank line
    // closes the list.
    writeBold(target, kListHeading, list.first() + kLineBreak);
    for (const QString& line : list.sliced(1)) {
        writeText(target, kListItem, line + kLineBreak);
    }
    target.insertText(kLineBreak);
}

void writeBeadSection(RichTextTarget& target, const BeadContent& bead)
{
    // Two breaks separate each bead section from whatever came before it.
    target.insertText(kLineBreak + kLineBreak);
    writeBold(target, kBeadMarker, reportText(QT_TRANSLATE_NOOP("Report", "Rudraksha")) + kLineBreak);
    // The bead's name, in upper case, is followed by a blank line, and then the picture.
    writeBold(target, kBeadTitle, asciiUpper(bead.name) + kLineBreak + kLineBreak);
    target.insertPicture(bead.number);
    // This break ends the picture's line.
    target.insertText(kLineBreak);
    for (const CaptionedText& fact : bead.facts) {
        writeBold(target, kSectionHeading, fact.caption + kLineBreak);
        writeText(target, kSectionValue, fact.text + kLineBreak + kLineBreak);
    }
}

} // namespace

void composeReport(const ReadingContent& content, RichTextTarget& target)
{
    // The target is made writable before it is cleared and filled, and is set read-only again once
    // the whole report is in.
    target.setReadOnly(false);
    target.clear();

    for (const QStringList& list : content.careLists)
        writeCareList(target, list);

    writeBold(target, kInputDetails, reportText(QT_TRANSLATE_NOOP("Report", "Input Details")) + kLineBreak);
    writeText(target, kInputDetails,
              reportText(QT_TRANSLATE_NOOP("Report", "Name: ")) + content.personName + kLineBreak);
    // The birth date line is written only when the content has one.
    if (!content.birthDateLine.isEmpty())
        writeText(target, kInputDetails, content.birthDateLine + kLineBreak);
    writeBold(target, kInputDetails, reportText(QT_TRANSLATE_NOOP("Report", "Corresponding Ruling Planet: ")));
    // The ruling planet is looked up by its fixed index in the profile.
    writeText(target, kInputDetails, content.profile.at(kProfileRulingPlanet).text + kLineBreak);
    writeBold(target, kInputDetails, reportText(QT_TRANSLATE_NOOP("Report", "Corresponding Rudraksha: ")) + kLineBreak);
    for (const BeadContent& bead : content.beads) {
        writeText(target, kInputDetails, bead.name + kLineBreak);
    }

    // The bead sections come only after the whole list of bead names, in the same order.
    for (const BeadContent& bead : content.beads) {
        writeBeadSection(target, bead);
    }

    target.setReadOnly(true);
}

QList<int> composeReport(const Reading& reading, RichTextTarget& target)
{
    // The bead numbers returned come from the same content the report was composed from.
    const ReadingContent content = readingContent(reading);
    composeReport(content, target);
    return content.beadNumbers();
}

} // namespace beadstar
