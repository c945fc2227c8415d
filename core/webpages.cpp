// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "core/webpages.h"

#include "core/buildconfig.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace beadstar {

namespace {

// A packager may write the base address with a trailing slash; the paths
// below bring their own.
QString configuredSite(const char* address)
{
    QString site = QString::fromUtf8(address);
    while (site.endsWith(u'/'))
        site.chop(1);
    return site;
}

struct WebPage
{
    WebPageKind kind;
    QString (*site)();
    const char16_t* path;
};

const WebPage kWebPages[] = {
    {WebPageKind::HomePage, makerMainSite, u""},
    {WebPageKind::SoftwareCataloguePage, makerMainSite, u"/starloomsoftwares"},
    {WebPageKind::ReferAFriendPage, makerMainSite, u"/strl-refer-a-friend.php"},
    {WebPageKind::DonatePage, makerHelpSite, u"/donate.html"},
    {WebPageKind::FullyBrandedPage, makerHelpSite, u"/fully-branded.html"},
    {WebPageKind::CoBrandPage, makerHelpSite, u"/co-brand.html"},
    {WebPageKind::OnlineHelpPage, programSite, u"/beadstar-help.html"},
    {WebPageKind::DownloadPage, programSite, u"/download-beadstar.html"},
};

} // namespace

QString makerMainSite()
{
    return configuredSite(BEADSTAR_MAKER_MAIN_SITE);
}

QString makerHelpSite()
{
    return configuredSite(BEADSTAR_MAKER_HELP_SITE);
}

QString programSite()
{
    return configuredSite(BEADSTAR_PROGRAM_SITE);
}

QString programSiteRoot()
{
    return programSite() + u'/';
}

QString makerMainSiteDisplayName()
{
    return QUrl(makerMainSite()).host();
}

QUrl webPageUrl(WebPageKind kind)
{
    for (const WebPage& page : kWebPages) {
        if (page.kind == kind)
            return QUrl(page.site() + QString::fromUtf16(page.path));
    }
    return {};
}

int coBrandRandomNumber(double r)
{
    // Ties go to the even neighbour, written out so that the result does not
    // depend on the floating-point rounding mode in force.
    const double x = r * 6.0 + 1.0;
    const double below = std::floor(x);
    const double fraction = x - below;
    double rounded = below;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0))
        rounded = below + 1.0;
    return static_cast<int>(rounded);
}

BannerChoice bannerChoiceFor(int number)
{
    switch (number) {
    case 2:
    case 4:
    case 6:
        return BannerChoice::FullBrand;
    case 1:
    case 3:
    case 5:
        return BannerChoice::CoBrand;
    default:
        return BannerChoice::KeepLayout;
    }
}

} // namespace beadstar
