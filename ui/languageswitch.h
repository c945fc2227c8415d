// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

#include "platform/desktop.h"

class QSettings;

namespace beadstar {

// Help → "Switch Application Language…": offers the desktop's language and
// every language the program speaks, each in its own name, and keeps the
// choice in the settings for the program's next start, which the person is
// told. True when a different language was chosen.
bool switchApplicationLanguage(Desktop& desktop, QSettings& settings);

} // namespace beadstar
