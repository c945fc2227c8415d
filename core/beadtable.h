// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

#include "core/sign.h"

#include <QList>
#include <QString>

namespace beadstar {

constexpr int kBeadCount = 15;

// One bead, keyed by its number of faces (mukhi), 1..15.
struct BeadRow
{
    QString beadName;
    QString interpretation;
    QString rulingPlanet;
    QString planetInterpretation;
    QString symbolOf;
    QString number;
    QString dayToWear;
    QString mantras;
    QString bodyParts;
    QString ailments;
    QString ritualsToWear;
};

// The row of bead number beadNumber, which must lie in 1..15.
const BeadRow& beadRow(int beadNumber);

// The one or two bead numbers recommended for a sun sign. Sagittarius and
// Pisces both get the five-faced bead.
QList<int> beadsFor(Sign sunSign);

} // namespace beadstar
