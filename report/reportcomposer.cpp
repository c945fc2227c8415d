// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "report/reportcomposer.h"

#include "core/beadtable.h"
#include "core/birthdetails.h"
#include "core/carelists.h"
#include "core/signtable.h"
#include "core/translation.h"

#include <QCoreApplication>

#include <array>

namespace beadstar {

using namespace Qt::Literals::StringLiterals;

namespace {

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
    return QCoreApplication::translate("Report", english);
}

struct BeadSection
{
    const char* heading;
    QString BeadRow::*field;
};

const std::array<BeadSection, 10> kBeadSections{{
    {QT_TRANSLATE_NOOP("Report", "Interpretation"), &BeadRow::interpretation},
    {QT_TRANSLATE_NOOP("Report", "Ruling Planet"), &BeadRow::rulingPlanet},
    {QT_TRANSLATE_NOOP("Report", "Planet Interpretation"), &BeadRow::planetInterpretation},
    {QT_TRANSLATE_NOOP("Report", "Symbol Of"), &BeadRow::symbolOf},
    {QT_TRANSLATE_NOOP("Report", "Number"), &BeadRow::number},
    {QT_TRANSLATE_NOOP("Report", "Day To Wear"), &BeadRow::dayToWear},
    {QT_TRANSLATE_NOOP("Report", "Mantras"), &BeadRow::mantras},
    {QT_TRANSLATE_NOOP("Report", "Body Parts"), &BeadRow::bodyParts},
    {QT_TRANSLATE_NOOP("Report", "Ailments"), &BeadRow::ailments},
    {QT_TRANSLATE_NOOP("Report", "Rituals To Wear"), &BeadRow::ritualsToWear},
}};

// Only a..z: the bead titles must not change with the user's locale.
QString asciiUpper(const QString& text)
{
    QString result = text;
    for (QChar& ch : result) {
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

void writeCareList(RichTextTarget& target, const CareList& list)
{
    writeBold(target, kListHeading, shownContent(list[0]) + kLineBreak);
    for (std::size_t i = 1; i < list.size(); ++i) {
        writeText(target, kListItem, shownContent(list[i]) + kLineBreak);
    }
    target.insertText(kLineBreak);
}

void writeBeadSection(RichTextTarget& target, int beadNumber)
{
    const BeadRow& bead = beadRow(beadNumber);
    target.insertText(kLineBreak + kLineBreak);
    writeBold(target, kBeadMarker, reportText(QT_TRANSLATE_NOOP("Report", "Rudraksha")) + kLineBreak);
    writeBold(target, kBeadTitle, asciiUpper(shownContent(bead.beadName)) + kLineBreak + kLineBreak);
    target.insertPicture(beadNumber);
    // This break ends the picture's line.
    target.insertText(kLineBreak);
    for (const BeadSection& section : kBeadSections) {
        writeBold(target, kSectionHeading, reportText(section.heading) + kLineBreak);
        writeText(target, kSectionValue, shownContent(bead.*section.field) + kLineBreak + kLineBreak);
    }
}

} // namespace

QList<int> composeReport(const Reading& reading, RichTextTarget& target)
{
    const QList<int> beads = beadsFor(reading.sunSign);

    target.setReadOnly(false);
    target.clear();

    writeCareList(target, benefitsList());
    writeCareList(target, dosList());
    writeCareList(target, dontsList());

    writeBold(target, kInputDetails, reportText(QT_TRANSLATE_NOOP("Report", "Input Details")) + kLineBreak);
    writeText(target, kInputDetails,
              reportText(QT_TRANSLATE_NOOP("Report", "Name: ")) + reading.personName + kLineBreak);
    // A reading opened from an older file has no birth date, and no line for one.
    if (reading.birthDate) {
        //: The birth date: %1 is the month's name, %2 the day, %3 the year.
        const QString birthDate =
            reportText(QT_TRANSLATE_NOOP("Report", "Date of Birth: %1 %2, %3"))
                .arg(shownContent(monthName(reading.birthDate->month())), QString::number(reading.birthDate->day()),
                     QString::number(reading.birthDate->year()));
        writeText(target, kInputDetails, birthDate + kLineBreak);
    }
    writeBold(target, kInputDetails, reportText(QT_TRANSLATE_NOOP("Report", "Corresponding Ruling Planet: ")));
    writeText(target, kInputDetails, shownContent(signProfile(reading.sunSign).planet) + kLineBreak);
    writeBold(target, kInputDetails, reportText(QT_TRANSLATE_NOOP("Report", "Corresponding Rudraksha: ")) + kLineBreak);
    for (int bead : beads) {
        writeText(target, kInputDetails, shownContent(beadRow(bead).beadName) + kLineBreak);
    }

    for (int bead : beads) {
        writeBeadSection(target, bead);
    }

    target.setReadOnly(true);
    return beads;
}

} // namespace beadstar
