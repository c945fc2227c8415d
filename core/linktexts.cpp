// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "core/linktexts.h"

#include "core/buildconfig.h"
#include "core/webpages.h"

#include <QCoreApplication>

namespace beadstar {

// Takes no arguments; the returned text depends only on the loaded translation and the configured
// maker site.
QString forumInvitationText()
{
    // Translation comes first, then arg() fills %1 with makerMainSiteDisplayName(), so a
    // translator can move %1 anywhere in the sentence.
    return QCoreApplication::translate("LinkTexts",
                                       "Any questions on Rudraksha or a sign? Ask them in our free web forum at %1.")
        .arg(makerMainSiteDisplayName());
}

QString boardInvitationText()
{
    // Works the same way as the forum invitation: it is translated under "LinkTexts", then %1
    // takes the site's display name.
    return QCoreApplication::translate("LinkTexts",
                                       "Talk over your reading with others on our free online discussion board at %1")
        .arg(makerMainSiteDisplayName());
}

QString coBrandBannerText()
{
    // Holds no %1, so the text stays the same whatever maker site is configured.
    return QCoreApplication::translate(
        "LinkTexts",
        "Co-brand this software for your site. Put your own name, logo and web address on Beadstar and give it "
        "away to your visitors, so that each reading brings them back to you. Click here");
}

QString fullBrandBannerText()
{
    // A fixed translatable text that no site setting changes.
    return QCoreApplication::translate(
        "LinkTexts",
        "Home Business Opportunity. Have Beadstar fully branded as your own program, and sell it or give it away "
        "from your web site, all profits yours. Click for details.");
}

QString aboutDescriptionText()
{
    // A plain translatable text with no placeholder.
    return QCoreApplication::translate(
        "LinkTexts",
        "Beadstar gives you the benefits of using Rudraksha beads chosen for your sun sign, with your sign's full "
        "profile and care guidance. Enter your name and birth date for a reading that you can save and reopen.");
}

QString aboutOfferText()
{
    // A plain translatable text with no placeholder.
    return QCoreApplication::translate(
        "LinkTexts",
        "Home Business Opportunity. Start your own Internet business with a fully branded copy of this software, "
        "sold under your firm's name.");
}

QString aboutHomePageText()
{
    // Fills %1 with makerMainSite(), where the invitation texts use makerMainSiteDisplayName().
    return QCoreApplication::translate("LinkTexts", "Click here to visit %1").arg(makerMainSite());
}

QString programTitle()
{
    // BEADSTAR_VERSION is joined to the literal by the preprocessor, so it must expand to a string
    // literal. The title is not translated.
    return QStringLiteral("Beadstar v" BEADSTAR_VERSION);
}

QString sampleFamousPersons()
{
    // The whole list is one translatable text, so a translator can change the order or the
    // spelling of the names.
    return QCoreApplication::translate(
        "LinkTexts", "Walt Disney, Jane Austen, Mark Twain, Winston Churchill, Ludwig van Beethoven, Emily Dickinson, "
                     "Bruce Lee");
}

} // namespace beadstar
