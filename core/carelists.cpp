// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "core/carelists.h"

namespace beadstar {

// The list is a function-local static built on the first call, and C++ makes that initialisation
// run once even under concurrent calls. It then lives to program exit, so the returned reference
// stays valid.
const CareList& benefitsList()
{
    // The first entry is the heading and the five numbered points follow it. QT_TRANSLATE_NOOP
    // only marks each string for the "Content" context, so the list holds the English source text.
    static const CareList list = {
        QStringLiteral(QT_TRANSLATE_NOOP("Content", "Benefits of Rudraksh")),
        QStringLiteral(
            QT_TRANSLATE_NOOP("Content", "1.Rudraksh beads help overcome problems and difficult periods in life.")),
        QStringLiteral(QT_TRANSLATE_NOOP("Content", "2.They have no negative effects like gemstones.")),
        QStringLiteral(QT_TRANSLATE_NOOP("Content", "3.Rudraksh beads have many medicinal and spiritual properties.")),
        QStringLiteral(QT_TRANSLATE_NOOP(
            "Content", "4.They have electric and magnetic properties that get enhanced when worn with metal.")),
        QStringLiteral(QT_TRANSLATE_NOOP(
            "Content",
            "5.Rudraksh beads also give you peace of mind, better concentration and have good healing powers.")),
    };
    return list;
}

// This is built once on first use like benefitsList, and holds a heading followed by five numbered
// points.
const CareList& dosList()
{
    // The number prefixes such as "1." are part of each translatable string, not added when shown.
    static const CareList list = {
        QStringLiteral(QT_TRANSLATE_NOOP("Content", "Do 's  for keeping Rudraksh")),
        QStringLiteral(QT_TRANSLATE_NOOP("Content", "1.Clean them with brushes that have soft bristles.")),
        QStringLiteral(QT_TRANSLATE_NOOP("Content", "2.Oil the beads regularly with mustard oil.")),
        QStringLiteral(QT_TRANSLATE_NOOP("Content", "3.Keep them in a clean and holy place.")),
        QStringLiteral(
            QT_TRANSLATE_NOOP("Content", "4.They are lucky and can be hung in front of homes and temple doors.")),
        QStringLiteral(QT_TRANSLATE_NOOP(
            "Content",
            "5.Keep them in the holy place of worship so that the whole house is filled with positive energy.")),
    };
    return list;
}

// This follows the same layout as dosList: the heading comes first, then five numbered points.
const CareList& dontsList()
{
    static const CareList list = {
        QStringLiteral(QT_TRANSLATE_NOOP("Content", "Dont 's  for keeping Rudraksh")),
        QStringLiteral(QT_TRANSLATE_NOOP("Content", "1.Don't wear rudraksh beads while sleeping.")),
        QStringLiteral(QT_TRANSLATE_NOOP("Content", "2.Do not use someone else's Rudraksh mala.")),
        QStringLiteral(QT_TRANSLATE_NOOP("Content", "3.Remove the beads while having a bath.")),
        QStringLiteral(QT_TRANSLATE_NOOP("Content", "4.Do not wear the beads like a ring on your fingers.")),
        QStringLiteral(QT_TRANSLATE_NOOP(
            "Content", "5.The rosary beads used for chanting mantra should not be worn on the body.")),
    };
    // Every call returns the same object, so callers can keep the reference.
    return list;
}

} // namespace beadstar
