// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "paintwatch.h"

#include <QMetaObject>
#include <QWidget>

namespace beadstar {

PaintWatchApplication::PaintWatchApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{}

void PaintWatchApplication::watchFirstPaint(const char* className, std::function<void()> done)
{
    // A new watch replaces any pending one, and only the pointer to the class name is stored, so
    // the string must outlive the watch; the callers pass string literals.
    m_className = className;
    m_done = std::move(done);
}

bool PaintWatchApplication::notify(QObject* receiver, QEvent* event)
{
    // The event is delivered first, so the window's paint handler has run before the check below
    // can queue done.
    const bool handled = QApplication::notify(receiver, event);
    if (m_done && event->type() == QEvent::Paint && receiver->isWidgetType()) {
        const auto* widget = static_cast<QWidget*>(receiver);
        if (widget->isWindow() && (m_className == nullptr || widget->inherits(m_className))) {
            // std::exchange empties m_done before queueing, so later paint events do not call done
            // again until watchFirstPaint is called anew.
            QMetaObject::invokeMethod(this, std::exchange(m_done, {}), Qt::QueuedConnection);
        }
    }
    return handled;
}

} // namespace beadstar
