// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "core/picturepaths.h"

using namespace Qt::Literals::StringLiterals;

namespace beadstar {

namespace {

QString sizeSuffix(PictureSize size)
{
    return size == PictureSize::Sharp ? u"@2x"_s : QString();
}

} // namespace

QString signPicturePath(Sign sign, PictureSize size)
{
    return u":/signs/%1%2.jpg"_s.arg(signKey(sign).toLower(), sizeSuffix(size));
}

QString beadPicturePath(int beadNumber, PictureSize size)
{
    // The first arg() zero-pads the bead number, so 7 becomes "07". The second arg() then fills
    // %2: ":/beads/bead-07.png".
    return u":/beads/bead-%1%2.png"_s.arg(beadNumber, 2, 10, QLatin1Char('0')).arg(sizeSuffix(size));
}

QString programIconPath(int side)
{
    // A side of 48 gives ":/icons/beadstar-48.png".
    return u":/icons/beadstar-%1.png"_s.arg(side);
}

} // namespace beadstar
