// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "reportcomposer.h"

#include "beadtable.h"
#include "carelists.h"
#include "signtable.h"
#include "translation.h"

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
    {QT_TRANSLATE_NOOP("Report", "Interpretation"), &BeadRow::Interpretation},
    {QT_TRANSLATE_NOOP("Report", "Ruling Planet"), &BeadRow::RulingPlanet},
    {QT_TRANSLATE_NOOP("Report", "Planet Interpretation"), &BeadRow::PlanetInterpretation},
    {QT_TRANSLATE_NOOP("Report", "Symbol Of"), &BeadRow::SymbolOf},
    {QT_TRANSLATE_NOOP("Report", "Number"), &BeadRow::Number},
    {QT_TRANSLATE_NOOP("Report", "Day To Wear"), &BeadRow::DayToWear},
    {QT_TRANSLATE_NOOP("Report", "Mantras"), &BeadRow::Mantras},
    {QT_TRANSLATE_NOOP("Report", "Body Parts"), &BeadRow::BodyParts},
    {QT_TRANSLATE_NOOP("Report", "Ailments"), &BeadRow::Ailments},
    {QT_TRANSLATE_NOOP("Report", "Rituals To Wear"), &BeadRow::RitualsToWear},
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
    const BeadRow& bead = BeadTable(beadNumber);
    target.insertText(kLineBreak + kLineBreak);
    writeBold(target, kBeadMarker, reportText(QT_TRANSLATE_NOOP("Report", "Rudraksha")) + kLineBreak);
    writeBold(target, kBeadTitle, asciiUpper(shownContent(bead.BeadName)) + kLineBreak + kLineBreak);
    target.insertPicture(beadNumber);
    // This break ends the picture's line.
    target.insertText(kLineBreak);
    for (const BeadSection& section : kBeadSections) {
        writeBold(target, kSectionHeading, reportText(section.heading) + kLineBreak);
        writeText(target, kSectionValue, shownContent(bead.*section.field) + kLineBreak + kLineBreak);
    }
}

} // namespace

QList<int> ComposeBeadReport(const ReadingRecord& record, RichTextTarget& target)
{
    const QList<int> beads = SelectBeads(record.SunSign);

    target.setReadOnly(false);
    target.clear();

    writeCareList(target, BenefitsList());
    writeCareList(target, DosList());
    writeCareList(target, DontsList());

    writeBold(target, kInputDetails, reportText(QT_TRANSLATE_NOOP("Report", "Input Details")) + kLineBreak);
    writeText(target, kInputDetails,
              reportText(QT_TRANSLATE_NOOP("Report", "Name: ")) + record.PersonName + kLineBreak);
    //: The birth date: %1 is the month's name, %2 the day, %3 the year.
    const QString birthDate = reportText(QT_TRANSLATE_NOOP("Report", "Date of Birth: %1 %2, %3"))
                                  .arg(shownContent(record.BirthMonthName), QString::number(record.BirthDay),
                                       QString::number(record.BirthYear));
    writeText(target, kInputDetails, birthDate + kLineBreak);
    writeBold(target, kInputDetails, reportText(QT_TRANSLATE_NOOP("Report", "Corresponding Ruling Planet: ")));
    // An unknown sign has no planet and no line break, so the bead label
    // follows on the same line.
    if (const std::optional<int> sign = FindSignIndex(record.SunSign)) {
        writeText(target, kInputDetails, shownContent(SignTable()[*sign].Planet) + kLineBreak);
    }
    writeBold(target, kInputDetails, reportText(QT_TRANSLATE_NOOP("Report", "Corresponding Rudraksha: ")) + kLineBreak);
    for (int bead : beads) {
        writeText(target, kInputDetails, shownContent(BeadTable(bead).BeadName) + kLineBreak);
    }

    for (int bead : beads) {
        writeBeadSection(target, bead);
    }

    target.setReadOnly(true);
    return beads;
}

} // namespace beadstar
