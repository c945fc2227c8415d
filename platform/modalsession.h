// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

namespace beadstar {

// Marks the time a modal dialog runs its own event loop. Events already queued
// for the windows beneath it (a second shortcut, a click typed ahead) are
// still delivered inside that loop, before the dialog blocks them; a window
// asks isRunning() and takes no command then, so that nothing ends a window
// whose own handler is waiting for the dialog to return.
//
// Every dialog that runs an event loop opens one for as long as it runs:
// the desktop's message boxes, file and print dialogs, and the program's own
// modal windows.
class ModalSession
{
public:
    ModalSession() { ++s_depth; }
    ~ModalSession() { --s_depth; }
    ModalSession(const ModalSession&) = delete;
    ModalSession& operator=(const ModalSession&) = delete;

    static bool isRunning() { return s_depth > 0; }

private:
    static inline int s_depth = 0;
};

} // namespace beadstar
