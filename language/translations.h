// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

#include <QString>
#include <QStringList>

namespace beadstar {

// The languages the program speaks besides English, the language of its
// source texts: the codes ("hi", "bn" ...) of the catalogues compiled in,
// in order.
QStringList spokenLanguages();

// A language's name as its own readers write it ("हिन्दी" for "hi").
QString nativeLanguageName(const QString& languageCode);

// Installs the program's translation into the running application, with
// the translation of Qt's own buttons, menus and dialogs: the system's
// where it has one, then the program's own, which takes precedence. An
// empty languageCode means the desktop's language (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG). English needs none and is what every other language
// falls back to. Call once the application object exists and before the
// first text is shown; a second call replaces what the first installed.
void installTranslations(const QString& languageCode = {});

} // namespace beadstar
