// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "ui/endprogram.h"

#include <QApplication>
#include <QWidget>

namespace beadstar {

void endProgram(Desktop& desktop)
{
    // Hiding rather than closing: a close would have each window ask to
    // leave, and the application answers a leaving main or result window
    // with the farewell window. deleteLater keeps this safe from inside a closeEvent.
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
