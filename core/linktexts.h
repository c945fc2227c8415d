// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

#include <QString>

namespace beadstar {

// The wording of the windows' link labels and blurbs. Those that name the
// maker's site take its configured address, so a rebranded build says the
// right thing.
QString forumInvitationText();  // frmMain Label14, two sentences
QString boardInvitationText();  // frmBeadstarResult Label61, one line
QString coBrandBannerText();    // lblCobrand of both windows
QString fullBrandBannerText();  // lblFullBrand of both windows
QString aboutDescriptionText(); // frmAbout Label1
QString aboutOfferText();       // frmAbout Label3
QString aboutHomePageText();    // frmAbout lblHomePage

// The seven people the result window lists before a reading is shown.
QString sampleFamousPersons();

} // namespace beadstar
