// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

#include <QApplication>
#include <QPointer>

#include <functional>

namespace beadstar {

// Sees every event the widgets receive and reports when a window has been
// painted for the first time. It works without a handle on the window, so
// that windows built inside the start-up sequence can be watched as they
// appear.
class PaintWatchApplication : public QApplication
{
public:
    PaintWatchApplication(int& argc, char** argv);

    // Calls done once after the next window of the given class (any top-level
    // window when className is empty) has had its first paint event handled.
    // The call is queued, so the rest of that paint pass (the children, the
    // flush to the screen) has finished when it runs.
    void watchFirstPaint(const char* className, std::function<void()> done);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    const char* m_className = nullptr;
    std::function<void()> m_done;
};

} // namespace beadstar
