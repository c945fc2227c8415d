// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "frmbeadstarresult.h"

#include "documenttarget.h"
#include "linktexts.h"
#include "modalsession.h"
#include "printablereport.h"
#include "programwindow.h"
#include "readingflows.h"
#include "reportcomposer.h"
#include "signtable.h"
#include "theme.h"
#include "translation.h"
#include "ui_frmbeadstarresult.h"
#include "webpage.h"

#include <QCloseEvent>
#include <QMenu>
#include <QRegularExpression>
#include <QScrollBar>

#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace beadstar {

frmBeadstarResult::frmBeadstarResult(Desktop& desktop, const ReadingRecord& record, QWidget* parent)
    : QMainWindow(parent)
    , m_desktop(desktop)
    , m_record(record)
    , m_ui(std::make_unique<Ui::frmBeadstarResult>())
{
    setUpThemedForm(*m_ui, this);
    placeWindow(*this);

    for (QLabel* caption : m_ui->fraSunSign->findChildren<QLabel*>(QRegularExpression(u"^lblCaption\\d+$"_s)))
        caption->adjustSize();
    m_ui->lblResult9->setText(sampleFamousPersons());
    for (auto* value : m_ui->fraSunSign->findChildren<QLabel*>(QRegularExpression(u"^lblResult[0-8]$"_s)))
        value->adjustSize();

    for (auto* traits : {m_ui->txtTraits0, m_ui->txtTraits1}) {
        traits->setReadOnly(true);
        traits->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        traits->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }
    showSignPicture(u"Aquarius"_s);
    setReportReadOnly(true);

    m_ui->Label61->setText(boardInvitationText());
    setUpProgramWindowParts(m_desktop, programWindowParts(*m_ui), [this] { return acceptsCommands(); });

    connect(m_ui->TS, &QTabWidget::currentChanged, this, &frmBeadstarResult::TS_Click);
    m_ui->TS->setCurrentIndex(0);
    TS_Click(0);

    connect(m_ui->cmdBack, &QPushButton::clicked, this, &frmBeadstarResult::goBack);
    connect(m_ui->mnuBack, &QAction::triggered, this, &frmBeadstarResult::goBack);
    connect(m_ui->mnuExit, &QAction::triggered, this, &QWidget::close);
    connect(m_ui->cmdSave, &QPushButton::clicked, this, [this] {
        if (acceptsCommands())
            saveReading(m_desktop, m_record);
    });
    connect(m_ui->Label61, &LinkLabel::clicked, this, [this] {
        if (acceptsCommands())
            OpenWebPage(m_desktop, WebPageKind::HomePage);
    });

    // Printing lives in the report box's menu and on Ctrl+P, so the window's
    // own menus stay as they have always been.
    m_printAction = new QAction(tr("Print…"), this);
    m_printAction->setObjectName(u"actPrint"_s);
    m_printAction->setShortcut(QKeySequence::Print);
    m_printAction->setShortcutContext(Qt::WindowShortcut);
    addAction(m_printAction);
    connect(m_printAction, &QAction::triggered, this, &frmBeadstarResult::printReport);
    m_exportAction = new QAction(tr("Export as PDF…"), this);
    m_exportAction->setObjectName(u"actExportPdf"_s);
    connect(m_exportAction, &QAction::triggered, this, &frmBeadstarResult::exportReport);
    m_ui->RTB->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_ui->RTB, &QWidget::customContextMenuRequested, this, &frmBeadstarResult::showReportMenu);
}

frmBeadstarResult::~frmBeadstarResult() = default;

void frmBeadstarResult::ShowSignProfile()
{
    const std::optional<int> index = FindSignIndex(m_record.SunSign);
    if (!index)
        return;
    const SignProfile& profile = SignTable()[static_cast<std::size_t>(*index)];
    const QString values[] = {profile.SignName,      profile.Element,      profile.Planet,     profile.LuckyNumber,
                              profile.LuckyColor,    profile.LuckyDay,     profile.BirthStone, profile.Quality,
                              profile.Compatibility, profile.FamousPersons};
    QLabel* const labels[] = {m_ui->lblResult0, m_ui->lblResult1, m_ui->lblResult2, m_ui->lblResult3, m_ui->lblResult4,
                              m_ui->lblResult5, m_ui->lblResult6, m_ui->lblResult7, m_ui->lblResult8, m_ui->lblResult9};
    for (std::size_t row = 0; row < std::size(labels); ++row) {
        labels[row]->setText(shownContent(values[row]));
        // Row 9 keeps its two-line area; the others fit their text.
        if (labels[row] != m_ui->lblResult9)
            labels[row]->adjustSize();
    }
    // Through the document: the box's own setPlainText lays the text out a
    // second time to bring the cursor into view, and the box lays it out
    // again at its real width when the window is shown.
    m_ui->txtTraits0->document()->setPlainText(shownContent(profile.PositiveTraits));
    m_ui->txtTraits1->document()->setPlainText(shownContent(profile.NegativeTraits));
    showSignPicture(profile.SignName);
}

void frmBeadstarResult::showReport()
{
    DocumentTarget target(*m_ui->RTB->document(), [this](bool readOnly) { setReportReadOnly(readOnly); });
    ComposeBeadReport(m_record, target);
    m_ui->RTB->moveCursor(QTextCursor::Start);
}

bool frmBeadstarResult::acceptsCommands() const
{
    return !m_ended && !ModalSession::isRunning();
}

void frmBeadstarResult::goBack()
{
    if (!acceptsCommands())
        return;
    m_ended = true;
    emit backRequested();
}

void frmBeadstarResult::printReport()
{
    if (!acceptsCommands())
        return;
    QTextDocument document;
    composePrintableReport(m_record, document);
    m_desktop.print(document, this);
}

void frmBeadstarResult::exportReport()
{
    if (!acceptsCommands())
        return;
    exportReading(m_desktop, m_record);
}

void frmBeadstarResult::showReportMenu(const QPoint& position)
{
    if (!acceptsCommands())
        return;
    // The position comes in viewport coordinates; the menu looks for a link
    // at a document position.
    const QPoint scrolled(m_ui->RTB->horizontalScrollBar()->value(), m_ui->RTB->verticalScrollBar()->value());
    QMenu* menu = m_ui->RTB->createStandardContextMenu(position + scrolled);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addSeparator();
    menu->addAction(m_printAction);
    menu->addAction(m_exportAction);
    menu->popup(m_ui->RTB->viewport()->mapToGlobal(position));
}

void frmBeadstarResult::closeEvent(QCloseEvent* event)
{
    // The close box and Exit wait for a running dialog: the handler that
    // opened it still needs this window when the dialog returns.
    if (ModalSession::isRunning()) {
        event->ignore();
        return;
    }
    event->accept();
    m_ended = true;
    if (!std::exchange(m_leavingAnnounced, true))
        emit leaving();
}

void frmBeadstarResult::TS_Click(int index)
{
    QWidget* front = index == 0 ? m_ui->fraSunSign : m_ui->fraAstroDesign;
    QWidget* back = index == 0 ? m_ui->fraAstroDesign : m_ui->fraSunSign;
    // Hiding the frame behind also keeps its controls out of the Tab order.
    back->hide();
    front->show();
    front->raise();
}

void frmBeadstarResult::setReportReadOnly(bool readOnly)
{
    m_ui->RTB->setReadOnly(readOnly);
    // A read-only QTextEdit drops keyboard selection; the reader still wants
    // to select and copy with the keyboard.
    if (readOnly)
        m_ui->RTB->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void frmBeadstarResult::showSignPicture(const QString& signName)
{
    m_ui->picSunSign->setPixmap(QPixmap(u":/signs/%1.jpg"_s.arg(signName.toLower())));
}

} // namespace beadstar
