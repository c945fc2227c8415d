// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

#include <QColor>
#include <QImage>

namespace beadstar {

// Draws one sign picture: the sign's figure as glowing line art inside a thin
// ring on a dark starry ground, and the sign's glyph in a medallion below,
// coloured by the sign's element.
class SignPainter
{
public:
    explicit SignPainter(int index);

    // A square picture of `size` pixels; 200 is the reference size.
    QImage render(int size) const;

private:
    struct Palette
    {
        QColor light;
        QColor main;
        QColor deep;
        QColor fillTop;
        QColor fillBottom;
        QColor glow;
    };
    static Palette paletteFor(int element);

    int m_index;
    Palette m_palette;
};

} // namespace beadstar
