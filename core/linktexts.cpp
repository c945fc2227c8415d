#include "linktexts.h"

#include "webpages.h"

using namespace Qt::Literals::StringLiterals;

namespace beadstar {

QString forumInvitationText()
{
    return u"Any questions on Rudraksha or a sign? Ask them in our free web forum at "_s + makerMainSiteDisplayName() +
           u"."_s;
}

QString boardInvitationText()
{
    return u"Talk over your reading with others on our free online discussion board at "_s + makerMainSiteDisplayName();
}

QString coBrandBannerText()
{
    return u"Co-brand this software for your site. Put your own name, logo and web address on Beadstar and give it "
           u"away to your visitors, so that each reading brings them back to you. Click here"_s;
}

QString fullBrandBannerText()
{
    return u"Home Business Opportunity. Have Beadstar fully branded as your own program, and sell it or give it away "
           u"from your web site, all profits yours. Click for details."_s;
}

QString aboutDescriptionText()
{
    return u"Beadstar gives you the benefits of using Rudraksha beads chosen for your sun sign, with your sign's full "
           u"profile and care guidance. Enter your name and birth date for a reading that you can save and reopen."_s;
}

QString aboutOfferText()
{
    return u"Home Business Opportunity. Start your own Internet business with a fully branded copy of this software, "
           u"sold under your firm's name."_s;
}

QString aboutHomePageText()
{
    return u"Click here to visit "_s + MakerMainSite();
}

QString sampleFamousPersons()
{
    return u"Walt Disney, Jane Austen, Mark Twain, Winston Churchill, Ludwig van Beethoven, Emily Dickinson, "
           u"Bruce Lee"_s;
}

} // namespace beadstar
