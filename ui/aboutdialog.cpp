// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "ui/aboutdialog.h"
#include "core/picturepaths.h"

#include "core/linktexts.h"
#include "platform/modalsession.h"
#include "ui/theme.h"
#include "ui/webpage.h"
#include "ui_aboutdialog.h"

#include <QPixmap>

using namespace Qt::Literals::StringLiterals;

namespace beadstar {

AboutDialog::AboutDialog(Desktop& desktop, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::CustomizeWindowHint)
    , m_desktop(desktop)
    , m_ui(std::make_unique<Ui::AboutDialog>())
{
    setUpThemedForm(*m_ui, this);
    setWindowTitle(programTitle());
    m_ui->versionLabel->setText(programTitle());
    placeWindow(*this);
    setModal(true);

    m_ui->iconLabel->setPixmap(QPixmap(programIconPath()));
    m_ui->descriptionLabel->setText(aboutDescriptionText());
    m_ui->offerLabel->setText(aboutOfferText());
    m_ui->homePageLink->setText(aboutHomePageText());
    m_ui->okButton->setAutoDefault(true);
    m_ui->okButton->setFocus();

    // Esc and the close box reject the dialog, which closes it just as OK does.
    connect(m_ui->okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->homePageLink, &LinkLabel::clicked, this, [this] { openWebPage(m_desktop, WebPageKind::HomePage); });
    // The details link offers the fully branded copy, as the text above it does.
    connect(m_ui->detailsLink, &LinkLabel::clicked, this,
            [this] { openWebPage(m_desktop, WebPageKind::FullyBrandedPage); });
}

AboutDialog::~AboutDialog() = default;

void AboutDialog::showModal(Desktop& desktop)
{
    // Not parented to any window, so that no window's end can free it while
    // it runs.
    const ModalSession session;
    AboutDialog about(desktop);
    about.setWindowModality(Qt::ApplicationModal);
    about.exec();
}

} // namespace beadstar
