/*
 * Builds web addresses from three build-time base addresses and a table that pairs each page kind
 * with a base-address function and a path, then hands them to the Desktop to open. Every Open...
 * function goes through openPage, WebPageUrl and OpenWebPage. Separately, CoBrand_Randomize turns
 * the Desktop's random unit value into a number from 1 to 7, maps it to a banner choice and raises
 * the matching label.
 */
#include "webpages.h"

#include <QWidget>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace beadstar {

namespace {

// A packager may write the base address with a trailing slash; the paths
// below bring their own.
QString configuredSite(const char* address)
{
    QString site = QString::fromUtf8(address);
    // Loops so that every trailing slash goes, so "x//" becomes "x".
    while (site.endsWith(u'/'))
        site.chop(1);
    return site;
}

struct WebPage
{
    WebPageKind kind;
    // A function rather than a string, so the base address is fetched again on each lookup.
    QString (*site)();
    const char16_t* path;
};

// WebPageUrl returns the first entry whose kind matches.
const WebPage kWebPages[] = {
    {WebPageKind::HomePage, MakerMainSite, u""},
    {WebPageKind::SoftwareCataloguePage, MakerMainSite, u"/starloomsoftwares"},
    {WebPageKind::ReferAFriendPage, MakerMainSite, u"/strl-refer-a-friend.php"},
    {WebPageKind::DonatePage, MakerHelpSite, u"/donate.html"},
    {WebPageKind::FullyBrandedPage, MakerHelpSite, u"/fully-branded.html"},
    {WebPageKind::CoBrandPage, MakerHelpSite, u"/co-brand.html"},
    {WebPageKind::OnlineHelpPage, ProgramSite, u"/beadstar-help.html"},
    {WebPageKind::DownloadPage, ProgramSite, u"/download-beadstar.html"},
};

void openPage(Desktop& desktop, WebPageKind kind)
{
    OpenWebPage(desktop, WebPageUrl(kind));
}

} // namespace

QString MakerMainSite()
{
    return configuredSite(BEADSTAR_MAKER_MAIN_SITE);
}

QString MakerHelpSite()
{
    return configuredSite(BEADSTAR_MAKER_HELP_SITE);
}

QString ProgramSite()
{
    return configuredSite(BEADSTAR_PROGRAM_SITE);
}

QString ProgramSiteRoot()
{
    return ProgramSite() + u'/';
}

QString MakerMainSiteDisplayName()
{
    // host() drops the scheme, port and path.
    return QUrl(MakerMainSite()).host();
}

QUrl WebPageUrl(WebPageKind kind)
{
    for (const WebPage& page : kWebPages) {
        if (page.kind == kind)
            return QUrl(page.site() + QString::fromUtf16(page.path));
    }
    // A kind with no table entry gives an empty QUrl.
    return {};
}

void OpenWebPage(Desktop& desktop, const QUrl& url)
{
    desktop.openUrl(url);
}

void OpenHomePage(Desktop& desktop)
{
    openPage(desktop, WebPageKind::HomePage);
}

void OpenSoftwareCataloguePage(Desktop& desktop)
{
    openPage(desktop, WebPageKind::SoftwareCataloguePage);
}

void OpenDonatePage(Desktop& desktop)
{
    openPage(desktop, WebPageKind::DonatePage);
}

void OpenFullyBrandedPage(Desktop& desktop)
{
    openPage(desktop, WebPageKind::FullyBrandedPage);
}

void OpenCoBrandPage(Desktop& desktop)
{
    openPage(desktop, WebPageKind::CoBrandPage);
}

void OpenOnlineHelpPage(Desktop& desktop)
{
    openPage(desktop, WebPageKind::OnlineHelpPage);
}

void OpenDownloadPage(Desktop& desktop)
{
    openPage(desktop, WebPageKind::DownloadPage);
}

int CoBrandRandomNumber(double r)
{
    // Ties go to the even neighbour, written out so that the result does not
    // depend on the floating-point rounding mode in force.
    const double x = r * 6.0 + 1.0;
    const double below = std::floor(x);
    const double fraction = x - below;
    double rounded = below;
    // Example: r = 0.25 gives x = 2.5; below is 2, which is even, so the result stays 2. With r =
    // 0.75, x = 5.5 and below 5 is odd, so the result is 6.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0))
        rounded = below + 1.0;
    return static_cast<int>(rounded);
}

BannerChoice BannerChoiceFor(int coBrandRandomNumber)
{
    switch (coBrandRandomNumber) {
    case 2:
    case 4:
    case 6:
        return BannerChoice::FullBrand;
    case 1:
    case 3:
    case 5:
        return BannerChoice::CoBrand;
    // Reached by 7, which comes only when x is above 6.5, and by any value outside 1 to 7.
    default:
        return BannerChoice::KeepLayout;
    }
}

BannerChoice CoBrand_Randomize(Desktop& desktop, QWidget& lblCobrand, QWidget& lblFullBrand)
{
    const BannerChoice choice = BannerChoiceFor(CoBrandRandomNumber(desktop.randomUnit()));
    // KeepLayout raises neither label, so the current stacking stays.
    if (choice == BannerChoice::FullBrand)
        lblFullBrand.raise();
    else if (choice == BannerChoice::CoBrand)
        lblCobrand.raise();
    return choice;
}

} // namespace beadstar
