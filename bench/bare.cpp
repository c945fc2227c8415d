// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

// beadstar-bench-bare: the yardstick for the start-up. A plain QWidget window
// of the main window's client size, in a program that links Qt Widgets and
// nothing of Beadstar; it prints the time of its first paint and ends.
// With --text the window also shows one line of text, which is the least a
// window with words pays: loading the font database and one font.
#include "paintwatch.h"
#include "probeclock.h"

#include <QLabel>
#include <QWidget>

#include <cstring>

using namespace Qt::Literals::StringLiterals;

int main(int argc, char* argv[])
{
    beadstar::PaintWatchApplication application(argc, argv);
    QWidget window;
    window.resize(497, 379);
    if (argc > 1 && std::strcmp(argv[1], "--text") == 0) {
        auto* label = new QLabel(u"Name"_s, &window);
        label->move(10, 10);
    }
    application.watchFirstPaint(nullptr, [] { beadstar::reportPaintAndEnd(0); });
    window.show();
    return QApplication::exec();
}
