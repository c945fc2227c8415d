// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "ui/webpage.h"

namespace beadstar {

void openWebPage(Desktop& desktop, const QUrl& url)
{
    desktop.openUrl(url);
}

void openWebPage(Desktop& desktop, WebPageKind kind)
{
    openWebPage(desktop, webPageUrl(kind));
}

} // namespace beadstar
