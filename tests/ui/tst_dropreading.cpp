// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "common/apptesting.h"
#include "common/fakedesktop.h"
#include "common/testfiles.h"
#include "common/windowtesting.h"
#include "platform/modalsession.h"
#include "readingfile/readingfile.h"
#include "ui/beadstarapp.h"
#include "ui/filehistory.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace beadstar {

namespace {

// What is dragged onto the window.
enum class Dragged
{
    Reading,          // a saved reading of Virgo, for Ravi
    DamagedReading,   // a .bsr file that holds no reading
    UpperCaseReading, // a saved reading named .BSR, which Open refuses
    TextFile,         // notes.txt
    TwoReadings,      // two saved readings at once
    WebAddress,       // https://…/reading.bsr
};

const Reading kDroppedReading{u"Ravi"_s, QDate(1990, 9, 1), Sign::Virgo};

// Drags data onto the control named target (the window itself for an empty
// name) and drops it, as the window system does: to the control under the
// pointer, or the nearest one around it that takes drops. True when the
// drop was taken.
bool dragAndDrop(QWidget& window, const QString& target, const QMimeData& data,
                 Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction)
{
    QWidget* under = target.isEmpty() ? &window : testing::child<QWidget>(window, target);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(under))
        under = area->viewport();
    while (!under->acceptDrops() && !under->isWindow())
        under = under->parentWidget();
    const QPoint at = under->rect().center();
    QDragEnterEvent enter(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(under, &enter);
    if (!enter.isAccepted())
        return false;
    QDragMoveEvent move(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(under, &move);
    if (!move.isAccepted())
        return false;
    QDropEvent drop(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(under, &drop);
    // Never moved out of the folder it came from.
    return drop.isAccepted() && drop.dropAction() != Qt::MoveAction;
}

} // namespace

} // namespace beadstar

Q_DECLARE_METATYPE(beadstar::Dragged)

namespace beadstar {

// Saved readings dropped on the main and the result window, through the
// real windows: one is opened as Open opens it, with Open's checks and
// messages; anything else is refused without a word.
class TestDropReading : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { BeadstarApp::prepareApplication(); }
    void init();
    void cleanup();

    void shouldOpenADroppedReading_data();
    void shouldOpenADroppedReading();
    void shouldRefuseOtherDropsQuietly();
    void shouldStillTakeTextIntoTheNameBox();

private:
    std::unique_ptr<QMimeData> dragged(Dragged kind) const;

    testing::FakeDesktop m_desktop;
    testing::AppFolder m_folder;
};

void TestDropReading::init()
{
    m_desktop = {};
    QVERIFY(m_folder.open());
    QVERIFY(m_folder.build(m_desktop).start());

    const SavedReading ravi = savedReadingOf(kDroppedReading);
    QCOMPARE(writeReadingFile(m_folder.dir->filePath(u"ravi.bsr"_s), ravi), QString());
    QCOMPARE(writeReadingFile(m_folder.dir->filePath(u"other.bsr"_s), ravi), QString());
    QCOMPARE(writeReadingFile(m_folder.dir->filePath(u"RAVI.BSR"_s), ravi), QString());
    QVERIFY(testing::writeAll(m_folder.dir->filePath(u"damaged.bsr"_s), "Ophiuchus\r\n"));
    QVERIFY(testing::writeAll(m_folder.dir->filePath(u"notes.txt"_s), "Leo\r\n"));
}

void TestDropReading::cleanup()
{
    QVERIFY(m_folder.close());
}

std::unique_ptr<QMimeData> TestDropReading::dragged(Dragged kind) const
{
    const auto file = [this](const QString& name) {
        return QUrl::fromLocalFile(m_folder.dir->filePath(name));
    };
    QList<QUrl> urls;
    switch (kind) {
    case Dragged::Reading:
        urls = {file(u"ravi.bsr"_s)};
        break;
    case Dragged::DamagedReading:
        urls = {file(u"damaged.bsr"_s)};
        break;
    case Dragged::UpperCaseReading:
        urls = {file(u"RAVI.BSR"_s)};
        break;
    case Dragged::TextFile:
        urls = {file(u"notes.txt"_s)};
        break;
    case Dragged::TwoReadings:
        urls = {file(u"ravi.bsr"_s), file(u"other.bsr"_s)};
        break;
    case Dragged::WebAddress:
        urls = {QUrl(u"https://www.starloom.example/ravi.bsr"_s)};
        break;
    }
    // As file managers and browsers offer them: the addresses, and the same
    // as text for whatever takes text.
    auto data = std::make_unique<QMimeData>();
    data->setUrls(urls);
    QStringList text;
    for (const QUrl& url : std::as_const(urls))
        text << url.toString();
    data->setText(text.join(u'\n'));
    return data;
}

void TestDropReading::shouldOpenADroppedReading_data()
{
    QTest::addColumn<bool>("onResult");
    QTest::addColumn<QString>("target"); // the control under the pointer; empty: the window
    QTest::addColumn<Dragged>("what");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QString>("message"); // Open's, or none
    QTest::addColumn<bool>("opened");

    const QString checkFile = u"Please Check The File."_s;
    QTest::newRow("main: a reading on the window")
        << false << QString() << Dragged::Reading << true << QString() << true;
    QTest::newRow("main: a reading on the name box")
        << false << u"nameEdit"_s << Dragged::Reading << true << QString() << true;
    QTest::newRow("main: a reading on a banner")
        << false << u"coBrandBanner"_s << Dragged::Reading << true << QString() << true;
    QTest::newRow("main: a damaged reading")
        << false << u"benefitsLabel"_s << Dragged::DamagedReading << true << checkFile << false;
    QTest::newRow("main: a reading Open refuses by its name")
        << false << QString() << Dragged::UpperCaseReading << true << checkFile << false;
    QTest::newRow("main: a text file") << false << QString() << Dragged::TextFile << false << QString() << false;
    QTest::newRow("main: a text file on the name box")
        << false << u"nameEdit"_s << Dragged::TextFile << false << QString() << false;
    QTest::newRow("main: two readings") << false << QString() << Dragged::TwoReadings << false << QString() << false;
    QTest::newRow("main: a web address") << false << QString() << Dragged::WebAddress << false << QString() << false;
    QTest::newRow("result: a reading on the window")
        << true << QString() << Dragged::Reading << true << QString() << true;
    QTest::newRow("result: a reading on the report")
        << true << u"reportView"_s << Dragged::Reading << true << QString() << true;
    QTest::newRow("result: a reading on the traits")
        << true << u"positiveTraitsView"_s << Dragged::Reading << true << QString() << true;
    QTest::newRow("result: a damaged reading")
        << true << u"reportView"_s << Dragged::DamagedReading << true << checkFile << false;
    QTest::newRow("result: a text file") << true << QString() << Dragged::TextFile << false << QString() << false;
}

void TestDropReading::shouldOpenADroppedReading()
{
    QFETCH(bool, onResult);
    QFETCH(QString, target);
    QFETCH(Dragged, what);
    QFETCH(bool, taken);
    QFETCH(QString, message);
    QFETCH(bool, opened);

    const Reading before{u"Asha"_s, QDate(1991, 8, 9), Sign::Leo};
    if (onResult) {
        MainWindow* main = m_folder.app->mainWindow();
        testing::child<QLineEdit>(*main, u"nameEdit"_s)->setText(before.personName);
        testing::child<QComboBox>(*main, u"dayList"_s)->setCurrentIndex(8);
        testing::child<QComboBox>(*main, u"monthList"_s)->setCurrentIndex(7);
        testing::child<QComboBox>(*main, u"yearList"_s)->setCurrentIndex(91);
        testing::child<QPushButton>(*main, u"readingButton"_s)->click();
        QCOMPARE(m_folder.app->reading(), before);
    }
    QPointer<QWidget> window = onResult ? static_cast<QWidget*>(m_folder.app->resultWindow())
                                        : static_cast<QWidget*>(m_folder.app->mainWindow());
    QVERIFY(window);
    const QString windowName = onResult ? u"ResultWindow"_s : u"MainWindow"_s;
    QCOMPARE(testing::visibleWindows(), QStringList{windowName});

    const std::unique_ptr<QMimeData> data = dragged(what);
    QCOMPARE(dragAndDrop(*window, target, *data), taken);
    // The reading is opened once the drop has finished.
    QVERIFY(m_desktop.messages.isEmpty());
    QTest::qWait(50);

    QCOMPARE(m_desktop.messages.size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty()) {
        QCOMPARE(m_desktop.messages.first().text, message);
        QCOMPARE(m_desktop.messages.first().icon, MessageIcon::Critical);
    }
    if (opened) {
        QCOMPARE(testing::visibleWindows(), QStringList{u"ResultWindow"_s});
        QTRY_VERIFY(!window); // a fresh window, as Open gives
        // Nobody left: the farewell window was never built, let alone shown.
        QVERIFY(!m_folder.app->farewellWindow());
        QCOMPARE(m_folder.app->reading(), kDroppedReading);
        QCOMPARE(FileHistory(*m_folder.settings).recentReadings(), QStringList{m_folder.dir->filePath(u"ravi.bsr"_s)});
    } else {
        QVERIFY(window);
        QCOMPARE(testing::visibleWindows(), QStringList{windowName});
        QCOMPARE(m_folder.app->reading(), onResult ? before : Reading());
        QCOMPARE(FileHistory(*m_folder.settings).recentReadings(), QStringList());
        if (!onResult)
            QCOMPARE(testing::child<QLineEdit>(*window, u"nameEdit"_s)->text(), QString());
    }
}

// Many refused drags in a row, on every control, then drags while a dialog
// runs and drags offered only to be moved: not one message, and the window
// stays as it was.
void TestDropReading::shouldRefuseOtherDropsQuietly()
{
    QPointer<MainWindow> main = m_folder.app->mainWindow();
    const QStringList targets{QString(),       u"nameEdit"_s,      u"dayList"_s,        u"readingButton"_s,
                              u"openButton"_s, u"benefitsLabel"_s, u"fullBrandBanner"_s};
    for (int round = 0; round < 5; ++round) {
        for (const QString& target : targets) {
            for (Dragged what : {Dragged::TextFile, Dragged::TwoReadings, Dragged::WebAddress}) {
                const std::unique_ptr<QMimeData> data = dragged(what);
                QVERIFY2(!dragAndDrop(*main, target, *data), qPrintable(target));
            }
        }
    }
    const std::unique_ptr<QMimeData> reading = dragged(Dragged::Reading);
    {
        const ModalSession dialogRunning;
        QVERIFY(!dragAndDrop(*main, QString(), *reading));
    }
    QVERIFY(!dragAndDrop(*main, QString(), *reading, Qt::MoveAction));
    QTest::qWait(50);
    QVERIFY(m_desktop.messages.isEmpty());
    QVERIFY(main);
    QCOMPARE(testing::visibleWindows(), QStringList{u"MainWindow"_s});
}

// Only files and addresses are the window's: dragged text still goes into
// the name box.
void TestDropReading::shouldStillTakeTextIntoTheNameBox()
{
    MainWindow* main = m_folder.app->mainWindow();
    QMimeData text;
    text.setText(u"Asha Rao"_s);
    QVERIFY(dragAndDrop(*main, u"nameEdit"_s, text, Qt::CopyAction));
    QCOMPARE(testing::child<QLineEdit>(*main, u"nameEdit"_s)->text(), u"Asha Rao"_s);
    QTest::qWait(50);
    QVERIFY(m_desktop.messages.isEmpty());
}

} // namespace beadstar

QTEST_MAIN(beadstar::TestDropReading)
#include "tst_dropreading.moc"
