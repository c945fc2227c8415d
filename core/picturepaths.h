// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

#include "core/sign.h"

#include <QString>

namespace beadstar {

// Where the program's pictures lie among its compiled-in resources. Each
// picture comes in two sizes: as shown on screen, and twice as large
// (sharp) for paper and PDF.
enum class PictureSize
{
    Screen,
    Sharp,
};

// The sign's picture (200 pixels square on screen).
QString signPicturePath(Sign sign, PictureSize size = PictureSize::Screen);
// The picture of the bead with beadNumber faces, 1..15.
QString beadPicturePath(int beadNumber, PictureSize size = PictureSize::Screen);
// The program's icon, side pixels square (16, 24, 32, 48, 64, 128 or 256).
QString programIconPath(int side = 32);

} // namespace beadstar
