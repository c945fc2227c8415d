#pragma once

#include "desktop.h"

#include <QString>
#include <QUrl>

class QWidget;

namespace beadstar {

enum class WebPageKind
{
    HomePage,
    SoftwareCataloguePage,
    ReferAFriendPage,
    DonatePage,
    FullyBrandedPage,
    CoBrandPage,
    OnlineHelpPage,
    DownloadPage,
};

// The three configured base addresses (set at build time), without a
// trailing slash.
QString MakerMainSite();
QString MakerHelpSite();
QString ProgramSite();
// ProgramSite followed by "/": the value of the referral's taf6.
QString ProgramSiteRoot();
// The maker's main site as people write it: host only, no scheme.
QString MakerMainSiteDisplayName();

// The full address of a page (the refer-a-friend page without its query).
QUrl WebPageUrl(WebPageKind kind);

// The one place where the program hands an address to the browser.
void OpenWebPage(Desktop& desktop, const QUrl& url);

void OpenHomePage(Desktop& desktop);
void OpenSoftwareCataloguePage(Desktop& desktop);
void OpenDonatePage(Desktop& desktop);
void OpenFullyBrandedPage(Desktop& desktop);
void OpenCoBrandPage(Desktop& desktop);
void OpenOnlineHelpPage(Desktop& desktop);
void OpenDownloadPage(Desktop& desktop);

enum class BannerChoice
{
    FullBrand,  // 2, 4, 6
    CoBrand,    // 1, 3, 5
    KeepLayout, // 7
};

// r x 6 + 1 rounded half to even, for r in [0, 1): 1..7.
int CoBrandRandomNumber(double r);
BannerChoice BannerChoiceFor(int coBrandRandomNumber);

// Draws a number from the desktop's generator and brings the chosen banner
// of the main window to the front. Returns what it chose.
BannerChoice CoBrand_Randomize(Desktop& desktop, QWidget& lblCobrand, QWidget& lblFullBrand);

} // namespace beadstar
