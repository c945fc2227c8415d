// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

#include "core/reading.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace beadstar {

// A text with the caption it is shown under, both in the program's language.
struct CaptionedText
{
    QString caption;
    QString text;

    friend bool operator==(const CaptionedText&, const CaptionedText&) = default;
};

// A bead's facts, in the order the report writes them under their headings.
enum class BeadFact
{
    Interpretation,
    RulingPlanet,
    PlanetInterpretation,
    SymbolOf,
    Number,
    DayToWear,
    Mantras,
    BodyParts,
    Ailments,
    RitualsToWear,
};
constexpr int kBeadFactCount = 10;

// A bead the reading recommends: its number of faces, which also names its
// picture, its name and its facts under their headings.
struct BeadContent
{
    int number = 0;
    QString name;
    QList<CaptionedText> facts; // kBeadFactCount, in BeadFact's order

    const CaptionedText& fact(BeadFact which) const { return facts.at(static_cast<qsizetype>(which)); }

    friend bool operator==(const BeadContent&, const BeadContent&) = default;
};

// Everything a reading says, in the program's language: built once from the
// reading and laid out by the report box (composeReport), the printable
// reading (composePrintableReport) and the picture (composeReadingPicture).
// The pictures are named here and inserted by each layout at the resolution
// it needs.
struct ReadingContent
{
    Sign sunSign = Sign::Aries;
    QString personName;
    // "Date of Birth: August 9, 1991"; empty for a reading without a birth
    // date (one opened from an older file), which shows no such line.
    QString birthDateLine;
    QString sunSignLine; // "Sun Sign: Leo"
    // "Beadstar: Asha Verma", or "Beadstar" for a reading without a name.
    QString documentTitle;
    // The sign's profile as the result window's first tab shows it: the ten
    // values beside their captions, then the two trait paragraphs under
    // theirs.
    QList<CaptionedText> profile;
    QList<CaptionedText> traits;
    // The benefits, the dos and the don'ts: each a heading, then its lines.
    QList<QStringList> careLists;
    // The one or two beads the reading recommends.
    QList<BeadContent> beads;

    QList<int> beadNumbers() const;

    friend bool operator==(const ReadingContent&, const ReadingContent&) = default;
};

// The row of the sign's ruling planet in ReadingContent::profile.
constexpr qsizetype kProfileRulingPlanet = 2;

ReadingContent readingContent(const Reading& reading);

// The captions of the sign's profile, in the program's language: the ten
// values in SignProfile's order, then the positive and negative traits. The
// result window's first tab shows the same.
constexpr int kProfileCaptionCount = 12;
QStringList signProfileCaptions();

} // namespace beadstar
