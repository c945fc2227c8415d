#pragma once

#include <QColor>
#include <QFont>

class QMainWindow;
class QSize;
class QWidget;

namespace beadstar {

// The colours the windows are drawn in.
namespace colors {
inline const QColor Black(0, 0, 0);
inline const QColor DarkGrey(64, 64, 64);
inline const QColor Teal(0, 168, 168);
inline const QColor LinkTeal(0, 192, 192);
inline const QColor Cyan(0, 255, 255);
inline const QColor ButtonGrey(192, 192, 192);
} // namespace colors

enum FontStyle
{
    Regular = 0,
    Bold = 1,
    Underline = 2,
};

// Verdana at pointSize; the desktop substitutes a close face where Verdana
// is missing (see InstallFontSubstitutes).
QFont Verdana(qreal pointSize, int style = Regular);

// Maps the faces the windows are designed in to ones a Linux desktop has.
// Call once before the first window is built.
void InstallFontSubstitutes();

void SetTextColor(QWidget& widget, const QColor& color);
// An opaque background; the widget paints it itself.
void SetBackground(QWidget& widget, const QColor& color);
// A button face colour (the text stays black).
void SetButtonFace(QWidget& widget, const QColor& color);

// Places a top-level window in the middle of its screen's free area.
void CenterOnScreen(QWidget& window);

// What the main and result windows share: the program icon, the window font,
// a black client area of a fixed size below the menu bar, and a place in the
// middle of the screen.
void SetUpProgramWindow(QMainWindow& window, QSize clientSize);

} // namespace beadstar
