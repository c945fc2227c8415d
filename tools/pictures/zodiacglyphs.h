// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

#include <QPainterPath>

namespace beadstar {

// The centre line of the glyph of sign `index` (0 Aries .. 11 Pisces) in a box
// from -1 to 1 on both axes, y pointing down; meant to be stroked with round caps.
QPainterPath zodiacGlyph(int index);

} // namespace beadstar
