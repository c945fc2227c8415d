// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "ui/readingdrop.h"

#include "ui/commandguard.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace beadstar {

std::optional<QString> draggedReadingPath(const QMimeData& data)
{
    const QList<QUrl> urls = data.urls();
    if (urls.size() != 1 || !urls.first().isLocalFile())
        return std::nullopt;
    const QString path = urls.first().toLocalFile();
    if (!path.endsWith(u".bsr"_s, Qt::CaseInsensitive))
        return std::nullopt;
    return path;
}

ReadingDropTarget::ReadingDropTarget(QWidget& window, const CommandGuard& guard,
                                     std::function<void(const QString& path)> open)
    : QObject(&window)
    , m_guard(guard)
    , m_open(std::move(open))
{
    window.setAcceptDrops(true);
    window.installEventFilter(this);
    // A control that takes drops of its own (a text box) sees the drag
    // first; files and addresses are the window's to decide on.
    for (QWidget* control : window.findChildren<QWidget*>())
        control->installEventFilter(this);
}

bool ReadingDropTarget::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return QObject::eventFilter(watched, event);
    // QDragEnterEvent and QDragMoveEvent are drop events too.
    auto* drag = static_cast<QDropEvent*>(event);
    if (drag->mimeData() == nullptr || !drag->mimeData()->hasUrls())
        return false;
    // The file is read, never taken: a drop that moved it would have the
    // program it came from delete it.
    const Qt::DropAction action = (drag->possibleActions() & Qt::CopyAction) != 0   ? Qt::CopyAction
                                  : (drag->possibleActions() & Qt::LinkAction) != 0 ? Qt::LinkAction
                                                                                    : Qt::IgnoreAction;
    const std::optional<QString> path =
        m_guard.takesCommands() && action != Qt::IgnoreAction ? draggedReadingPath(*drag->mimeData()) : std::nullopt;
    if (!path) {
        drag->ignore();
        return true;
    }
    drag->setDropAction(action);
    drag->accept();
    if (type == QEvent::Drop) {
        QMetaObject::invokeMethod(
            this,
            [this, opened = *path] {
                if (m_guard.takesCommands())
                    m_open(opened);
            },
            Qt::QueuedConnection);
    }
    return true;
}

} // namespace beadstar
