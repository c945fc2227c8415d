// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "common/fakedesktop.h"
#include "common/windowtesting.h"
#include "platform/modalsession.h"
#include "ui/farewellwindow.h"
#include "ui/linklabel.h"
#include "ui/mainwindow.h"
#include "ui/resultwindow.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace beadstar {

namespace {

using WindowMaker = std::function<std::unique_ptr<QWidget>(Desktop&)>;

// Every command a window offers, found rather than listed, so that one added
// later is checked too: its actions (menu items, shortcuts, the report's
// menu), its push buttons and its links.
QList<std::function<void()>> everyCommand(QWidget& window)
{
    QList<std::function<void()>> commands;
    for (QAction* action : window.findChildren<QAction*>()) {
        if (action->menu() == nullptr && !action->isSeparator())
            commands << [action] {
                action->trigger();
            };
    }
    for (QPushButton* button : window.findChildren<QPushButton*>())
        commands << [button] {
            button->click();
        };
    for (LinkLabel* link : window.findChildren<LinkLabel*>())
        commands << [link] {
            emit link->clicked();
        };
    commands << [&window] {
        window.close();
    };
    return commands;
}

// Every signal by which a window asks its owner for something.
QList<std::shared_ptr<QSignalSpy>> askings(QWidget& window)
{
    QList<std::shared_ptr<QSignalSpy>> spies;
    const QMetaObject* meta = window.metaObject();
    for (int i = QWidget::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() == QMetaMethod::Signal)
            spies << std::make_shared<QSignalSpy>(&window, method);
    }
    return spies;
}

} // namespace

// The one guard every window gets: while a dialog runs, and once the
// application has ended (hidden) the window, no command of it acts, be it
// a menu item, a button, a link or the close box.
class TestCommandGuard : public QObject
{
    Q_OBJECT

private slots:
    void shouldRefuseEveryCommand_data();
    void shouldRefuseEveryCommand();
    void shouldTakeCommandsWhileShown();
};

void TestCommandGuard::shouldRefuseEveryCommand_data()
{
    QTest::addColumn<WindowMaker>("makeWindow");
    QTest::addColumn<bool>("whileDialogRuns");

    const QList<std::pair<const char*, WindowMaker>> windows{
        {"main window",
         [](Desktop& desktop) {
             return std::make_unique<MainWindow>(desktop);
         }},
        {"result window",
         [](Desktop& desktop) {
             auto result = std::make_unique<ResultWindow>(desktop);
             result->showReading(Reading{u"Asha"_s, QDate(1991, 8, 9), Sign::Leo});
             return result;
         }},
        {"farewell window",
         [](Desktop& desktop) {
             return std::make_unique<FarewellWindow>(desktop);
         }},
    };
    for (const auto& [name, make] : windows) {
        QTest::addRow("%s, while a dialog runs", name) << make << true;
        QTest::addRow("%s, ended", name) << make << false;
    }
}

void TestCommandGuard::shouldRefuseEveryCommand()
{
    QFETCH(WindowMaker, makeWindow);
    QFETCH(bool, whileDialogRuns);
    testing::FakeDesktop desktop;
    const std::unique_ptr<QWidget> window = makeWindow(desktop);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const auto spies = askings(*window);
    const QList<std::function<void()>> commands = everyCommand(*window);
    QVERIFY(commands.size() > 3);

    {
        std::optional<ModalSession> dialog;
        if (whileDialogRuns)
            dialog.emplace();
        else
            window->hide();
        for (const auto& command : commands)
            command();
        QTest::qWait(50); // a dropped file or a queued command would act now
    }

    QCOMPARE(window->isVisible(), whileDialogRuns);
    for (const auto& spy : spies)
        QVERIFY2(spy->isEmpty(), spy->signal().constData());
    QVERIFY(desktop.messages.isEmpty());
    QVERIFY(desktop.fileRequests.isEmpty());
    QVERIFY(desktop.openedUrls.isEmpty());
    QVERIFY(desktop.printed.isEmpty());
    QVERIFY(desktop.previewed.isEmpty());
    QCOMPARE(desktop.quitCalls, 0);
}

// The same guard lets commands through once the dialog has returned.
void TestCommandGuard::shouldTakeCommandsWhileShown()
{
    testing::FakeDesktop desktop;
    MainWindow window(desktop);
    window.show();
    QSignalSpy leaving(&window, &MainWindow::leaving);
    {
        const ModalSession dialog;
        testing::findAction(window, u"exitAction"_s)->trigger();
    }
    QCOMPARE(leaving.count(), 0);
    testing::findAction(window, u"exitAction"_s)->trigger();
    QCOMPARE(leaving.count(), 1);
    testing::findAction(window, u"visitUsAction"_s)->trigger();
    QCOMPARE(desktop.openedUrls.size(), 1);
}

} // namespace beadstar

QTEST_MAIN(beadstar::TestCommandGuard)
#include "tst_commandguard.moc"
