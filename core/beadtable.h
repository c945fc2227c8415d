// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

#include <QList>
#include <QString>
#include <QStringView>

namespace beadstar {

constexpr int kBeadCount = 15;

// One bead, keyed by its number of faces (mukhi), 1..15.
struct BeadRow
{
    QString BeadName;
    QString Interpretation;
    QString RulingPlanet;
    QString PlanetInterpretation;
    QString SymbolOf;
    QString Number;
    QString DayToWear;
    QString Mantras;
    QString BodyParts;
    QString Ailments;
    QString RitualsToWear;
};

// The row of bead number beadNumber, which must lie in 1..15.
const BeadRow& BeadTable(int beadNumber);

// The one or two bead numbers recommended for a sun sign name. Any name that
// is not one of the first eleven signs (Pisces included) gets bead 5.
QList<int> SelectBeads(QStringView sunSign);

} // namespace beadstar
