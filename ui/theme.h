// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

#include <QColor>
#include <QFont>

class QWidget;

namespace beadstar {

// The colours the windows are drawn in.
inline const QColor kBlack(0, 0, 0);
inline const QColor kDarkGrey(64, 64, 64);
inline const QColor kTeal(0, 168, 168);
inline const QColor kLinkTeal(0, 192, 192);
inline const QColor kCyan(0, 255, 255);
inline const QColor kButtonGrey(192, 192, 192);

// Dresses a window built from its Designer form. Each form names the look of
// its controls in a "look" property (the window's own look included); the
// theme alone knows what each look means: its font and its colours.
void applyTheme(QWidget& window);

// Builds a window from its Designer form and dresses it in the theme.
template <typename Form, typename Window>
void setUpThemedForm(Form& form, Window* window)
{
    form.setupUi(window);
    applyTheme(*window);
}

// Holds a top-level window at the size its form gives it (a main window adds
// its menu bar to the client area) and places it in the middle of its
// screen's free area.
void placeWindow(QWidget& window);

// Delivers now the move and resize events that a hidden widget and its
// children would otherwise get only when first shown, so that what is
// filled in while it is hidden (a text box's lines) is laid out once, at the
// size it is shown at.
void settleGeometry(QWidget& widget);

} // namespace beadstar
