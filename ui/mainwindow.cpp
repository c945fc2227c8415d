// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "ui/mainwindow.h"

#include "core/birthdetails.h"
#include "core/carelists.h"
#include "core/linktexts.h"
#include "core/translation.h"
#include "readingfile/readingfile.h"
#include "ui/commandguard.h"
#include "ui/filehistory.h"
#include "ui/programwindow.h"
#include "ui/readingdrop.h"
#include "ui/readingflows.h"
#include "ui/theme.h"
#include "ui/webpage.h"
#include "ui_mainwindow.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>

using namespace Qt::Literals::StringLiterals;

namespace beadstar {

namespace {

class EnterPressesButton : public QObject
{
public:
    EnterPressesButton(QAbstractButton& button, QObject* parent)
        : QObject(parent)
        , m_button(button)
    {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (!enter || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        m_button.click();
        return true;
    }

private:
    QAbstractButton& m_button;
};

MessageIcon refusalIcon(BirthDetailsRefusal refusal)
{
    return refusal == BirthDetailsRefusal::NameMissing ? MessageIcon::Critical : MessageIcon::Information;
}

constexpr auto kRecentPathProperty = "recentPath";

// text as a menu item shows it: "&" as itself rather than underlining the
// letter after it, control characters (a tab would start the shortcut
// column) as blanks, and a long text shortened in its middle.
QString menuText(const QString& text, qsizetype longest)
{
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text)
        shown += c.category() == QChar::Other_Control ? QChar(u' ') : c;
    if (shown.size() > longest) {
        qsizetype head = longest / 2;
        qsizetype tail = longest - head - 1;
        // Never half of a character written as two.
        if (shown[head - 1].isHighSurrogate())
            --head;
        if (shown[shown.size() - tail].isLowSurrogate())
            --tail;
        shown = shown.first(head) + u'\u2026' + shown.last(tail);
    }
    return shown.replace(u'&', u"&&"_s);
}

// A recent reading as Open Recent lists it: its file name and, where the
// file holds one, the person's name.
QString recentReadingText(const QString& path)
{
    const QString fileName = menuText(QFileInfo(path).fileName(), 60);
    const std::optional<SavedReading> saved = readReadingFile(path);
    if (!saved || !saved->person || saved->person->name.isEmpty())
        return fileName;
    //: A recent reading in File → Open Recent: %1 is its file name, %2 the
    //: person's name.
    return QCoreApplication::translate("MainWindow", "%1 (%2)").arg(fileName, menuText(saved->person->name, 40));
}

} // namespace

MainWindow::MainWindow(Desktop& desktop, FileHistory* history, QWidget* parent)
    : QMainWindow(parent)
    , m_desktop(desktop)
    , m_history(history)
    , m_ui(std::make_unique<Ui::MainWindow>())
    , m_commands(new CommandGuard(*this))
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
    m_ui->nameEdit->setMaxLength(int(kMaxNameLength));
    QStringList benefits;
    for (const QString& line : benefitsList())
        benefits << shownContent(line);
    m_ui->benefitsLabel->setText(benefits.join(u'\n'));
    for (auto* list : {m_ui->dayList, m_ui->monthList, m_ui->yearList})
        list->setCurrentIndex(0);

    m_ui->forumLink->setText(forumInvitationText());
    setUpProgramWindowParts(m_desktop, programWindowParts(*m_ui), *m_commands);
    m_commands->connect(m_ui->languageAction, &QAction::triggered, [this] { emit languageSwitchRequested(); });

    m_commands->connect(m_ui->readingButton, &QPushButton::clicked, [this] { makeReading(); });
    // Enter in the name box or on a closed list presses the reading button,
    // as a dialog's default button; an open list's popup takes Enter itself.
    auto* enterPresses = new EnterPressesButton(*m_ui->readingButton, this);
    for (QWidget* input :
         std::initializer_list<QWidget*>{m_ui->nameEdit, m_ui->dayList, m_ui->monthList, m_ui->yearList})
        input->installEventFilter(enterPresses);
    m_commands->connect(m_ui->openButton, &QPushButton::clicked, [this] { openSavedReading(); });
    m_commands->connect(m_ui->exitAction, &QAction::triggered, [this] { emit leaving(); });
    m_ui->openAction->setShortcuts(QKeySequence::Open);
    m_ui->exitAction->setShortcuts(quitShortcuts());
    m_commands->connect(m_ui->openAction, &QAction::triggered, [this] { openSavedReading(); });
    m_ui->recentMenu->setToolTipsVisible(true);
    connect(m_ui->fileMenu, &QMenu::aboutToShow, this, &MainWindow::enableRecentReadings);
    connect(m_ui->recentMenu, &QMenu::aboutToShow, this, &MainWindow::listRecentReadings);
    m_commands->connect(m_ui->clearRecentAction, &QAction::triggered, [this] { clearRecentReadings(); });
    enableRecentReadings();
    new ReadingDropTarget(*this, *m_commands, [this](const QString& path) { openDroppedReading(path); });
    m_commands->connect(m_ui->forumLink, &LinkLabel::clicked,
                        [this] { openWebPage(m_desktop, WebPageKind::HomePage); });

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

// The close box only asks, as Exit does; the guard has refused it already
// while the window takes no commands.
void MainWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    emit leaving();
}

void MainWindow::makeReading()
{
    const QString name = m_ui->nameEdit->text();
    // The lists hold the days and months in order from the first; the year
    // list holds the years' numbers.
    const int year = m_ui->yearList->currentText().toInt();
    const int month = m_ui->monthList->currentIndex() + 1;
    const int day = m_ui->dayList->currentIndex() + 1;
    const BirthDetailsRefusal refusal = checkBirthDetails(name, year, month, day);
    if (refusal != BirthDetailsRefusal::None) {
        m_desktop.showMessage(refusalIcon(refusal), refusalMessage(refusal));
        if (refusal == BirthDetailsRefusal::NameMissing)
            m_ui->nameEdit->setFocus();
        return;
    }
    emit readingMade(readingFrom(name, QDate(year, month, day)));
}

void MainWindow::openSavedReading()
{
    showOpened(openReading(m_desktop, m_history));
}

void MainWindow::openRecentReading(const QString& path)
{
    // A file that is gone would only ever be refused again.
    if (!QFileInfo::exists(path)) {
        if (m_history != nullptr)
            m_history->removeRecentReading(path);
        enableRecentReadings();
        m_desktop.showMessage(MessageIcon::Information,
                              tr("The reading %1 is no longer there, so it has been taken off the recent readings.")
                                  .arg(QDir::toNativeSeparators(path)));
        return;
    }
    showOpened(openReadingFile(m_desktop, path, m_history));
}

void MainWindow::openDroppedReading(const QString& path)
{
    showOpened(openReadingFile(m_desktop, path, m_history));
}

void MainWindow::showOpened(const std::optional<Reading>& reading)
{
    if (!reading)
        return;
    emit readingOpened(*reading);
}

void MainWindow::enableRecentReadings()
{
    m_ui->recentMenu->setEnabled(m_history != nullptr && !m_history->recentReadings().isEmpty());
}

void MainWindow::listRecentReadings()
{
    QMenu* menu = m_ui->recentMenu;
    for (QAction* action : menu->actions()) {
        if (action->property(kRecentPathProperty).isValid())
            delete action;
    }
    const QStringList paths = m_history != nullptr ? m_history->recentReadings() : QStringList();
    for (qsizetype i = 0; i < paths.size(); ++i) {
        // The number is the entry's key in the menu: Alt+F, R, 1 opens the newest.
        auto* action = new QAction(u"&%1 %2"_s.arg(QString::number(i + 1), recentReadingText(paths[i])), menu);
        action->setProperty(kRecentPathProperty, paths[i]);
        action->setToolTip(QDir::toNativeSeparators(paths[i]));
        m_commands->connect(action, &QAction::triggered, [this, path = paths[i]] { openRecentReading(path); });
        menu->insertAction(m_ui->recentSeparator, action);
    }
    m_ui->clearRecentAction->setEnabled(!paths.isEmpty());
}

void MainWindow::clearRecentReadings()
{
    if (m_history == nullptr)
        return;
    m_history->clearRecentReadings();
    enableRecentReadings();
}

} // namespace beadstar
