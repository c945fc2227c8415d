// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

#include <QStringList>

namespace beadstar {

// The faces the system itself carries for the Indian scripts, tried before
// the faces the program names for each script: Nirmala UI on Windows (8 and
// later have it, for every Indian script), none on Linux, where the
// package brings the named faces. One form per system (systemfonts_posix.cpp,
// systemfonts_win.cpp).
QStringList systemScriptFaces();

// Adds the faces shipped in the program's own "fonts" folder as application
// fonts, once, for a system that lacks a face for a script; nothing on
// Linux, where they are installed as the system's fonts. Needs a
// QGuiApplication.
void addBundledFonts();

} // namespace beadstar
