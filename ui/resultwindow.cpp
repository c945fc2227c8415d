// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "ui/resultwindow.h"

#include "core/linktexts.h"
#include "core/picturepaths.h"
#include "report/documenttarget.h"
#include "report/printablereport.h"
#include "report/readingcontent.h"
#include "report/reportcomposer.h"
#include "ui/commandguard.h"
#include "ui/programwindow.h"
#include "ui/readingdrop.h"
#include "ui/readingflows.h"
#include "ui/theme.h"
#include "ui/webpage.h"
#include "ui_resultwindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QScrollBar>

using namespace Qt::Literals::StringLiterals;

namespace beadstar {

ResultWindow::ResultWindow(Desktop& desktop, FileHistory* history, QWidget* parent)
    : QMainWindow(parent)
    , m_desktop(desktop)
    , m_history(history)
    , m_ui(std::make_unique<Ui::ResultWindow>())
    , m_commands(new CommandGuard(*this))
{
    setUpThemedForm(*m_ui, this);
    setWindowTitle(programTitle());
    placeWindow(*this);

    // The captions are the reading's own, as every layout of it shows them.
    const QList<QLabel*> captions{m_ui->signCaption,          m_ui->elementCaption,        m_ui->planetCaption,
                                  m_ui->luckyNumberCaption,   m_ui->luckyColorCaption,     m_ui->luckyDayCaption,
                                  m_ui->birthStoneCaption,    m_ui->qualityCaption,        m_ui->compatibilityCaption,
                                  m_ui->famousPersonsCaption, m_ui->positiveTraitsCaption, m_ui->negativeTraitsCaption};
    const QStringList captionTexts = signProfileCaptions();
    for (qsizetype row = 0; row < captions.size(); ++row) {
        captions[row]->setText(captionTexts[row]);
        captions[row]->adjustSize();
    }
    m_ui->famousPersonsValue->setText(sampleFamousPersons());
    fitProfileValues();

    // The form's tab order, linked again: Qt 6.4 links a scroll area's
    // viewport into the chain Designer's order builds, so that Tab from a
    // text box or the buttons went round a small loop of its own.
    const QList<QWidget*> tabOrder{m_ui->readingTabs, m_ui->positiveTraitsView, m_ui->negativeTraitsView,
                                   m_ui->reportView,  m_ui->backButton,         m_ui->saveButton};
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);
    // Boxes that only show text hand Tab on to the next control.
    m_ui->reportView->setTabChangesFocus(true);
    for (auto* traits : {m_ui->positiveTraitsView, m_ui->negativeTraitsView}) {
        traits->setTabChangesFocus(true);
        traits->setReadOnly(true);
        traits->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        traits->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }
    showSignPicture(Sign::Aquarius);
    setReportReadOnly(true);

    m_ui->forumLink->setText(boardInvitationText());
    setUpProgramWindowParts(m_desktop, programWindowParts(*m_ui), *m_commands);
    m_commands->connect(m_ui->languageAction, &QAction::triggered, [this] { emit languageSwitchRequested(); });

    m_ui->readingTabs->setCurrentIndex(0);

    m_commands->connect(m_ui->backButton, &QPushButton::clicked, [this] { emit backRequested(); });
    m_commands->connect(m_ui->backAction, &QAction::triggered, [this] { emit backRequested(); });
    m_commands->connect(m_ui->exitAction, &QAction::triggered, [this] { emit leaving(); });
    m_commands->connect(m_ui->saveButton, &QPushButton::clicked, [this] { saveShownReading(); });
    m_commands->connect(m_ui->saveAction, &QAction::triggered, [this] { saveShownReading(); });
    m_ui->saveAction->setShortcuts(QKeySequence::Save);
    m_ui->exitAction->setShortcuts(quitShortcuts());
    new ReadingDropTarget(*this, *m_commands, [this](const QString& path) { openDroppedReading(path); });
    m_commands->connect(m_ui->forumLink, &LinkLabel::clicked,
                        [this] { openWebPage(m_desktop, WebPageKind::HomePage); });

    // Printing and the exports live in the File menu and in the report box's
    // menu, each with its shortcut.
    m_printAction = new QAction(tr("&Print…"), this);
    m_printAction->setObjectName(u"printAction"_s);
    m_printAction->setShortcut(QKeySequence::Print);
    m_printAction->setShortcutContext(Qt::WindowShortcut);
    addAction(m_printAction);
    m_commands->connect(m_printAction, &QAction::triggered, [this] { printReport(); });
    m_previewAction = new QAction(tr("Print Pre&view…"), this);
    m_previewAction->setObjectName(u"printPreviewAction"_s);
    m_previewAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    m_previewAction->setShortcutContext(Qt::WindowShortcut);
    addAction(m_previewAction);
    m_commands->connect(m_previewAction, &QAction::triggered, [this] { previewReport(); });
    m_exportAction = new QAction(tr("Export as P&DF…"), this);
    m_exportAction->setObjectName(u"exportPdfAction"_s);
    m_exportAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    m_commands->connect(m_exportAction, &QAction::triggered, [this] { exportReport(); });
    m_exportPictureAction = new QAction(tr("Export as Pict&ure…"), this);
    m_exportPictureAction->setObjectName(u"exportPictureAction"_s);
    m_exportPictureAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
    m_commands->connect(m_exportPictureAction, &QAction::triggered, [this] { exportReportPicture(); });
    // The shortcuts show beside the entries of the report's menu, whatever
    // the desktop does for other context menus.
    for (QAction* action : {m_printAction, m_previewAction, m_exportAction, m_exportPictureAction})
        action->setShortcutVisibleInContextMenu(true);
    QAction* beforeExit = m_ui->fileMenu->actions().value(m_ui->fileMenu->actions().indexOf(m_ui->exitAction) - 1);
    m_ui->fileMenu->insertActions(beforeExit, {m_printAction, m_previewAction, m_exportAction, m_exportPictureAction});
    m_ui->fileMenu->insertSeparator(m_printAction)->setObjectName(u"printSeparator"_s);
    m_ui->reportView->setContextMenuPolicy(Qt::CustomContextMenu);
    // Shift+F10 opens the menu where the text cursor is, as the Menu key does.
    auto* menuKey = new QAction(m_ui->reportView);
    menuKey->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10));
    menuKey->setShortcutContext(Qt::WidgetShortcut);
    m_ui->reportView->addAction(menuKey);
    connect(menuKey, &QAction::triggered, m_ui->reportView,
            [this] { emit m_ui->reportView->customContextMenuRequested(m_ui->reportView->cursorRect().center()); });
    m_commands->connect(m_ui->reportView, &QWidget::customContextMenuRequested,
                        [this](const QPoint& position) { showReportMenu(position); });
    // A window built ahead is filled while hidden: the traits boxes take
    // their real width now, so that a reading lays their lines out once.
    // The report box is left alone: sized, it would lay the report out
    // again at every step of its composition; unsized, it lays it out once,
    // when shown.
    settleGeometry(*m_ui->positiveTraitsView);
    settleGeometry(*m_ui->negativeTraitsView);
}

ResultWindow::~ResultWindow() = default;

void ResultWindow::showReading(const Reading& reading)
{
    m_reading = reading;
    const ReadingContent content = readingContent(reading);
    showSignProfile(content);
    showReport(content);
}

void ResultWindow::showSignProfile(const ReadingContent& content)
{
    const QList<QLabel*> labels = profileValues();
    for (qsizetype row = 0; row < labels.size(); ++row)
        labels[row]->setText(content.profile[row].text);
    fitProfileValues();
    // Through the document: the box's own setPlainText lays the text out a
    // second time to bring the cursor into view. The boxes have their real
    // width already (see the constructor), so showing the window keeps
    // these lines.
    m_ui->positiveTraitsView->document()->setPlainText(content.traits[0].text);
    m_ui->negativeTraitsView->document()->setPlainText(content.traits[1].text);
    showSignPicture(content.sunSign);
}

void ResultWindow::showReport(const ReadingContent& content)
{
    DocumentTarget target(*m_ui->reportView->document(), [this](bool readOnly) { setReportReadOnly(readOnly); });
    composeReport(content, target);
    m_ui->reportView->moveCursor(QTextCursor::Start);
}

void ResultWindow::printReport()
{
    sendPrintableReport(&Desktop::print);
}

// The very document Print sends, so that the preview shows its pages.
void ResultWindow::previewReport()
{
    sendPrintableReport(&Desktop::printPreview);
}

void ResultWindow::sendPrintableReport(bool (Desktop::*send)(QTextDocument&, QWidget*))
{
    if (!m_reading)
        return;
    QTextDocument document;
    composePrintableReport(*m_reading, document);
    (m_desktop.*send)(document, this);
}

void ResultWindow::exportReport()
{
    if (!m_reading)
        return;
    exportReading(m_desktop, *m_reading, m_history);
}

void ResultWindow::exportReportPicture()
{
    if (!m_reading)
        return;
    exportReadingPicture(m_desktop, *m_reading, m_history);
}

void ResultWindow::saveShownReading()
{
    if (m_reading)
        saveReading(m_desktop, *m_reading, m_history);
}

void ResultWindow::openDroppedReading(const QString& path)
{
    if (const std::optional<Reading> reading = openReadingFile(m_desktop, path, m_history))
        emit readingOpened(*reading);
}

void ResultWindow::showReportMenu(const QPoint& position)
{
    // The position comes in viewport coordinates; the menu looks for a link
    // at a document position.
    const QPoint scrolled(m_ui->reportView->horizontalScrollBar()->value(),
                          m_ui->reportView->verticalScrollBar()->value());
    QMenu* menu = m_ui->reportView->createStandardContextMenu(position + scrolled);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addSeparator();
    menu->addAction(m_printAction);
    menu->addAction(m_previewAction);
    menu->addAction(m_exportAction);
    menu->addAction(m_exportPictureAction);
    menu->popup(m_ui->reportView->viewport()->mapToGlobal(position));
}

// The close box only asks, as Exit does; the guard has refused it already
// while the window takes no commands.
void ResultWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    emit leaving();
}

QList<QLabel*> ResultWindow::profileValues() const
{
    return {m_ui->signValue,          m_ui->elementValue,      m_ui->planetValue,     m_ui->luckyNumberValue,
            m_ui->luckyColorValue,    m_ui->luckyDayValue,     m_ui->birthStoneValue, m_ui->qualityValue,
            m_ui->compatibilityValue, m_ui->famousPersonsValue};
}

// The famous persons keep their two-line area; the others fit their text.
void ResultWindow::fitProfileValues()
{
    const QList<QLabel*> values = profileValues();
    for (QLabel* value : values.first(values.size() - 1))
        value->adjustSize();
}

void ResultWindow::setReportReadOnly(bool readOnly)
{
    m_ui->reportView->setReadOnly(readOnly);
    // A read-only QTextEdit drops keyboard selection; the reader still wants
    // to select and copy with the keyboard.
    if (readOnly)
        m_ui->reportView->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void ResultWindow::showSignPicture(Sign sign)
{
    m_ui->signPicture->setPixmap(QPixmap(signPicturePath(sign)));
}

} // namespace beadstar
