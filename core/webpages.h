// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

#include <QString>
#include <QUrl>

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
QString makerMainSite();
QString makerHelpSite();
QString programSite();
// programSite followed by "/": the value of the referral's taf6.
QString programSiteRoot();
// The maker's main site as people write it: host only, no scheme.
QString makerMainSiteDisplayName();

// The full address of a page (the refer-a-friend page without its query).
QUrl webPageUrl(WebPageKind kind);

enum class BannerChoice
{
    FullBrand,  // 2, 4, 6
    CoBrand,    // 1, 3, 5
    KeepLayout, // 7
};

// r x 6 + 1 rounded half to even, for r in [0, 1): 1..7.
int coBrandRandomNumber(double r);
BannerChoice bannerChoiceFor(int number);

} // namespace beadstar
