// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "ui/commandguard.h"

#include "platform/modalsession.h"

#include <QEvent>
#include <QWidget>

namespace beadstar {

CommandGuard::CommandGuard(QWidget& window)
    : QObject(&window)
    , m_window(window)
{
    // The filter on the window itself sees each of its Close events before the window's own
    // closeEvent does.
    window.installEventFilter(this);
}

bool CommandGuard::takesCommands() const
{
    return m_window.isVisible() && !ModalSession::isRunning();
}

bool CommandGuard::eventFilter(QObject* watched, QEvent* event)
{
    // A close that comes while the window is hidden or a modal dialog runs is ignored and
    // consumed, so closeEvent never runs; every other event passes on unchanged.
    if (watched == &m_window && event->type() == QEvent::Close && !takesCommands()) {
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace beadstar
