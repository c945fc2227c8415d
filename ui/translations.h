// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

namespace beadstar {

// Installs the program's translation for the desktop's language (LANGUAGE,
// LC_ALL, LC_MESSAGES, LANG), and Qt's own for its dialogs, into the running
// application. English, the language of the source texts, needs none and is
// what every other language falls back to. Call once the application object
// exists and before the first text is shown.
void installTranslations();

} // namespace beadstar
