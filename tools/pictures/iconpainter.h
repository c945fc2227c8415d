// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

#include <QImage>

namespace beadstar {

// Draws the program icon: a five-faced bead with a golden star rising over
// its shoulder, on a transparent ground.
class IconPainter
{
public:
    QImage render(int size) const;
};

} // namespace beadstar
