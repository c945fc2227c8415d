// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

#include <QString>
#include <QStringList>

namespace beadstar {

// What the command line needs to know of the system it runs on, one form per
// system (systemdefaults_posix.cpp, systemdefaults_win.cpp).

// The window system plugins Qt tries when QT_QPA_PLATFORM names none.
QStringList defaultWindowSystemPlugins();

// The account's home folder as the system's account records name it, for
// when HOME is not set; nothing where it names none, and on Windows, where
// no program of ours looks at HOME.
QString accountHomeFolder();

} // namespace beadstar
