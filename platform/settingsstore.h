// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

#include <QString>

#include <memory>

class QSettings;

namespace beadstar {

// The program's settings in the user's settings store: on Linux
// beadstar/beadstar.conf in the configuration folder, on Windows the
// registry under HKEY_CURRENT_USER\Software\beadstar\beadstar. One form per
// system (settingsstore_posix.cpp, settingsstore_win.cpp). A settings file that
// is not a regular file (a FIFO would keep the start waiting for a writer)
// is not read at all: the program then starts with its defaults, and every
// attempt to keep a setting fails and says why.
std::unique_ptr<QSettings> openProgramSettings();

// The property of a QSettings that names the file its settings belong in,
// where QSettings could not be pointed at it.
inline constexpr char kIntendedSettingsFile[] = "beadstarIntendedFile";

// Writes what changed in settings to where they are kept. An empty text
// when they were kept, otherwise why not, in the person's language.
QString keepSettings(QSettings& settings);

} // namespace beadstar
