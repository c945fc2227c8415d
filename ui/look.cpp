/*
 * Builds the windows' shared look from fonts and palettes: Verdana with bold and underline flags,
 * a fallback face for Linux, colour setters for text, backgrounds and button faces, and centring
 * on the screen. SetUpProgramWindow ties these together for a main window. It sets the icon and
 * font, blackens the client area and fixes its size, sizes the window to that area plus the menu
 * bar, and centres last, so the centring uses the final size.
 */
#include "look.h"

#include <QIcon>
#include <QMainWindow>
#include <QMenuBar>
#include <QPalette>
#include <QScreen>
#include <QWidget>

using namespace Qt::Literals::StringLiterals;

namespace beadstar {

QFont Verdana(qreal pointSize, int style)
{
    QFont font(u"Verdana"_s);
    font.setPointSizeF(pointSize);
    font.setBold((style & Bold) != 0);
    font.setUnderline((style & Underline) != 0);
    return font;
}

void InstallFontSubstitutes()
{
    QFont::insertSubstitution(u"Verdana"_s, u"DejaVu Sans"_s);
}

void CenterOnScreen(QWidget& window)
{
    const QScreen* screen = window.screen();
    if (!screen)
        return;
    // frameGeometry includes the title bar and borders, so the whole window is centred, not just
    // its client area.
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}

void SetUpProgramWindow(QMainWindow& window, QSize clientSize)
{
    window.setWindowIcon(QIcon(u":/icons/beadstar-32.png"_s));
    window.setFont(Verdana(8.25));
    QWidget& clientArea = *window.centralWidget();
    // Only the client area is black; the menu bar keeps the desktop's look.
    SetBackground(clientArea, colors::Black);
    clientArea.setFixedSize(clientSize);
    // For example, a 600×400 client area with a 22-pixel menu bar gives a fixed 600×422 window.
    window.setFixedSize(clientSize.width(), clientSize.height() + window.menuBar()->sizeHint().height());
    CenterOnScreen(window);
}

void SetTextColor(QWidget& widget, const QColor& color)
{
    QPalette palette = widget.palette();
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, color);
    widget.setPalette(palette);
}

void SetBackground(QWidget& widget, const QColor& color)
{
    QPalette palette = widget.palette();
    for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
        palette.setColor(role, color);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

void SetButtonFace(QWidget& widget, const QColor& color)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Button, color);
    palette.setColor(QPalette::ButtonText, Qt::black);
    widget.setPalette(palette);
}

} // namespace beadstar
