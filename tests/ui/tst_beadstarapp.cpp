// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "common/apptesting.h"
#include "common/fakedesktop.h"
#include "common/signs.h"
#include "common/testfiles.h"
#include "common/windowtesting.h"
#include "core/beadtable.h"
#include "core/picturepaths.h"
#include "core/signtable.h"
#include "core/webpages.h"
#include "platform/instancelock.h"
#include "readingfile/readingfile.h"
#include "ui/beadstarapp.h"
#include "ui/theme.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

using namespace Qt::Literals::StringLiterals;

// Lets Reading travel in QTest data columns; it is declared outside the namespace, so the full
// name is needed.
Q_DECLARE_METATYPE(beadstar::Reading)

namespace beadstar {

// Drives the whole program in one process: start-up, readings, the
// hand-overs between windows and every way of leaving.
class BeadstarAppTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { BeadstarApp::prepareApplication(); }
    void init();
    void cleanup();

    void shouldStartWithMainWindowAndChosenBanner_data();
    void shouldStartWithMainWindowAndChosenBanner();
    void shouldRefuseSecondCopy();
    void shouldTakeOverLockOfDeadCopy();
    void shouldShowReading_data();
    void shouldShowReading();
    void shouldGoBackToFreshMainWindowAndReadAgain();
    void shouldReadIntoWindowBuiltAheadAsIntoNewOne();
    void shouldDestroyWindowLeftOnlyAfterNextHasPainted_data();
    void shouldDestroyWindowLeftOnlyAfterNextHasPainted();
    void shouldSaveAndOpenReading();
    void shouldSayOnceWhenSettingsCannotBeKept();
    void shouldShowAnOpenedReadingAsItsOwn_data();
    void shouldShowAnOpenedReadingAsItsOwn();
    void shouldBuildResultWindowAheadEmpty();
    void shouldOpenFileGivenAtStart_data();
    void shouldOpenFileGivenAtStart();
    void shouldShowFarewellOnLeaving_data();
    void shouldShowFarewellOnLeaving();

private:
    void makeReading(const QString& name, int day, int month, int year);
    QStringList openAndReadInputDetails(const QString& path);
    ResultWindow* resultWindowBuiltAhead() const;

    // Reset in init, so queued randoms and file names, recorded messages and quit calls start
    // empty in each test.
    testing::FakeDesktop m_desktop;
    // init opens and builds a fresh app with its own settings and lock path; cleanup requires
    // close() to succeed.
    testing::AppFolder m_folder;
};

void BeadstarAppTest::init()
{
    // Reset before build, so the new app is handed an empty fake desktop.
    m_desktop = {};
    QVERIFY(m_folder.open());
    m_folder.build(m_desktop);
}

void BeadstarAppTest::cleanup()
{
    QVERIFY(m_folder.close());
}

// A hidden ResultWindow among the top-level widgets that is not the app's current result window.
// Returns null until the app has built one ahead.
ResultWindow* BeadstarAppTest::resultWindowBuiltAhead() const
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* result = qobject_cast<ResultWindow*>(window);
        if (result && !result->isVisible() && result != m_folder.app->resultWindow())
            return result;
    }
    return nullptr;
}

// QVERIFY here returns from this helper only; the calling test goes on.
void BeadstarAppTest::makeReading(const QString& name, int day, int month, int year)
{
    MainWindow* main = m_folder.app->mainWindow();
    QVERIFY(main);
    testing::fillReading(*main, name, day, month, year);
    testing::clickWidget(main->findChild<QPushButton*>(u"readingButton"_s));
}

// random is queued on the fake desktop for start() to draw the banner from: 0.2 must give the
// fully branded banner, and 0.35 and 0.95 the co-brand one.
void BeadstarAppTest::shouldStartWithMainWindowAndChosenBanner_data()
{
    QTest::addColumn<double>("random");
    QTest::addColumn<QString>("front");

    QTest::newRow("2: fully branded") << 0.2 << u"fullBrandBanner"_s;
    QTest::newRow("3: co-brand") << 0.35 << u"coBrandBanner"_s;
    QTest::newRow("7: as laid out") << 0.95 << u"coBrandBanner"_s;
}

void BeadstarAppTest::shouldStartWithMainWindowAndChosenBanner()
{
    QFETCH(double, random);
    QFETCH(QString, front);
    m_desktop.randoms.enqueue(random);

    QVERIFY(m_folder.app->start());

    QCOMPARE(testing::visibleWindows(), QStringList{u"MainWindow"_s});
    QVERIFY(m_desktop.messages.isEmpty());            // the first start asks nothing
    QVERIFY(!m_folder.settings->allKeys().isEmpty()); // but the reminder kept its date
    auto* banners = m_folder.app->mainWindow()->findChild<QWidget*>(u"bannerFrame"_s);
    // Asks which widget lies at the centre of the expected banner. Only the banner on top answers,
    // so this checks stacking, not just that the banner exists.
    const QPoint middle = banners->findChild<QWidget*>(front)->geometry().center();
    QCOMPARE(banners->childAt(middle)->objectName(), front);
    QCOMPARE(m_desktop.quitCalls, 0);
}

void BeadstarAppTest::shouldRefuseSecondCopy()
{
    // Holds the lock as a running copy would, before this app starts.
    InstanceLock running(m_folder.lockPath());
    QVERIFY(running.tryLock());

    // start() must fail, tell the person once and ask the desktop to quit exactly once.
    QVERIFY(!m_folder.app->start());

    QCOMPARE(m_desktop.messages.size(), 1);
    QCOMPARE(m_desktop.messages[0].text, u"Application is already running"_s);
    QCOMPARE(m_desktop.messages[0].icon, MessageIcon::Information);
    QVERIFY(!m_desktop.messages[0].yesNo);
    QCOMPARE(m_desktop.quitCalls, 1);
    QVERIFY(testing::visibleWindows().isEmpty());
    QVERIFY(m_folder.settings->allKeys().isEmpty()); // the reminder never ran
}

void BeadstarAppTest::shouldTakeOverLockOfDeadCopy()
{
    // A lock file whose owner no longer runs, as a killed copy leaves it.
    QVERIFY(
        testing::writeAll(m_folder.lockPath(), "999999999\nbeadstar\n" + QSysInfo::machineHostName().toUtf8() + "\n"));

    // start() succeeds despite the lock file it finds.
    QVERIFY(m_folder.app->start());
    QCOMPARE(testing::visibleWindows(), QStringList{u"MainWindow"_s});
}

void BeadstarAppTest::shouldShowReading_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("sign");

    // Both dates are in 1980: 25 March must be Aries and 1 August Leo.
    QTest::newRow("Aries, one bead") << 25 << 3 << u"Aries"_s;
    QTest::newRow("Leo, two beads") << 1 << 8 << u"Leo"_s;
}

void BeadstarAppTest::shouldShowReading()
{
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(QString, sign);
    QVERIFY(m_folder.app->start());
    // A QPointer, so the window's deletion can be seen after the hand-over.
    QPointer<MainWindow> main = m_folder.app->mainWindow();

    makeReading(u"Meera"_s, day, month, 1980);

    QCOMPARE(signKey(m_folder.app->reading().sunSign), sign);
    QTRY_VERIFY(!main); // destroyed, not just hidden
    QCOMPARE(testing::visibleWindows(), QStringList{u"ResultWindow"_s});
    QVERIFY(!m_folder.app->farewellWindow()); // not even built

    ResultWindow* result = m_folder.app->resultWindow();
    // The expected values come from the sign table in the order of testing::kProfileValues, ten
    // rows.
    const SignProfile& profile = signProfile(testing::signNamed(sign));
    const QStringList expected{profile.signName,      profile.element,      profile.planet,     profile.luckyNumber,
                               profile.luckyColor,    profile.luckyDay,     profile.birthStone, profile.quality,
                               profile.compatibility, profile.famousPersons};
    QStringList shown;
    QStringList announced;
    for (int row = 0; row < 10; ++row) {
        auto* value = result->findChild<QLabel*>(testing::kProfileValues[row]);
        shown << value->text();
        announced << testing::announcedName(*value);
    }
    QCOMPARE(shown, expected);
    QCOMPARE(announced, expected); // a screen reader reads the values, not only their captions
    QCOMPARE(result->findChild<QPlainTextEdit*>(u"positiveTraitsView"_s)->toPlainText(), profile.positiveTraits);
    QCOMPARE(result->findChild<QPlainTextEdit*>(u"negativeTraitsView"_s)->toPlainText(), profile.negativeTraits);
    const QImage picture = result->findChild<QLabel*>(u"signPicture"_s)->pixmap().toImage();
    QCOMPARE(picture, QPixmap(signPicturePath(testing::signNamed(sign))).toImage());

    auto* report = result->findChild<QTextEdit*>(u"reportView"_s);
    // The report box must be read-only once shown.
    QVERIFY(report->isReadOnly());
    const QString text = report->toPlainText();
    QVERIFY(text.contains(u"Meera"_s));
    const QList<int> beads = beadsFor(testing::signNamed(sign));
    for (int bead : beads)
        QVERIFY2(text.contains(beadRow(bead).beadName), qPrintable(beadRow(bead).beadName));
    // Counts image characters across all blocks: there must be exactly one picture per bead.
    int pictures = 0;
    for (QTextBlock block = report->document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            pictures += it.fragment().charFormat().isImageFormat() ? 1 : 0;
    QCOMPARE(pictures, beads.size());
}

void BeadstarAppTest::shouldGoBackToFreshMainWindowAndReadAgain()
{
    QVERIFY(m_folder.app->start());
    makeReading(u"Ravi"_s, 25, 3, 1980);
    QPointer<ResultWindow> first = m_folder.app->resultWindow();

    // Back, from the result window's button.
    testing::clickWidget(first->findChild<QPushButton*>(u"backButton"_s));

    // Waits until the result window has been deleted.
    QTRY_VERIFY(!first);
    QCOMPARE(testing::visibleWindows(), QStringList{u"MainWindow"_s});
    // Going back is not leaving: the farewell window is not even built.
    QVERIFY(!m_folder.app->farewellWindow());
    MainWindow* main = m_folder.app->mainWindow();
    // The new main window is fresh: an empty name and every combo box at index 0.
    QCOMPARE(main->findChild<QLineEdit*>(u"nameEdit"_s)->text(), QString());
    for (const auto* list : main->findChildren<QComboBox*>())
        QCOMPARE(list->currentIndex(), 0);

    // Back from the File menu works the same way.
    makeReading(QString(u" "_s), 1, 8, 2050);
    QCOMPARE(signKey(m_folder.app->reading().sunSign), u"Leo"_s);
    QCOMPARE(m_folder.app->reading().personName, QString());
    QCOMPARE(m_folder.app->resultWindow()->findChild<QLabel*>(u"signValue"_s)->text(), u"Leo"_s);
    QCOMPARE(testing::visibleWindows(), QStringList{u"ResultWindow"_s});
    // The action is triggered directly, and the switch is checked at once without waiting.
    testing::findAction(*m_folder.app->resultWindow(), u"backAction"_s)->trigger();
    QCOMPARE(testing::visibleWindows(), QStringList{u"MainWindow"_s});
    QCOMPARE(m_desktop.quitCalls, 0);
}

// The window built while the main window waits must look and read exactly
// as one built at the click, and a second reading gets a window of its own.
void BeadstarAppTest::shouldReadIntoWindowBuiltAheadAsIntoNewOne()
{
    QVERIFY(m_folder.app->start());
    QPointer<ResultWindow> ahead;
    // Polls until the app has built a result window ahead while the main window waits; the double
    // parentheses assign and test.
    QTRY_VERIFY((ahead = resultWindowBuiltAhead()));

    makeReading(u"Ravi"_s, 25, 3, 1980);

    // The reading goes into the window built ahead, not into a new one.
    QCOMPARE(m_folder.app->resultWindow(), ahead.data());
    // Builds a fresh ResultWindow for the same reading and compares pixels, current tab and report
    // HTML. Each window is made active before it is grabbed, so active-window painting is the same
    // for both.
    const auto looksAsNew = [this](ResultWindow& shown) {
        ResultWindow fresh(m_desktop);
        fresh.showReading(m_folder.app->reading());
        fresh.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fresh));
        QApplication::setActiveWindow(&fresh);
        const QImage expected = fresh.grab().toImage();
        QApplication::setActiveWindow(&shown);
        QCOMPARE(shown.grab().toImage(), expected);
        QCOMPARE(shown.findChild<QTabWidget*>(u"readingTabs"_s)->currentIndex(), 0);
        QCOMPARE(shown.findChild<QTextEdit*>(u"reportView"_s)->toHtml(),
                 fresh.findChild<QTextEdit*>(u"reportView"_s)->toHtml());
    };
    looksAsNew(*ahead);
    // A failed QCOMPARE returns only from the lambda, so the failure is checked here before going
    // on.
    QVERIFY(!QTest::currentTestFailed());

    // What the reader did to the first window must not reach the second.
    ahead->findChild<QTabWidget*>(u"readingTabs"_s)->setCurrentIndex(1);
    // Back deletes the first window, and the app then builds another one ahead.
    testing::clickWidget(ahead->findChild<QPushButton*>(u"backButton"_s));
    QTRY_VERIFY(!ahead);
    QPointer<ResultWindow> second;
    QTRY_VERIFY((second = resultWindowBuiltAhead()));
    makeReading(u"Meera"_s, 1, 8, 1990);

    QCOMPARE(m_folder.app->resultWindow(), second.data());
    QCOMPARE(second->findChild<QLabel*>(u"signValue"_s)->text(), u"Leo"_s);
    // No text of the first reading carries over.
    QVERIFY(!second->findChild<QTextEdit*>(u"reportView"_s)->toPlainText().contains(u"Ravi"_s));
    // looksAsNew expects tab 0, so the tab the first window was left on must not carry over.
    looksAsNew(*second);
}

void BeadstarAppTest::shouldDestroyWindowLeftOnlyAfterNextHasPainted_data()
{
    // back picks the window left: the result window for Back, the main window for a reading.
    // endAtOnce destroys the app before the next window can paint.
    QTest::addColumn<bool>("back");
    QTest::addColumn<bool>("endAtOnce");

    QTest::newRow("reading") << false << false;
    QTest::newRow("back") << true << false;
    QTest::newRow("reading, program ends before the paint") << false << true;
    QTest::newRow("back, program ends before the paint") << true << true;
}

// A hand-over hides the window it ends at once; its teardown waits until the
// window taking its place has painted, and never outlives the program.
void BeadstarAppTest::shouldDestroyWindowLeftOnlyAfterNextHasPainted()
{
    QFETCH(bool, back);
    QFETCH(bool, endAtOnce);
    QVERIFY(m_folder.app->start());
    if (back)
        makeReading(u"Ravi"_s, 25, 3, 1980);
    // The window the hand-over will leave.
    QPointer<QWidget> left =
        back ? static_cast<QWidget*>(m_folder.app->resultWindow()) : static_cast<QWidget*>(m_folder.app->mainWindow());
    QTRY_VERIFY(left && left->isVisible());

    // Counts the paints of every window but the one left.
    struct PaintCounter : QObject
    {
        QPointer<QWidget> left;
        int paints = 0;
        // Counts paints of top-level windows other than the one left, and returns false so every
        // event still reaches its target.
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Paint && watched->isWidgetType() && watched != left.data() &&
                static_cast<QWidget*>(watched)->isWindow())
                ++paints;
            return false;
        }
    } counter;
    counter.left = left;
    // Installed on the application, so it sees the paint events of every widget.
    qApp->installEventFilter(&counter);
    int paintsWhenDestroyed = -1;
    // Keeps the paint count at the moment the left window is deleted; -1 means it has not been
    // deleted yet.
    connect(left, &QObject::destroyed, this, [&] { paintsWhenDestroyed = counter.paints; });

    if (back)
        testing::findAction(*m_folder.app->resultWindow(), u"backAction"_s)->trigger();
    else
        makeReading(u"Meera"_s, 1, 8, 1990);

    QWidget* shown =
        back ? static_cast<QWidget*>(m_folder.app->mainWindow()) : static_cast<QWidget*>(m_folder.app->resultWindow());
    // Right after the hand-over the left window still exists but is hidden, and only one window is
    // visible.
    QVERIFY(shown && shown != left);
    QVERIFY(left);
    QVERIFY(!left->isVisible());
    QCOMPARE(testing::visibleWindows().size(), 1);
    if (endAtOnce) {
        // Destroying the app must take the hidden window with it, without another turn of the
        // event loop.
        m_folder.app.reset();
        QVERIFY(!left);
        return;
    }
    QTRY_VERIFY(!left);
    // Another window painted at least once before the deletion.
    QVERIFY2(paintsWhenDestroyed > 0, "destroyed before the window shown after it painted");
}

void BeadstarAppTest::shouldSaveAndOpenReading()
{
    QVERIFY(m_folder.app->start());
    makeReading(u"Ravi"_s, 1, 8, 1980);
    const QString path = m_folder.dir->filePath(u"ravi.bsr"_s);
    // The fake desktop hands this path to the save dialog.
    m_desktop.fileNames.enqueue(path);

    testing::clickWidget(m_folder.app->resultWindow()->findChild<QPushButton*>(u"saveButton"_s));

    // The file holds the serialized Leo reading with name and date, and the result window stays
    // up.
    QCOMPARE(testing::readAll(path), serializeReading({Sign::Leo, SavedPerson{u"Ravi"_s, QDate(1980, 8, 1)}}));
    QCOMPARE(testing::visibleWindows(), QStringList{u"ResultWindow"_s});

    // A fresh main window, a reading of another sign, then the saved one.
    testing::findAction(*m_folder.app->resultWindow(), u"backAction"_s)->trigger();
    // A reading of another sign (Aries) first, so opening must replace it.
    makeReading(u"Ravi"_s, 25, 3, 1980);
    testing::findAction(*m_folder.app->resultWindow(), u"backAction"_s)->trigger();
    // Queued for the Open dialog.
    m_desktop.fileNames.enqueue(path);
    QPointer<MainWindow> main = m_folder.app->mainWindow();

    testing::clickWidget(main->findChild<QPushButton*>(u"openButton"_s));

    QCOMPARE(signKey(m_folder.app->reading().sunSign), u"Leo"_s);
    QCOMPARE(m_folder.app->reading().personName, u"Ravi"_s);
    QCOMPARE(m_folder.app->reading().birthDate, QDate(1980, 8, 1));
    QTRY_VERIFY(!main);
    QCOMPARE(testing::visibleWindows(), QStringList{u"ResultWindow"_s});
    QVERIFY(!m_folder.app->farewellWindow()); // not even built
    QCOMPARE(m_folder.app->resultWindow()->findChild<QLabel*>(u"signValue"_s)->text(), u"Leo"_s);
    // Bead 12, one of the Leo reading's beads, appears in the report.
    QVERIFY(m_folder.app->resultWindow()
                ->findChild<QTextEdit*>(u"reportView"_s)
                ->toPlainText()
                .contains(beadRow(12).beadName));
    QCOMPARE(m_desktop.quitCalls, 0);
}

// Every write of the settings is checked; the person hears of a failure
// once a run, not at every Save and Open.
void BeadstarAppTest::shouldSayOnceWhenSettingsCannotBeKept()
{
    QVERIFY(m_folder.app->start());
    // A folder where the settings file belongs: no one may write it, root
    // included.
    const QString settingsFile = m_folder.settings->fileName();
    QVERIFY(QFile::remove(settingsFile));
    QVERIFY(QDir().mkdir(settingsFile));
    makeReading(u"Ravi"_s, 1, 8, 1980);
    // Two saves: both files are written even though every settings write fails.
    for (const QString& name : {u"ravi.bsr"_s, u"ravi2.bsr"_s}) {
        m_desktop.fileNames.enqueue(m_folder.dir->filePath(name));
        testing::clickWidget(m_folder.app->resultWindow()->findChild<QPushButton*>(u"saveButton"_s));
        QVERIFY(QFileInfo::exists(m_folder.dir->filePath(name)));
    }

    // A single critical message for both failures, naming the settings file.
    QCOMPARE(m_desktop.messages.size(), 1);
    QCOMPARE(m_desktop.messages.first().icon, MessageIcon::Critical);
    QCOMPARE(m_desktop.messages.first().text,
             u"The settings could not be kept in "_s + settingsFile + u": it is not a regular file."_s);
    // Removes the folder that was put in place of the settings file.
    QVERIFY(QDir().rmdir(settingsFile));
}

// Opens the file from the main window and gives the name and date lines of
// the report it shows.
QStringList BeadstarAppTest::openAndReadInputDetails(const QString& path)
{
    m_desktop.fileNames.enqueue(path);
    testing::clickWidget(m_folder.app->mainWindow()->findChild<QPushButton*>(u"openButton"_s));
    // If Open does not end with only the result window visible, the list is empty.
    if (testing::visibleWindows() != QStringList{u"ResultWindow"_s})
        return {};
    const QStringList lines =
        m_folder.app->resultWindow()->findChild<QTextEdit*>(u"reportView"_s)->toPlainText().remove(u'\r').split(u'\n');
    QStringList details;
    for (const QString& line : lines) {
        if (line.startsWith(u"Name:"_s) || line.startsWith(u"Date of Birth:"_s))
            details << line;
    }
    return details;
}

void BeadstarAppTest::shouldShowAnOpenedReadingAsItsOwn_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("details"); // empty: as at a fresh start
    QTest::addColumn<Reading>("record");

    // Only the sign is set; name and date keep their defaults.
    Reading capricornAlone;
    capricornAlone.sunSign = Sign::Capricorn;
    QTest::newRow("older file") << serializeReading({Sign::Capricorn, std::nullopt}) << QStringList() << capricornAlone;
    // A name and date appended after the serialized content must not be taken as the person, so
    // this row expects the same reading as the older file.
    QTest::newRow("damaged person") << QByteArray(serializeReading({Sign::Capricorn, std::nullopt}) +
                                                  "name=Meera\r\nbirth-date=1990-08-05\r\n")
                                    << QStringList() << capricornAlone;
    // A saved file with a Devanagari name and a birth date; the row fails at once if the fixture
    // cannot be read.
    const QByteArray fixture =
        testing::readAll(QStringLiteral(BEADSTAR_TESTS_DIR "/readingfile/fixtures/capricorn-asha.bsr"));
    QVERIFY(!fixture.isEmpty());
    QTest::newRow("saved with the person")
        << fixture << QStringList{u"Name: आशा राव"_s, u"Date of Birth: January 5, 1990"_s}
        << Reading{u"आशा राव"_s, QDate(1990, 1, 5), Sign::Capricorn};
}

// A reading for one person, Back, then a file saved from another reading:
// what is shown is the file's reading, never a mix of the two.
void BeadstarAppTest::shouldShowAnOpenedReadingAsItsOwn()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, details);
    QFETCH(Reading, record);
    const QString path = m_folder.dir->filePath(u"capricorn.bsr"_s);
    QVERIFY(testing::writeAll(path, file));
    QVERIFY(m_folder.app->start());

    // What the file shows at a fresh start, before any reading was made: a
    // file without the person has no birth date, and no line for one.
    const QStringList fresh = openAndReadInputDetails(path);
    // A file without the person gives only the Name line; one with the person gives Name and Date.
    QCOMPARE(fresh.size(), details.isEmpty() ? 1 : 2);
    testing::findAction(*m_folder.app->resultWindow(), u"backAction"_s)->trigger();

    // A Leo reading for another person, made before the file is opened again.
    makeReading(u"Asha Rao"_s, 5, 8, 1990);
    QCOMPARE(signKey(m_folder.app->reading().sunSign), u"Leo"_s);
    testing::findAction(*m_folder.app->resultWindow(), u"backAction"_s)->trigger();
    const QStringList shown = openAndReadInputDetails(path);

    // For files without the person, the lines must match the fresh start exactly, so no name or
    // date from the Leo reading leaks in.
    QCOMPARE(shown, details.isEmpty() ? fresh : details);
    if (details.isEmpty())
        QCOMPARE(shown.first(), u"Name: "_s);
    QCOMPARE(m_folder.app->resultWindow()->findChild<QLabel*>(u"signValue"_s)->text(), u"Capricorn"_s);
    const Reading& now = m_folder.app->reading();
    QCOMPARE(now.personName, record.personName);
    QCOMPARE(now.birthDate, record.birthDate);
    QCOMPARE(now.sunSign, record.sunSign);
}

// The window built ahead holds nothing of any reading: the form's own
// sample values, no report, and nothing to save or print.
void BeadstarAppTest::shouldBuildResultWindowAheadEmpty()
{
    QVERIFY(m_folder.app->start());
    QPointer<ResultWindow> ahead;
    QTRY_VERIFY((ahead = resultWindowBuiltAhead()));

    // The Sagittarius text and the Aquarius picture are the form's built-in samples, not part of
    // any reading.
    QCOMPARE(ahead->findChild<QLabel*>(u"signValue"_s)->text(), u"Sagittarius"_s);
    QCOMPARE(ahead->findChild<QLabel*>(u"signPicture"_s)->pixmap().toImage(),
             QPixmap(signPicturePath(Sign::Aquarius)).toImage());
    QVERIFY(ahead->findChild<QTextEdit*>(u"reportView"_s)->document()->isEmpty());
    // Save, print and export on the empty window must ask for no file and print nothing.
    testing::clickWidget(ahead->findChild<QPushButton*>(u"saveButton"_s));
    ahead->printReport();
    ahead->exportReport();
    QVERIFY(m_desktop.fileRequests.isEmpty());
    QVERIFY(m_desktop.printed.isEmpty());
}

void BeadstarAppTest::shouldOpenFileGivenAtStart_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("content"); // empty: no such file
    QTest::addColumn<QString>("shownSign");  // empty: refused

    // Only a .bsr file with valid content is shown; damaged content, another suffix or a missing
    // file is refused.
    QTest::newRow("saved reading") << u"asha.bsr"_s << serializeReading(SavedReading{Sign::Scorpio, std::nullopt})
                                   << u"Scorpio"_s;
    QTest::newRow("damaged reading") << u"asha.bsr"_s << QByteArray("not a reading") << QString();
    QTest::newRow("not a saved reading") << u"asha.txt"_s << serializeReading(SavedReading{Sign::Scorpio, std::nullopt})
                                         << QString();
    QTest::newRow("missing file") << u"gone.bsr"_s << QByteArray() << QString();
}

// The file from the command line goes through Open's checks and hand-over.
void BeadstarAppTest::shouldOpenFileGivenAtStart()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, content);
    QFETCH(QString, shownSign);
    const QString path = m_folder.dir->filePath(fileName);
    // An empty content writes no file, so the path does not exist.
    if (!content.isEmpty())
        QVERIFY(testing::writeAll(path, content));

    // start() succeeds in every row: a refused file still leaves the main window up.
    QVERIFY(m_folder.app->start(path));

    QVERIFY(m_desktop.fileRequests.isEmpty());        // no file dialog
    QVERIFY(!m_folder.settings->allKeys().isEmpty()); // the reminder ran first
    QCOMPARE(m_desktop.quitCalls, 0);
    if (shownSign.isEmpty()) {
        QCOMPARE(m_desktop.messages.size(), 1);
        QCOMPARE(m_desktop.messages[0].text, u"Please Check The File."_s);
        QCOMPARE(m_desktop.messages[0].icon, MessageIcon::Critical);
        QCOMPARE(testing::visibleWindows(), QStringList{u"MainWindow"_s});
        // The app's reading equals a default Reading, so nothing was taken from the file.
        QCOMPARE(m_folder.app->reading(), Reading()); // none shown
        return;
    }
    QVERIFY(m_desktop.messages.isEmpty());
    QCOMPARE(signKey(m_folder.app->reading().sunSign), shownSign);
    // The main window goes away, as after Open.
    QTRY_VERIFY(!m_folder.app->mainWindow());
    QCOMPARE(testing::visibleWindows(), QStringList{u"ResultWindow"_s});
    QCOMPARE(m_folder.app->resultWindow()->findChild<QLabel*>(u"signValue"_s)->text(), shownSign);
    const auto* traits = m_folder.app->resultWindow()->findChild<QPlainTextEdit*>(u"positiveTraitsView"_s);
    QCOMPARE(traits->toPlainText(), signProfile(testing::signNamed(shownSign)).positiveTraits);
}

void BeadstarAppTest::shouldShowFarewellOnLeaving_data()
{
    QTest::addColumn<bool>("fromResult");
    QTest::addColumn<bool>("byMenu");

    QTest::newRow("main, close box") << false << false;
    QTest::newRow("main, Exit") << false << true;
    QTest::newRow("result, close box") << true << false;
    QTest::newRow("result, Exit") << true << true;
}

void BeadstarAppTest::shouldShowFarewellOnLeaving()
{
    QFETCH(bool, fromResult);
    QFETCH(bool, byMenu);
    QVERIFY(m_folder.app->start());
    if (fromResult)
        makeReading(u"Ravi"_s, 25, 3, 1980);
    // A QPointer, so the window's deletion can be seen.
    QPointer<QMainWindow> window = fromResult ? static_cast<QMainWindow*>(m_folder.app->resultWindow())
                                              : static_cast<QMainWindow*>(m_folder.app->mainWindow());

    // The menu's Exit and the close box must both lead to the farewell.
    if (byMenu)
        testing::findAction(*window, u"exitAction"_s)->trigger();
    else
        window->close();

    QTRY_VERIFY(!window);
    QCOMPARE(testing::visibleWindows(), QStringList{u"FarewellWindow"_s});
    QCOMPARE(m_desktop.quitCalls, 0); // leaving is not yet the end

    // Closing the farewell window asks the desktop to quit exactly once, and then every top-level
    // widget must be deleted.
    m_folder.app->farewellWindow()->close();

    QCOMPARE(m_desktop.quitCalls, 1);
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

} // namespace beadstar

QTEST_MAIN(beadstar::BeadstarAppTest)
#include "tst_beadstarapp.moc"
