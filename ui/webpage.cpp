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
