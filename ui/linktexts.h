#pragma once

#include <QString>

namespace beadstar {

// The wording of the windows' link labels and blurbs. Those that name the
// maker's site take its configured address, so a rebranded build says the
// right thing.
QString ForumInvitationText();  // frmMain Label14, two sentences
QString BoardInvitationText();  // frmBeadstarResult Label61, one line
QString CoBrandBannerText();    // lblCobrand of both windows
QString FullBrandBannerText();  // lblFullBrand of both windows
QString AboutDescriptionText(); // frmAbout Label1
QString AboutOfferText();       // frmAbout Label3
QString AboutHomePageText();    // frmAbout lblHomePage

// The seven people the result window lists before a reading is shown.
QString SampleFamousPersons();

} // namespace beadstar
