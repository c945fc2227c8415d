// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

#include "platform/desktop.h"

#include <QString>

class QSettings;

namespace beadstar {

// The language the person chose in the program ("Switch Application
// Language…"): a code of spokenLanguages() or "en", or empty for the
// desktop's language. Stored under Settings/Language as the code itself.
QString chosenLanguage(QSettings& settings);
// Keeps the choice; an empty text, or why it could not be kept.
QString storeChosenLanguage(QSettings& settings, const QString& languageCode);

// Help → "Switch Application Language…": offers the desktop's language and
// every language the program speaks, each in its own name, and keeps the
// choice in the settings for the program's next start, which the person is
// told. True when a different language was chosen.
bool switchApplicationLanguage(Desktop& desktop, QSettings& settings);

} // namespace beadstar
