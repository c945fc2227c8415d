// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

#include <QObject>

#include <type_traits>
#include <utility>

class QWidget;

namespace beadstar {

// The one place that decides whether a window takes a command: a button, a
// menu item or its shortcut, a link, a dropped file, the close box.
//
// A window takes commands while it is shown and no modal dialog runs
// (ModalSession). Events queued for the window beneath a dialog are still
// delivered inside the dialog's own event loop, and the handler that opened
// the dialog still needs its window when the dialog returns; and a window
// the application has ended is hidden at once, so that nothing queued for
// it acts any more.
//
// Each window has one and connects every command through it, so that no
// handler checks for itself; the close box is refused here too, before the
// window's closeEvent sees it.
class CommandGuard : public QObject
{
public:
    explicit CommandGuard(QWidget& window);

    bool takesCommands() const;

    // Runs command when sender emits signal, while the window takes
    // commands; command takes the signal's arguments, or none.
    template <typename Sender, typename Owner, typename... Arguments, typename Command>
    void connect(Sender* sender, void (Owner::*signal)(Arguments...), Command command)
    {
        QObject::connect(sender, signal, this, [this, command = std::move(command)](Arguments... arguments) {
            if (!takesCommands())
                return;
            if constexpr (std::is_invocable_v<Command&, Arguments...>)
                command(arguments...);
            else
                command();
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_window;
};

} // namespace beadstar
