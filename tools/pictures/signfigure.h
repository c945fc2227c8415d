// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

#include <QPainterPath>

namespace beadstar {

// The line drawing of what a sign stands for, centred on the origin and about
// 130 units across: translucent body shapes, their outlines, finer inner lines
// and small solid marks such as eyes.
struct SignFigure
{
    QPainterPath body;
    QPainterPath outline;
    QPainterPath detail;
    QPainterPath solid;
};

// The figure of sign `index` (0 Aries .. 11 Pisces).
SignFigure signFigure(int index);

} // namespace beadstar
