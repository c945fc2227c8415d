// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "frmabout.h"

#include "linktexts.h"
#include "modalsession.h"
#include "theme.h"
#include "ui_frmabout.h"
#include "webpage.h"

#include <QPixmap>

using namespace Qt::Literals::StringLiterals;

namespace beadstar {

frmAbout::frmAbout(Desktop& desktop, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::CustomizeWindowHint)
    , m_desktop(desktop)
    , m_ui(std::make_unique<Ui::frmAbout>())
{
    setUpThemedForm(*m_ui, this);
    placeWindow(*this);
    setModal(true);

    m_ui->picIcon->setPixmap(QPixmap(u":/icons/beadstar-32.png"_s));
    m_ui->Label1->setText(aboutDescriptionText());
    m_ui->Label3->setText(aboutOfferText());
    m_ui->lblHomePage->setText(aboutHomePageText());
    m_ui->cmdOK->setAutoDefault(true);
    m_ui->cmdOK->setFocus();

    // Esc and the close box reject the dialog, which closes it just as OK does.
    connect(m_ui->cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->lblHomePage, &LinkLabel::clicked, this, [this] { OpenWebPage(m_desktop, WebPageKind::HomePage); });
    // The details link offers the fully branded copy, as the text above it does.
    connect(m_ui->lblCoBrand, &LinkLabel::clicked, this,
            [this] { OpenWebPage(m_desktop, WebPageKind::FullyBrandedPage); });
}

frmAbout::~frmAbout() = default;

void frmAbout::showModal(Desktop& desktop)
{
    // Not parented to any window, so that no window's end can free it while
    // it runs.
    const ModalSession session;
    frmAbout about(desktop);
    about.setWindowModality(Qt::ApplicationModal);
    about.exec();
}

} // namespace beadstar
