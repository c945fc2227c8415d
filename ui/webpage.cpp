// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "webpage.h"

namespace beadstar {

void OpenWebPage(Desktop& desktop, const QUrl& url)
{
    desktop.openUrl(url);
}

void OpenWebPage(Desktop& desktop, WebPageKind kind)
{
    OpenWebPage(desktop, webPageUrl(kind));
}

} // namespace beadstar
