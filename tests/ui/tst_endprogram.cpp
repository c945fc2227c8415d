// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "common/fakedesktop.h"
#include "ui/endprogram.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QWidget>

using namespace Qt::Literals::StringLiterals;
using beadstar::testing::FakeDesktop;

namespace {

// A window whose own close handler would bring another window up, as the
// main and result windows do with the farewell window.
class Reopening : public QWidget
{
public:
    // Counts the close events this window receives. The test expects zero: ending the program must
    // take windows down without their close handlers, or each handler would open a fresh top-level
    // widget and cleanup would never find an empty list.
    int closeEvents = 0;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        ++closeEvents;
        (new QWidget)->show();
        QWidget::closeEvent(event);
    }
};

} // namespace

class TestEndProgram : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void closesEveryWindowAndQuits();
};

void TestEndProgram::cleanup()
{
    // Polls while events run, so widgets whose deletion was deferred are gone before the next test
    // begins.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestEndProgram::closesEveryWindowAndQuits()
{
    // QPointer turns null once its widget is deleted, which is how the last checks see that every
    // window went away.
    QPointer<QWidget> hidden = new QWidget;
    QPointer<Reopening> shown = new Reopening;
    shown->show();
    // Parented to the shown window, the dialog is still its own top-level window but is owned by
    // it.
    QPointer<QDialog> owned = new QDialog(shown);
    owned->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown));

    FakeDesktop desktop;
    beadstar::endProgram(desktop);

    QCOMPARE(desktop.quitCalls, 1);
    QVERIFY(!shown->isVisible());
    QVERIFY(!owned->isVisible());
    QCOMPARE(shown->closeEvents, 0);
    // Retried because deletion can be deferred to the event loop; the hidden widget must go too,
    // not only visible ones.
    QTRY_VERIFY(hidden.isNull() && shown.isNull() && owned.isNull());
    QVERIFY(desktop.messages.isEmpty());
}

QTEST_MAIN(TestEndProgram)
#include "tst_endprogram.moc"
