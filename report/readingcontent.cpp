// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "report/readingcontent.h"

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

// The report's own words; the content comes translated from the tables.
QString reportText(const char* english)
{
    // The heading texts are marked in the "Report" context, so they must be looked up in that
    // context too; a text not found in it comes back in English.
    return QCoreApplication::translate("Report", english);
}

// Pairs a heading's untranslated text with the BeadRow member that holds its fact, so that one
// loop can fill a bead's facts from the table row.
struct BeadSection
{
    const char* heading;
    QString BeadRow::*field;
};

// In BeadFact's order.
const std::array<BeadSection, kBeadFactCount> kBeadSections{{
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

// Empty when the date is absent or invalid, and the title then leaves the line out. For 9 August
// 1991 this gives "Date of Birth: August 9, 1991", with the month's name shown through
// shownContent.
QString birthDateLine(const std::optional<QDate>& birthDate)
{
    if (!birthDate || !birthDate->isValid())
        return {};
    //: The birth date: %1 is the month's name, %2 the day, %3 the year.
    return reportText(QT_TRANSLATE_NOOP("Report", "Date of Birth: %1 %2, %3"))
        .arg(shownContent(monthName(birthDate->month())), QString::number(birthDate->day()),
             QString::number(birthDate->year()));
}

// Keeps the lines in their order and shows each through shownContent; an empty list gives an empty
// list.
QStringList shownList(const CareList& list)
{
    QStringList shown;
    for (const QString& line : list)
        shown << shownContent(line);
    return shown;
}

// Facts are appended in kBeadSections' order, which is BeadFact's order, so BeadContent::fact can
// index them by BeadFact.
BeadContent beadContent(int number)
{
    const BeadRow& row = beadRow(number);
    BeadContent bead{number, shownContent(row.beadName), {}};
    for (const BeadSection& section : kBeadSections)
        bead.facts.append({reportText(section.heading), shownContent(row.*section.field)});
    return bead;
}

} // namespace

// In the order beadsFor gave the beads, since readingContent appends them that way.
QList<int> ReadingContent::beadNumbers() const
{
    QList<int> numbers;
    for (const BeadContent& bead : beads)
        numbers << bead.number;
    return numbers;
}

ReadingContent readingContent(const Reading& reading)
{
    ReadingContent content;
    content.sunSign = reading.sunSign;
    content.personName = reading.personName;
    content.birthDateLine = birthDateLine(reading.birthDate);
    content.sunSignLine =
        reportText(QT_TRANSLATE_NOOP("Report", "Sun Sign: ")) + shownContent(signKey(reading.sunSign));
    // For "Asha Verma" the title is "Beadstar: Asha Verma"; with no name it is just "Beadstar".
    content.documentTitle = reading.personName.isEmpty() ? u"Beadstar"_s : u"Beadstar: "_s + reading.personName;

    const SignProfile& profile = signProfile(reading.sunSign);
    const QStringList captions = signProfileCaptions();
    const auto values = signProfileValues(profile);
    const auto traits = signProfileTraits(profile);
    // The values take the first captions by their own index. The traits take the captions after
    // them, offset by the values' count: with ten values, trait row 1 gets caption 11, "Negative
    // Traits".
    for (std::size_t row = 0; row < std::size(values); ++row)
        content.profile.append({captions[qsizetype(row)], shownContent(values[row])});
    for (std::size_t row = 0; row < std::size(traits); ++row)
        content.traits.append({captions[qsizetype(std::size(values) + row)], shownContent(traits[row])});

    // Benefits, dos, then don'ts; the layouts read them in this order.
    content.careLists = {shownList(benefitsList()), shownList(dosList()), shownList(dontsList())};
    for (int number : beadsFor(reading.sunSign))
        content.beads.append(beadContent(number));
    return content;
}

// The caption list is split between values and traits, so the two counts must add up to the twelve
// captions.
static_assert(kProfileValueCount + kProfileTraitCount == kProfileCaptionCount);

QStringList signProfileCaptions()
{
    // Values in SignProfile's order, then the traits. Index 2, "Ruling Planet", is the row
    // kProfileRulingPlanet names.
    static const char* const captions[] = {
        QT_TRANSLATE_NOOP("ReadingContent", "Sign"),
        QT_TRANSLATE_NOOP("ReadingContent", "Element"),
        QT_TRANSLATE_NOOP("ReadingContent", "Ruling Planet"),
        QT_TRANSLATE_NOOP("ReadingContent", "Lucky Number"),
        QT_TRANSLATE_NOOP("ReadingContent", "Lucky Color"),
        QT_TRANSLATE_NOOP("ReadingContent", "Lucky Day"),
        QT_TRANSLATE_NOOP("ReadingContent", "Birth Stone"),
        QT_TRANSLATE_NOOP("ReadingContent", "Quality"),
        QT_TRANSLATE_NOOP("ReadingContent", "Compatibility"),
        QT_TRANSLATE_NOOP("ReadingContent", "Famous Person"),
        QT_TRANSLATE_NOOP("ReadingContent", "Positive Traits"),
        QT_TRANSLATE_NOOP("ReadingContent", "Negative Traits"),
    };
    QStringList shown;
    // Translated on each call, so the captions follow the current language.
    for (const char* caption : captions)
        shown << QCoreApplication::translate("ReadingContent", caption);
    return shown;
}

} // namespace beadstar
