// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "ui/programwindow.h"

#include "core/linktexts.h"
#include "ui/aboutdialog.h"
#include "ui/commandguard.h"
#include "ui/linklabel.h"
#include "ui/webpage.h"

#include <QAction>

namespace beadstar {

void setUpProgramWindowParts(Desktop& desktop, const ProgramWindowParts& parts, CommandGuard& guard)
{
    parts.coBrandBanner->setText(coBrandBannerText());
    parts.fullBrandBanner->setText(fullBrandBannerText());
    // The co-brand banner starts in front; the start-up may swap them once.
    parts.coBrandBanner->raise();

    // opens makes one handler per page kind; each handler holds a plain pointer to desktop and
    // follows it only when triggered, so desktop must outlive every connection made here.
    Desktop* const seam = &desktop;
    const auto opens = [seam](WebPageKind kind) {
        return [seam, kind] {
            openWebPage(*seam, kind);
        };
    };
    guard.connect(parts.onlineHelpAction, &QAction::triggered, opens(WebPageKind::OnlineHelpPage));
    guard.connect(parts.visitUsAction, &QAction::triggered, opens(WebPageKind::HomePage));
    guard.connect(parts.updateAction, &QAction::triggered, opens(WebPageKind::DownloadPage));
    guard.connect(parts.donateAction, &QAction::triggered, opens(WebPageKind::DonatePage));
    // About takes the same desktop pointer and shows its dialog modally from inside the triggered
    // handler.
    guard.connect(parts.aboutAction, &QAction::triggered, [seam] { AboutDialog::showModal(*seam); });
    guard.connect(parts.coBrandBanner, &LinkLabel::clicked, opens(WebPageKind::CoBrandPage));
    guard.connect(parts.fullBrandBanner, &LinkLabel::clicked, opens(WebPageKind::FullyBrandedPage));
}

QList<QKeySequence> quitShortcuts()
{
    // A non-empty list from the platform is returned as it is, without Ctrl+Q added; only an empty
    // one gets the Ctrl+Q fallback.
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Quit);
    if (keys.isEmpty())
        keys << QKeySequence(Qt::CTRL | Qt::Key_Q);
    return keys;
}

BannerChoice chooseBanner(Desktop& desktop, QWidget& coBrandBanner, QWidget& fullBrandBanner)
{
    // desktop.randomUnit feeds coBrandRandomNumber, whose result bannerChoiceFor turns into a
    // choice; only FullBrand or CoBrand raises a banner, and any other choice leaves the stacking
    // as it was.
    const BannerChoice choice = bannerChoiceFor(coBrandRandomNumber(desktop.randomUnit()));
    if (choice == BannerChoice::FullBrand)
        fullBrandBanner.raise();
    else if (choice == BannerChoice::CoBrand)
        coBrandBanner.raise();
    return choice;
}

} // namespace beadstar
