// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "common/apptesting.h"
#include "common/devicefiles.h"
#include "common/fakedesktop.h"
#include "common/windowtesting.h"
#include "ui/beadstarapp.h"
#include "ui/mainwindow.h"
#include "ui/resultwindow.h"

#include <QAction>
#include <QPushButton>
#include <QTest>

#include <csignal>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace beadstar {

// The windows' Save and Export into a FIFO, a POSIX file of its own kind: a
// window neither freezes on one nobody reads nor dies with one whose reader
// goes away.
class TestPipeWrites : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { BeadstarApp::prepareApplication(); }
    void init()
    {
        m_desktop = {};
        QVERIFY(m_folder.open());
        m_folder.build(m_desktop);
    }
    void cleanup() { QVERIFY(m_folder.close()); }

    void shouldReportAFifoInsteadOfDyingOrWaiting_data();
    void shouldReportAFifoInsteadOfDyingOrWaiting();

private:
    testing::FakeDesktop m_desktop;
    testing::AppFolder m_folder;
};

void TestPipeWrites::shouldReportAFifoInsteadOfDyingOrWaiting_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("readerStopsEarly"); // otherwise nobody reads
    QTest::addColumn<QString>("reason");

    QTest::newRow("Save, nobody reads") << u"saveAction"_s << false << u"no program reads from it"_s;
    QTest::newRow("Export as PDF, nobody reads") << u"exportPdfAction"_s << false << u"no program reads from it"_s;
    QTest::newRow("Export as Picture, the reader stops early") << u"exportPictureAction"_s << true << u"Broken pipe"_s;
}

// A FIFO chosen in a window neither freezes it (nobody reads) nor ends the
// program (the reader goes away): the person is told, the reading stays.
void TestPipeWrites::shouldReportAFifoInsteadOfDyingOrWaiting()
{
    QFETCH(QString, action);
    QFETCH(bool, readerStopsEarly);
    QFETCH(QString, reason);

    QVERIFY(m_folder.app->start());
    MainWindow* main = m_folder.app->mainWindow();
    testing::fillReading(*main, u"Ravi"_s, 1, 8, 1980);
    testing::clickWidget(main->findChild<QPushButton*>(u"readingButton"_s));
    const QString fifo = m_folder.dir->filePath(u"pipe"_s);
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    int reader = -1;
    int heldWriter = -1;
    std::thread stopEarly;
    // As a program gets SIGPIPE by default: it would end this test.
    const auto oldHandler = std::signal(SIGPIPE, SIG_DFL);
    if (readerStopsEarly) {
        reader = testing::openFifoReader(fifo);
        heldWriter = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        QVERIFY(reader >= 0 && heldWriter >= 0);
        stopEarly = std::thread([reader] {
            ::fcntl(reader, F_SETFL, ::fcntl(reader, F_GETFL) & ~O_NONBLOCK);
            char some[100];
            static_cast<void>(::read(reader, some, sizeof some));
            ::close(reader);
        });
    }
    m_desktop.fileNames.enqueue(fifo);

    testing::findAction(*m_folder.app->resultWindow(), action)->trigger();

    if (stopEarly.joinable())
        stopEarly.join();
    if (heldWriter >= 0)
        ::close(heldWriter);
    std::signal(SIGPIPE, oldHandler);
    QCOMPARE(m_desktop.messages.size(), 1);
    QVERIFY2(m_desktop.messages.first().text.contains(reason), qPrintable(m_desktop.messages.first().text));
    QVERIFY(testing::isFifo(fifo));
    QCOMPARE(testing::visibleWindows(), QStringList{u"ResultWindow"_s});
    QCOMPARE(m_desktop.quitCalls, 0);
}

} // namespace beadstar

QTEST_MAIN(beadstar::TestPipeWrites)

#include "tst_pipewrites.moc"
