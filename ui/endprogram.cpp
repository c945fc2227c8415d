// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "ui/endprogram.h"

#include <QApplication>
#include <QWidget>

namespace beadstar {

void endProgram(Desktop& desktop)
{
    // Hiding rather than closing: a close would run the windows' own close
    // handlers, and those of the main and result windows bring the farewell
    // window back. deleteLater keeps this safe from inside a closeEvent.
    // A window owned by another is deleted with its owner; Qt drops the
    // pending deletion of an object that is already gone.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        window->hide();
        window->deleteLater();
    }
    desktop.quit();
}

} // namespace beadstar
