// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "ui/programwindow.h"

#include "core/linktexts.h"
#include "ui/aboutdialog.h"
#include "ui/linklabel.h"
#include "ui/webpage.h"

#include <QAction>

namespace beadstar {

void setUpProgramWindowParts(Desktop& desktop, const ProgramWindowParts& parts,
                             const std::function<bool()>& acceptsCommands)
{
    parts.coBrandBanner->setText(coBrandBannerText());
    parts.fullBrandBanner->setText(fullBrandBannerText());
    // The co-brand banner starts in front; the start-up may swap them once.
    parts.coBrandBanner->raise();

    Desktop* const seam = &desktop;
    const auto opens = [seam, acceptsCommands](WebPageKind kind) {
        return [seam, kind, acceptsCommands] {
            if (acceptsCommands())
                openWebPage(*seam, kind);
        };
    };
    QObject::connect(parts.onlineHelpAction, &QAction::triggered, parts.onlineHelpAction,
                     opens(WebPageKind::OnlineHelpPage));
    QObject::connect(parts.visitUsAction, &QAction::triggered, parts.visitUsAction, opens(WebPageKind::HomePage));
    QObject::connect(parts.updateAction, &QAction::triggered, parts.updateAction, opens(WebPageKind::DownloadPage));
    QObject::connect(parts.donateAction, &QAction::triggered, parts.donateAction, opens(WebPageKind::DonatePage));
    QObject::connect(parts.aboutAction, &QAction::triggered, parts.aboutAction, [seam, acceptsCommands] {
        if (acceptsCommands())
            AboutDialog::showModal(*seam);
    });
    QObject::connect(parts.coBrandBanner, &LinkLabel::clicked, parts.coBrandBanner, opens(WebPageKind::CoBrandPage));
    QObject::connect(parts.fullBrandBanner, &LinkLabel::clicked, parts.fullBrandBanner,
                     opens(WebPageKind::FullyBrandedPage));
}

QList<QKeySequence> quitShortcuts()
{
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Quit);
    if (keys.isEmpty())
        keys << QKeySequence(Qt::CTRL | Qt::Key_Q);
    return keys;
}

BannerChoice chooseBanner(Desktop& desktop, QWidget& coBrandBanner, QWidget& fullBrandBanner)
{
    const BannerChoice choice = bannerChoiceFor(coBrandRandomNumber(desktop.randomUnit()));
    if (choice == BannerChoice::FullBrand)
        fullBrandBanner.raise();
    else if (choice == BannerChoice::CoBrand)
        coBrandBanner.raise();
    return choice;
}

} // namespace beadstar
