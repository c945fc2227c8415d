// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

#include <QString>

namespace beadstar {

// The wording of the windows' link labels and blurbs. Those that name the
// maker's site take its configured address, so a rebranded build says the
// right thing.
QString forumInvitationText();  // MainWindow forumLink, two sentences
QString boardInvitationText();  // ResultWindow forumLink, one line
QString coBrandBannerText();    // coBrandBanner of both windows
QString fullBrandBannerText();  // fullBrandBanner of both windows
QString aboutDescriptionText(); // AboutDialog descriptionLabel
QString aboutOfferText();       // AboutDialog offerLabel
QString aboutHomePageText();    // AboutDialog homePageLink

// "Beadstar v" and the program's version: every window's title, and the
// name at the top of About and of the farewell window.
QString programTitle();

// The seven people the result window lists before a reading is shown.
QString sampleFamousPersons();

} // namespace beadstar
