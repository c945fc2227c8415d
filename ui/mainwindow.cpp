// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "ui/mainwindow.h"

#include "core/birthdetails.h"
#include "core/carelists.h"
#include "core/linktexts.h"
#include "core/translation.h"
#include "platform/modalsession.h"
#include "ui/programwindow.h"
#include "ui/readingflows.h"
#include "ui/theme.h"
#include "ui/webpage.h"
#include "ui_mainwindow.h"

#include <QCloseEvent>

#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace beadstar {

namespace {

MessageIcon refusalIcon(BirthDetailsRefusal refusal)
{
    return refusal == BirthDetailsRefusal::NameMissing ? MessageIcon::Critical : MessageIcon::Information;
}

} // namespace

MainWindow::MainWindow(Desktop& desktop, QWidget* parent)
    : QMainWindow(parent)
    , m_desktop(desktop)
    , m_ui(std::make_unique<Ui::MainWindow>())
{
    setUpThemedForm(*m_ui, this);
    setWindowTitle(programTitle());
    placeWindow(*this);

    // Loading: the lists in the order day, month, year, then the benefits.
    m_ui->dayList->addItems(dayEntries());
    // The list shows the months in the program's language; the reading takes
    // the month by its place in the list.
    for (const QString& month : monthNames())
        m_ui->monthList->addItem(shownContent(month));
    m_ui->yearList->addItems(yearEntries());
    QStringList benefits;
    for (const QString& line : benefitsList())
        benefits << shownContent(line);
    m_ui->benefitsLabel->setText(benefits.join(u'\n'));
    for (auto* list : {m_ui->dayList, m_ui->monthList, m_ui->yearList})
        list->setCurrentIndex(0);

    m_ui->forumLink->setText(forumInvitationText());
    setUpProgramWindowParts(m_desktop, programWindowParts(*m_ui), [this] { return acceptsCommands(); });

    connect(m_ui->readingButton, &QPushButton::clicked, this, &MainWindow::makeReading);
    connect(m_ui->openButton, &QPushButton::clicked, this, &MainWindow::openSavedReading);
    connect(m_ui->exitAction, &QAction::triggered, this, &QWidget::close);
    connect(m_ui->forumLink, &LinkLabel::clicked, this, [this] {
        if (acceptsCommands())
            openWebPage(m_desktop, WebPageKind::HomePage);
    });

    m_ui->nameEdit->setFocus();
}

MainWindow::~MainWindow() = default;

QLabel& MainWindow::coBrandBanner() const
{
    return *m_ui->coBrandBanner;
}

QLabel& MainWindow::fullBrandBanner() const
{
    return *m_ui->fullBrandBanner;
}

bool MainWindow::acceptsCommands() const
{
    return !m_ended && !ModalSession::isRunning();
}

void MainWindow::closeForReading()
{
    m_closingForReading = true;
    close();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The close box and Exit wait for a running dialog: the handler that
    // opened it still needs this window when the dialog returns.
    if (ModalSession::isRunning() && !m_closingForReading) {
        event->ignore();
        return;
    }
    event->accept();
    m_ended = true;
    if (m_closingForReading || std::exchange(m_leavingAnnounced, true))
        return;
    emit leaving();
}

void MainWindow::makeReading()
{
    if (!acceptsCommands())
        return;
    const QString name = m_ui->nameEdit->text();
    const int day = m_ui->dayList->currentIndex();
    const int month = m_ui->monthList->currentIndex();
    const QString year = m_ui->yearList->currentText();
    const BirthDetailsRefusal refusal = checkBirthDetails(name, day, month, year);
    if (refusal != BirthDetailsRefusal::None) {
        m_desktop.showMessage(refusalIcon(refusal), refusalMessage(refusal));
        if (refusal == BirthDetailsRefusal::NameMissing)
            m_ui->nameEdit->setFocus();
        return;
    }
    m_ended = true;
    emit readingMade(readingFrom(name, day, month, year));
}

void MainWindow::openSavedReading()
{
    if (!acceptsCommands())
        return;
    if (const std::optional<Reading> reading = openReading(m_desktop)) {
        m_ended = true;
        emit readingOpened(*reading);
    }
}

} // namespace beadstar
