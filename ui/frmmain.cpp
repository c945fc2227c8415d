// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "frmmain.h"

#include "birthdetails.h"
#include "carelists.h"
#include "linktexts.h"
#include "modalsession.h"
#include "programwindow.h"
#include "readingflows.h"
#include "theme.h"
#include "translation.h"
#include "ui_frmmain.h"
#include "webpage.h"

#include <QCloseEvent>

#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace beadstar {

namespace {

// Only a missing name is shown as an error; every other refusal of the birth details is shown as
// information.
MessageIcon refusalIcon(BirthDetailsRefusal refusal)
{
    return refusal == BirthDetailsRefusal::NameMissing ? MessageIcon::Critical : MessageIcon::Information;
}

} // namespace

frmMain::frmMain(Desktop& desktop, ReadingRecord& record, QWidget* parent)
    : QMainWindow(parent)
    , m_desktop(desktop)
    , m_record(record)
    , m_ui(std::make_unique<Ui::frmMain>())
{
    setUpThemedForm(*m_ui, this);
    placeWindow(*this);

    // Loading: the lists in the order day, month, year, then the benefits.
    m_ui->cboDate->addItems(dayEntries());
    // The list shows the months in the program's language; the reading takes
    // the month by its place in the list.
    for (const QString& month : monthNames())
        m_ui->cboMonth->addItem(shownContent(month));
    m_ui->cboYear->addItems(yearEntries());
    QStringList benefits;
    for (const QString& line : BenefitsList())
        benefits << shownContent(line);
    m_ui->lblLabel0->setText(benefits.join(u'\n'));
    // Each list starts on its first entry rather than with nothing chosen.
    for (auto* list : {m_ui->cboDate, m_ui->cboMonth, m_ui->cboYear})
        list->setCurrentIndex(0);

    m_ui->Label14->setText(forumInvitationText());
    // The shared parts of the window use the same gate as this window's own commands, so they take
    // no commands once it has ended or while a modal dialog runs.
    setUpProgramWindowParts(m_desktop, programWindowParts(*m_ui), [this] { return acceptsCommands(); });

    connect(m_ui->cmdProceed, &QPushButton::clicked, this, &frmMain::cmdProceed_Click);
    connect(m_ui->cmdOpen, &QPushButton::clicked, this, &frmMain::cmdOpen_Click);
    connect(m_ui->mnuExit, &QAction::triggered, this, &QWidget::close);
    connect(m_ui->Label14, &LinkLabel::clicked, this, [this] {
        if (acceptsCommands())
            OpenWebPage(m_desktop, WebPageKind::HomePage);
    });

    m_ui->txtName->setFocus();
}

frmMain::~frmMain() = default;

QLabel& frmMain::coBrandBanner() const
{
    return *m_ui->lblCobrand;
}

QLabel& frmMain::fullBrandBanner() const
{
    return *m_ui->lblFullBrand;
}

bool frmMain::acceptsCommands() const
{
    return !m_ended && !ModalSession::isRunning();
}

// The flag lets closeEvent accept the close even while a dialog runs, and keeps it from announcing
// leaving, since closing to show a reading is not leaving the program.
void frmMain::closeForReading()
{
    m_closingForReading = true;
    close();
}

void frmMain::closeEvent(QCloseEvent* event)
{
    // The close box and Exit wait for a running dialog: the handler that
    // opened it still needs this window when the dialog returns.
    if (ModalSession::isRunning() && !m_closingForReading) {
        event->ignore();
        return;
    }
    event->accept();
    m_ended = true;
    // std::exchange hands back the old flag, so leaving is emitted on the first accepted close
    // only; a second close finds true and returns.
    if (m_closingForReading || std::exchange(m_leavingAnnounced, true))
        return;
    emit leaving();
}

void frmMain::cmdProceed_Click()
{
    if (!acceptsCommands())
        return;
    const QString name = m_ui->txtName->text();
    // Day and month stay as their places in the lists, counted from zero, and the year as its list
    // text; CheckBirthDetails and fillReadingRecord both take them in this form.
    const int day = m_ui->cboDate->currentIndex();
    const int month = m_ui->cboMonth->currentIndex();
    const QString year = m_ui->cboYear->currentText();
    const BirthDetailsRefusal refusal = CheckBirthDetails(name, day, month, year);
    if (refusal != BirthDetailsRefusal::None) {
        m_desktop.showMessage(refusalIcon(refusal), refusalMessage(refusal));
        if (refusal == BirthDetailsRefusal::NameMissing)
            m_ui->txtName->setFocus();
        return;
    }
    fillReadingRecord(m_record, name, day, month, year);
    // The window is ended before the signal, so any command that reaches it from then on is
    // refused.
    m_ended = true;
    emit readingMade();
}

void frmMain::cmdOpen_Click()
{
    if (!acceptsCommands())
        return;
    // When openReading returns false the window stays as it was and keeps taking commands.
    if (openReading(m_desktop, m_record)) {
        m_ended = true;
        emit readingOpened();
    }
}

} // namespace beadstar
