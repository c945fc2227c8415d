// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "common/apptesting.h"
#include "common/fakedesktop.h"
#include "common/windowtesting.h"
#include "platform/systemdesktop.h"
#include "readingfile/readingfile.h"
#include "ui/beadstarapp.h"

#include <QAction>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace beadstar {

namespace {

// A command as a user gives it to a window: a button's shortcut (which
// presses the button a moment later, as a button pressed from the keyboard
// shows itself pressed first), a click, a menu item or the close box.
using Command = std::function<void(QWidget& window)>;

Command keys(Qt::Key key)
{
    return [key](QWidget& window) {
        // Typed while the window still had the keyboard, before any dialog
        // took it.
        QApplication::setActiveWindow(&window);
        QTest::keyClick(&window, key, Qt::AltModifier);
    };
}

Command click(const QString& button)
{
    return [button](QWidget& window) {
        testing::child<QPushButton>(window, button)->click();
    };
}

Command menuItem(const QString& name)
{
    return [name](QWidget& window) {
        testing::child<QAction>(window, name)->trigger();
    };
}

Command closeBox()
{
    return [](QWidget& window) {
        window.close();
    };
}

// Queues the command for window as the window system queues input: it runs
// once the event loop next runs, in the order queued, and not at all when
// the window has gone by then.
void queue(QWidget* window, const Command& command)
{
    QPointer<QWidget> target(window);
    QMetaObject::invokeMethod(
        qApp,
        [target, command] {
            if (target)
                command(*target);
        },
        Qt::QueuedConnection);
}

// Dismisses every modal dialog shortly after it appears, as a user would
// cancel it, for as long as it lives.
class DialogDismisser : public QObject
{
public:
    DialogDismisser()
    {
        connect(&m_timer, &QTimer::timeout, this, [] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->reject();
        });
        m_timer.start(300);
    }

private:
    QTimer m_timer;
};

} // namespace

// Commands that come faster than the program answers them: a second shortcut
// typed while the first one's dialog is opening, clicks queued while the
// program was busy. Nothing may crash and one main or one result window is
// shown at a time.
class TestQuickCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { BeadstarApp::prepareApplication(); }
    void init();
    void cleanup();

    void shouldFinishDialogBeforeEndingMainWindow_data();
    void shouldFinishDialogBeforeEndingMainWindow();
    void shouldFinishDialogBeforeEndingResultWindow_data();
    void shouldFinishDialogBeforeEndingResultWindow();
    void shouldSurviveRealDialogsUnderQuickCommands_data();
    void shouldSurviveRealDialogsUnderQuickCommands();
    void shouldShowOneWindowForRepeatedClicks();

private:
    void start(Desktop& desktop);
    void typeValidReading(MainWindow& main);
    void makeReading();

    testing::FakeDesktop m_desktop;
    testing::AppFolder m_folder;
};

void TestQuickCommands::init()
{
    m_desktop = {};
    m_desktop.dialogsRunEventLoop = true;
    QVERIFY(m_folder.open());
}

void TestQuickCommands::cleanup()
{
    QVERIFY(m_folder.close());
}

void TestQuickCommands::start(Desktop& desktop)
{
    QVERIFY(m_folder.build(desktop).start());
}

void TestQuickCommands::typeValidReading(MainWindow& main)
{
    testing::fillReading(main, u"Asha Rao"_s, 5, 8);
}

void TestQuickCommands::makeReading()
{
    MainWindow* main = m_folder.app->mainWindow();
    QVERIFY(main);
    typeValidReading(*main);
    testing::child<QPushButton>(*main, u"readingButton"_s)->click();
    QVERIFY(m_folder.app->resultWindow());
}

void TestQuickCommands::shouldFinishDialogBeforeEndingMainWindow_data()
{
    QTest::addColumn<Command>("opensDialog");
    QTest::addColumn<bool>("nameTyped");
    QTest::addColumn<Command>("endsWindow");

    const QList<std::pair<const char*, Command>> dialogs{
        {"Open", click(u"openButton"_s)},
        {"Open from the menu", menuItem(u"openAction"_s)},
        {"About", menuItem(u"aboutAction"_s)},
    };
    const QList<std::pair<const char*, Command>> endings{
        {"reading button", keys(Qt::Key_G)},
        {"Exit", menuItem(u"exitAction"_s)},
        {"close box", closeBox()},
    };
    for (const auto& [dialog, opens] : dialogs)
        for (const auto& [ending, ends] : endings)
            QTest::addRow("%s, then %s", dialog, ending) << opens << true << ends;
    // The reading button's own message about a missing name is a dialog too.
    for (const auto& [ending, ends] : endings)
        QTest::addRow("refused reading, then %s", ending) << click(u"readingButton"_s) << false << ends;
}

// The first command's dialog is cancelled, or answered with a saved reading
// for Open: either way the window it came from lives until the dialog has
// returned, and the command queued behind it is dropped rather than run
// under the dialog.
void TestQuickCommands::shouldFinishDialogBeforeEndingMainWindow()
{
    QFETCH(Command, opensDialog);
    QFETCH(bool, nameTyped);
    QFETCH(Command, endsWindow);
    const QString saved = m_folder.dir->filePath(u"saved.bsr"_s);
    QVERIFY(writeReadingFile(saved, SavedReading{Sign::Capricorn, std::nullopt}).isEmpty());
    m_desktop.fileNames.enqueue(saved);
    const DialogDismisser dismisser;
    start(m_desktop);
    QPointer<MainWindow> main = m_folder.app->mainWindow();
    if (nameTyped)
        typeValidReading(*main);

    queue(main, opensDialog);
    queue(main, endsWindow);
    QTest::qWait(600);

    const QStringList shown = testing::visibleWindows();
    QCOMPARE(shown.count(u"MainWindow"_s) + shown.count(u"ResultWindow"_s), 1);
    // Open ended the window the right way once its dialog returned; the
    // other dialogs leave the main window where it was.
    if (m_desktop.fileRequests.isEmpty() || !nameTyped) {
        QVERIFY(main);
        QCOMPARE(shown, QStringList{u"MainWindow"_s});
    } else {
        QCOMPARE(shown, QStringList{u"ResultWindow"_s});
        QCOMPARE(signKey(m_folder.app->reading().sunSign), u"Capricorn"_s);
    }
}

void TestQuickCommands::shouldFinishDialogBeforeEndingResultWindow_data()
{
    QTest::addColumn<Command>("opensDialog");
    QTest::addColumn<Command>("endsWindow");

    const QList<std::pair<const char*, Command>> dialogs{
        {"Save", click(u"saveButton"_s)},
        {"Save from the menu", menuItem(u"saveAction"_s)},
        {"Print", menuItem(u"printAction"_s)},
        {"Print Preview", menuItem(u"printPreviewAction"_s)},
        {"Export as Picture", menuItem(u"exportPictureAction"_s)},
        {"Export", menuItem(u"exportPdfAction"_s)},
        {"About", menuItem(u"aboutAction"_s)},
    };
    const QList<std::pair<const char*, Command>> endings{
        {"Back", keys(Qt::Key_B)},
        {"Back from the menu", menuItem(u"backAction"_s)},
        {"Exit", menuItem(u"exitAction"_s)},
        {"close box", closeBox()},
    };
    for (const auto& [dialog, opens] : dialogs)
        for (const auto& [ending, ends] : endings)
            QTest::addRow("%s, then %s", dialog, ending) << opens << ends;
}

void TestQuickCommands::shouldFinishDialogBeforeEndingResultWindow()
{
    QFETCH(Command, opensDialog);
    QFETCH(Command, endsWindow);
    const DialogDismisser dismisser;
    start(m_desktop);
    makeReading();
    QPointer<ResultWindow> result = m_folder.app->resultWindow();

    queue(result, opensDialog);
    queue(result, endsWindow);
    QTest::qWait(600);

    QVERIFY(result);
    QCOMPARE(testing::visibleWindows(), QStringList{u"ResultWindow"_s});
    QCOMPARE(m_desktop.quitCalls, 0);
    // The window still takes commands once the dialog is gone.
    testing::child<QAction>(*result, u"backAction"_s)->trigger();
    QCOMPARE(testing::visibleWindows(), QStringList{u"MainWindow"_s});
}

void TestQuickCommands::shouldSurviveRealDialogsUnderQuickCommands_data()
{
    QTest::addColumn<bool>("onResult");
    QTest::addColumn<Command>("opensDialog");
    QTest::addColumn<Command>("endsWindow");
    QTest::addColumn<QString>("stays");

    QTest::newRow("Open, then Exit") << false << click(u"openButton"_s) << menuItem(u"exitAction"_s) << u"MainWindow"_s;
    QTest::newRow("Open, then close box") << false << click(u"openButton"_s) << closeBox() << u"MainWindow"_s;
    QTest::newRow("Save, then Back") << true << click(u"saveButton"_s) << menuItem(u"backAction"_s)
                                     << u"ResultWindow"_s;
    QTest::newRow("Save, then close box") << true << click(u"saveButton"_s) << closeBox() << u"ResultWindow"_s;
    QTest::newRow("Print Preview, then Back")
        << true << menuItem(u"printPreviewAction"_s) << menuItem(u"backAction"_s) << u"ResultWindow"_s;
    QTest::newRow("Print Preview, then close box")
        << true << menuItem(u"printPreviewAction"_s) << closeBox() << u"ResultWindow"_s;
}

// The same through the desktop's own file dialogs, which belong to the
// window they are shown over.
void TestQuickCommands::shouldSurviveRealDialogsUnderQuickCommands()
{
    QFETCH(bool, onResult);
    QFETCH(Command, opensDialog);
    QFETCH(Command, endsWindow);
    QFETCH(QString, stays);
    SystemDesktop desktop;
    const DialogDismisser dismisser;
    start(desktop);
    if (onResult)
        makeReading();
    else
        typeValidReading(*m_folder.app->mainWindow());
    QWidget* window = onResult ? static_cast<QWidget*>(m_folder.app->resultWindow()) : m_folder.app->mainWindow();
    window->activateWindow();

    queue(window, opensDialog);
    queue(window, endsWindow);
    QTest::qWait(800);

    QCOMPARE(testing::visibleWindows(), QStringList{stays});
}

// Clicks queued while the program was busy: each ended window takes no more
// of them, so the reading button gives one result window, Back one main
// window, and a reading after that leaves no main window behind.
void TestQuickCommands::shouldShowOneWindowForRepeatedClicks()
{
    start(m_desktop);
    m_desktop.dialogsRunEventLoop = false;
    typeValidReading(*m_folder.app->mainWindow());
    auto* readingButton = testing::child<QPushButton>(*m_folder.app->mainWindow(), u"readingButton"_s);
    for (int click = 0; click < 3; ++click)
        QMetaObject::invokeMethod(readingButton, &QAbstractButton::click, Qt::QueuedConnection);
    QTest::qWait(100);
    QCOMPARE(testing::visibleWindows(), QStringList{u"ResultWindow"_s});

    auto* backButton = testing::child<QPushButton>(*m_folder.app->resultWindow(), u"backButton"_s);
    QAction* backItem = testing::child<QAction>(*m_folder.app->resultWindow(), u"backAction"_s);
    for (int click = 0; click < 3; ++click)
        QMetaObject::invokeMethod(backButton, &QAbstractButton::click, Qt::QueuedConnection);
    QMetaObject::invokeMethod(backItem, &QAction::trigger, Qt::QueuedConnection);
    QTest::qWait(100);
    QCOMPARE(testing::visibleWindows(), QStringList{u"MainWindow"_s});

    makeReading();
    QTest::qWait(100);
    QCOMPARE(testing::visibleWindows(), QStringList{u"ResultWindow"_s});
    QCOMPARE(m_desktop.quitCalls, 0);
}

} // namespace beadstar

QTEST_MAIN(beadstar::TestQuickCommands)
#include "tst_quickcommands.moc"
