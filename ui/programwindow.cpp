// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "programwindow.h"

#include "frmabout.h"
#include "linklabel.h"
#include "linktexts.h"
#include "webpage.h"

#include <QAction>

namespace beadstar {

void setUpProgramWindowParts(Desktop& desktop, const ProgramWindowParts& parts,
                             const std::function<bool()>& acceptsCommands)
{
    parts.lblCobrand->setText(coBrandBannerText());
    parts.lblFullBrand->setText(fullBrandBannerText());
    // The co-brand banner starts in front; the start-up may swap them once.
    parts.lblCobrand->raise();

    Desktop* const seam = &desktop;
    const auto opens = [seam, acceptsCommands](WebPageKind kind) {
        return [seam, kind, acceptsCommands] {
            if (acceptsCommands())
                OpenWebPage(*seam, kind);
        };
    };
    QObject::connect(parts.mnuOnline, &QAction::triggered, parts.mnuOnline, opens(WebPageKind::OnlineHelpPage));
    QObject::connect(parts.mnuVisit, &QAction::triggered, parts.mnuVisit, opens(WebPageKind::HomePage));
    QObject::connect(parts.mnuUpdate, &QAction::triggered, parts.mnuUpdate, opens(WebPageKind::DownloadPage));
    QObject::connect(parts.mnuDonate, &QAction::triggered, parts.mnuDonate, opens(WebPageKind::DonatePage));
    QObject::connect(parts.mnuAbout, &QAction::triggered, parts.mnuAbout, [seam, acceptsCommands] {
        if (acceptsCommands())
            frmAbout::showModal(*seam);
    });
    QObject::connect(parts.lblCobrand, &LinkLabel::clicked, parts.lblCobrand, opens(WebPageKind::CoBrandPage));
    QObject::connect(parts.lblFullBrand, &LinkLabel::clicked, parts.lblFullBrand, opens(WebPageKind::FullyBrandedPage));
}

BannerChoice CoBrand_Randomize(Desktop& desktop, QWidget& lblCobrand, QWidget& lblFullBrand)
{
    const BannerChoice choice = bannerChoiceFor(coBrandRandomNumber(desktop.randomUnit()));
    if (choice == BannerChoice::FullBrand)
        lblFullBrand.raise();
    else if (choice == BannerChoice::CoBrand)
        lblCobrand.raise();
    return choice;
}

} // namespace beadstar
