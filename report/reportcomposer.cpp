#include "reportcomposer.h"

#include "beadtable.h"
#include "carelists.h"
#include "signtable.h"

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

struct BeadSection
{
    QString heading;
    QString BeadRow::*field;
};

const std::array<BeadSection, 10> kBeadSections{{
    {u"Interpretation"_s, &BeadRow::Interpretation},
    {u"Ruling Planet"_s, &BeadRow::RulingPlanet},
    {u"Planet Interpretation"_s, &BeadRow::PlanetInterpretation},
    {u"Symbol Of"_s, &BeadRow::SymbolOf},
    {u"Number"_s, &BeadRow::Number},
    {u"Day To Wear"_s, &BeadRow::DayToWear},
    {u"Mantras"_s, &BeadRow::Mantras},
    {u"Body Parts"_s, &BeadRow::BodyParts},
    {u"Ailments"_s, &BeadRow::Ailments},
    {u"Rituals To Wear"_s, &BeadRow::RitualsToWear},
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
    writeBold(target, kListHeading, list[0] + kLineBreak);
    for (std::size_t i = 1; i < list.size(); ++i) {
        writeText(target, kListItem, list[i] + kLineBreak);
    }
    target.insertText(kLineBreak);
}

void writeBeadSection(RichTextTarget& target, int beadNumber)
{
    const BeadRow& bead = BeadTable(beadNumber);
    target.insertText(kLineBreak + kLineBreak);
    writeBold(target, kBeadMarker, u"Rudraksha"_s + kLineBreak);
    writeBold(target, kBeadTitle, asciiUpper(bead.BeadName) + kLineBreak + kLineBreak);
    target.insertPicture(beadNumber);
    // This break ends the picture's line.
    target.insertText(kLineBreak);
    for (const BeadSection& section : kBeadSections) {
        writeBold(target, kSectionHeading, section.heading + kLineBreak);
        writeText(target, kSectionValue, bead.*section.field + kLineBreak + kLineBreak);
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

    writeBold(target, kInputDetails, u"Input Details"_s + kLineBreak);
    writeText(target, kInputDetails, u"Name: "_s + record.PersonName + kLineBreak);
    writeText(target, kInputDetails,
              u"Date of Birth: "_s + record.BirthMonthName + u' ' + QString::number(record.BirthDay) + u", "_s +
                  QString::number(record.BirthYear) + kLineBreak);
    writeBold(target, kInputDetails, u"Corresponding Ruling Planet: "_s);
    // An unknown sign has no planet and no line break, so the bead label
    // follows on the same line.
    if (const std::optional<int> sign = FindSignIndex(record.SunSign)) {
        writeText(target, kInputDetails, SignTable()[*sign].Planet + kLineBreak);
    }
    writeBold(target, kInputDetails, u"Corresponding Rudraksha: "_s + kLineBreak);
    for (int bead : beads) {
        writeText(target, kInputDetails, BeadTable(bead).BeadName + kLineBreak);
    }

    for (int bead : beads) {
        writeBeadSection(target, bead);
    }

    target.setReadOnly(true);
    return beads;
}

} // namespace beadstar
