// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QMimeData;
class QWidget;

namespace beadstar {

class CommandGuard;

// The saved reading a drag carries: the path of its only file, when that is
// a local file whose name ends in ".bsr" in any case (Open's own checks
// then decide on it); nothing for anything else: several files, another
// kind of file, a web address.
std::optional<QString> draggedReadingPath(const QMimeData& data);

// Lets a window take a saved reading dropped anywhere on it, its controls
// included. A drag of one .bsr file is accepted and, once dropped, its path
// goes to open after the drop has finished, so that a message about the
// file never keeps the program it came from waiting. Every other drag of
// files or addresses is refused quietly, with the desktop's no-drop cursor
// and no message, however often it comes; a drag of plain text still
// reaches the controls that take text. Nothing is accepted while the
// window's guard takes no commands.
class ReadingDropTarget : public QObject
{
public:
    ReadingDropTarget(QWidget& window, const CommandGuard& guard, std::function<void(const QString& path)> open);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const CommandGuard& m_guard;
    std::function<void(const QString& path)> m_open;
};

} // namespace beadstar
