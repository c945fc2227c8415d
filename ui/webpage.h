// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

#include "core/webpages.h"
#include "platform/desktop.h"

#include <QUrl>

namespace beadstar {

// The one place where the program hands an address to the browser.
void openWebPage(Desktop& desktop, const QUrl& url);
// Opens one of the maker's fixed pages.
void openWebPage(Desktop& desktop, WebPageKind kind);

} // namespace beadstar
