// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "common/apptesting.h"
#include "common/fakedesktop.h"
#include "common/testfiles.h"
#include "common/windowtesting.h"
#include "readingfile/readingfile.h"
#include "ui/beadstarapp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace beadstar {

namespace {

// Stands for the row's own folder in expected texts.
const QString kFolder = u"@FOLDER@"_s;

const QString kDefaultPerson = u"Asha Rao"_s;

// The Open Recent entries as the menu holds them, mnemonics and all, or
// nothing while the menu is disabled.
QStringList recentEntries(MainWindow& main)
{
    // Popping the File menu up emits its aboutToShow, so whatever the program does then has run
    // before the Open Recent submenu's enabled state is read; the state is read while the menu is
    // still up.
    auto* file = testing::child<QMenu>(main, u"fileMenu"_s);
    auto* recent = testing::child<QMenu>(main, u"recentMenu"_s);
    file->popup(main.mapToGlobal(QPoint(0, 0)));
    const bool enabled = recent->isEnabled();
    file->hide();
    if (!enabled)
        return {};
    // The submenu is popped up too, so its own aboutToShow has run before its actions are read.
    recent->popup(main.mapToGlobal(QPoint(0, 0)));
    QStringList entries;
    for (const QAction* action : recent->actions()) {
        // Separators and the Clear List action are not file entries; what remains is kept in menu
        // order, which the rows' expectations give newest first.
        if (action->isSeparator() || action->objectName() == u"clearRecentAction"_s)
            continue;
        entries << action->text();
    }
    recent->hide();
    return entries;
}

// The Open Recent entry at place (1 for the newest), through the menu.
QAction* recentEntry(MainWindow& main, int place)
{
    // Popping up and hiding at once lets aboutToShow run, so the actions read below are the ones a
    // person would see.
    auto* recent = testing::child<QMenu>(main, u"recentMenu"_s);
    recent->popup(main.mapToGlobal(QPoint(0, 0)));
    recent->hide();
    QList<QAction*> entries;
    for (QAction* action : recent->actions())
        if (!action->isSeparator() && action->objectName() != u"clearRecentAction"_s)
            entries << action;
    // QList::value gives nullptr for a place outside the list, e.g. place 3 with two entries reads
    // index 2, so a caller checks the pointer.
    return entries.value(place - 1);
}

} // namespace

// The File menu of the main window as a person uses it over several runs:
// Open…, Open Recent with its list kept in the settings, and Clear List.
class TestFileMenu : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all tests; each test then builds and starts its own program in init.
    void initTestCase() { BeadstarApp::prepareApplication(); }
    void init();
    void cleanup();

    void shouldKeepRecentReadings_data();
    void shouldKeepRecentReadings();
    void shouldAddAFileOpenedAtStart();

private:
    void start();
    void restart();
    // Runs one step of a row; every step ends on the main window.
    void runStep(const QString& step);
    MainWindow& main() const { return *m_folder.app->mainWindow(); }

    testing::FakeDesktop m_desktop;
    testing::AppFolder m_folder;
    // The person each file in the folder was written for; empty for a file
    // without one.
    QHash<QString, QString> m_persons;
};

// Each row begins with a fresh fake desktop, an empty person map and a newly opened folder, then
// starts the program on them.
void TestFileMenu::init()
{
    // Reset before start(), because build() is handed this desktop and the file names queued or
    // messages recorded in the previous row must not carry into this one.
    m_desktop = {};
    m_persons.clear();
    QVERIFY(m_folder.open());
    start();
}

void TestFileMenu::cleanup()
{
    QVERIFY(m_folder.close());
}

void TestFileMenu::start()
{
    QVERIFY(m_folder.build(m_desktop).start());
}

void TestFileMenu::restart()
{
    // Stops the program and calls openSettings on the same folder before starting again, so the
    // restart rows see a second run on the same folder; the fake desktop and its recorded messages
    // are kept.
    QVERIFY(m_folder.stop());
    m_folder.openSettings();
    start();
}

void TestFileMenu::runStep(const QString& step)
{
    // A step splits at its first space, so names with spaces survive: "open a b.bsr|P Q" gives
    // verb "open", argument "a b.bsr|P Q" and name "a b.bsr".
    const QString verb = step.section(u' ', 0, 0);
    const QString argument = step.section(u' ', 1);
    const QString name = argument.section(u'|', 0, 0);
    const QString path = m_folder.dir->filePath(name);
    // Checks that a reading for the expected person is shown, then goes back so the step ends on
    // the main window. A failing QVERIFY here only returns from the lambda, which is why
    // shouldKeepRecentReadings checks currentTestFailed after each step.
    const auto showsAndGoesBack = [this](const QString& person) {
        QVERIFY(m_folder.app->resultWindow() && m_folder.app->resultWindow()->isVisible());
        QCOMPARE(m_folder.app->reading().personName, person);
        testing::findAction(*m_folder.app->resultWindow(), u"backAction"_s)->trigger();
        QVERIFY(m_folder.app->mainWindow() && m_folder.app->mainWindow()->isVisible());
    };

    if (verb == u"open") {
        // "open NAME|PERSON": a saved reading for PERSON, or without a
        // person after a bare "|"; Asha Rao without the "|".
        const QString person = argument.contains(u'|') ? argument.section(u'|', 1) : kDefaultPerson;
        // A file is written only the first time its name appears; a later "open" of the same name
        // reuses the file and the person kept in m_persons.
        if (!QFile::exists(path)) {
            // Sign and birth date are the same in every file; only the person varies. An empty
            // person, from a bare "|", leaves the reading without one.
            SavedReading saved{Sign::Leo, std::nullopt};
            if (!person.isEmpty())
                saved.person = SavedPerson{person, QDate(1990, 8, 5)};
            // An empty string back from writeReadingFile is what this test takes as a written
            // file.
            QCOMPARE(writeReadingFile(path, saved), QString());
            m_persons.insert(name, person);
        }
        // The queued path is what the fake desktop answers to the next file dialog, so Open takes
        // it without a real dialog.
        m_desktop.fileNames.enqueue(path);
        testing::findAction(main(), u"openAction"_s)->trigger();
        // m_persons.value gives an empty string for a file written without a person, matching the
        // reading's empty personName.
        showsAndGoesBack(m_persons.value(name));
    } else if (verb == u"save") {
        // "save NAME": a reading made for Asha Rao, saved as NAME.
        testing::child<QLineEdit>(main(), u"nameEdit"_s)->setText(kDefaultPerson);
        // Save is an action of the result window, so a reading is made first from the main window.
        testing::child<QPushButton>(main(), u"readingButton"_s)->click();
        QVERIFY(m_folder.app->resultWindow());
        m_desktop.fileNames.enqueue(path);
        testing::findAction(*m_folder.app->resultWindow(), u"saveAction"_s)->trigger();
        QVERIFY(QFile::exists(path));
        // Recorded so a later "recent" or "open" step of this name expects the default person.
        m_persons.insert(name, kDefaultPerson);
        testing::findAction(*m_folder.app->resultWindow(), u"backAction"_s)->trigger();
    } else if (verb == u"recent") {
        // "recent N": the Nth entry of Open Recent; it opens, or is refused
        // with a message and leaves the main window up.
        QAction* entry = recentEntry(main(), argument.toInt());
        QVERIFY(entry);
        // An opened entry and a refused one are told apart by whether triggering it added a
        // message to the fake desktop.
        const qsizetype messages = m_desktop.messages.size();
        entry->trigger();
        // The tooltip holds the full path; its file name is the key under which the person was
        // recorded.
        if (m_desktop.messages.size() == messages)
            showsAndGoesBack(m_persons.value(QFileInfo(entry->toolTip()).fileName()));
        else
            QVERIFY(!m_folder.app->resultWindow() || !m_folder.app->resultWindow()->isVisible());
    } else if (verb == u"delete") {
        // Only the file goes; the list still holds it, so a later "recent" step meets the
        // missing-file message.
        QVERIFY(QFile::remove(path));
    } else if (verb == u"damage") {
        // Overwrites the reading with text that does not parse as one, so Open Recent has to
        // refuse it.
        QVERIFY(testing::writeAll(path, "not a reading\r\n"));
    } else if (verb == u"clear") {
        // Clear List lives in the Open Recent submenu; the menus are popped up first as a person
        // would open them, and it has to be enabled while the list has entries.
        auto* clear = testing::child<QAction>(main(), u"clearRecentAction"_s);
        recentEntries(main()); // opened as a person opens it
        QVERIFY(clear->isEnabled());
        clear->trigger();
    } else if (verb == u"restart") {
        restart();
    } else {
        QFAIL(qPrintable(u"unknown step "_s + step));
    }
}

void TestFileMenu::shouldKeepRecentReadings_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("entries");  // Open Recent afterwards, newest first
    QTest::addColumn<QStringList>("messages"); // every message shown

    // Builds an entry's menu text with the place as its mnemonic, e.g. entry(2, "b.bsr") gives "&2
    // b.bsr".
    const auto entry = [](int place, const QString& text) {
        return u"&%1 %2"_s.arg(place).arg(text);
    };
    const QString asha = u" (Asha Rao)"_s;

    QTest::newRow("newest first") << QStringList{u"open a.bsr"_s, u"open b.bsr"_s, u"open c.bsr"_s}
                                  << QStringList{entry(1, u"c.bsr"_s + asha), entry(2, u"b.bsr"_s + asha),
                                                 entry(3, u"a.bsr"_s + asha)}
                                  << QStringList();
    // Opening the second entry, a.bsr, moves it to place 1 and b.bsr down to place 2.
    QTest::newRow("opened again from the list goes to the top")
        << QStringList{u"open a.bsr"_s, u"open b.bsr"_s, u"recent 2"_s}
        << QStringList{entry(1, u"a.bsr"_s + asha), entry(2, u"b.bsr"_s + asha)} << QStringList();
    // Opening a listed file again through Open moves it up without adding a second entry.
    QTest::newRow("opened again through Open, once in the list")
        << QStringList{u"open a.bsr"_s, u"open b.bsr"_s, u"open a.bsr"_s}
        << QStringList{entry(1, u"a.bsr"_s + asha), entry(2, u"b.bsr"_s + asha)} << QStringList();
    QTest::newRow("a saved reading joins the list")
        << QStringList{u"open a.bsr"_s, u"save kept.bsr"_s}
        << QStringList{entry(1, u"kept.bsr"_s + asha), entry(2, u"a.bsr"_s + asha)} << QStringList();

    // Ten files are opened and the newest eight kept: place = 11 - file, so file 10 is at place 1
    // and file 3 at place 8; files 1 and 2 fall off.
    QStringList ten;
    QStringList newestEight;
    for (int file = 1; file <= 10; ++file)
        ten << u"open %1.bsr"_s.arg(file);
    for (int file = 10; file >= 3; --file)
        newestEight << entry(11 - file, u"%1.bsr"_s.arg(file) + asha);
    QTest::newRow("eight at most") << ten << newestEight << QStringList();

    // kFolder in the message is replaced in shouldKeepRecentReadings with the folder's native
    // path.
    QTest::newRow("a missing file is dropped with a message")
        << QStringList{u"open a.bsr"_s, u"open b.bsr"_s, u"delete a.bsr"_s, u"recent 2"_s}
        << QStringList{entry(1, u"b.bsr"_s + asha)}
        << QStringList{u"The reading "_s + kFolder +
                       u"/a.bsr is no longer there, so it has been taken off the recent readings."_s};
    // After the file is damaged the entry is expected to stay in the list, shown without a person.
    QTest::newRow("a damaged file is refused as Open refuses it, and kept")
        << QStringList{u"open a.bsr"_s, u"damage a.bsr"_s, u"recent 1"_s} << QStringList{entry(1, u"a.bsr"_s)}
        << QStringList{u"Please Check The File."_s};
    // Ampersands in the file and person names appear doubled in the action text, since Qt shows
    // "&&" as one "&" and not as a mnemonic.
    QTest::newRow("ampersands shown as themselves")
        << QStringList{u"open Tom & Jerry.bsr|Asha & Ravi"_s}
        << QStringList{entry(1, u"Tom && Jerry.bsr (Asha && Ravi)"_s)} << QStringList();
    // The tab inside the person's name is expected to show as a space.
    QTest::newRow("a tab in the name") << QStringList{u"open tab.bsr|Asha\tRao"_s}
                                       << QStringList{entry(1, u"tab.bsr (Asha Rao)"_s)} << QStringList();
    // A bare "|" writes the file without a person, so the entry has no " (…)" part.
    QTest::newRow("an older file without the person")
        << QStringList{u"open old.bsr|"_s} << QStringList{entry(1, u"old.bsr"_s)} << QStringList();
    // 70 x's plus ".bsr" make 74 characters; the entry keeps the first 30, an ellipsis and the
    // last 29, 60 in all, with the person added after.
    const QString longName = QString(70, u'x') + u".bsr"_s;
    QTest::newRow("a long file name shortened in the middle")
        << QStringList{u"open "_s + longName}
        << QStringList{entry(1, longName.first(30) + u'\u2026' + longName.last(29) + asha)} << QStringList();
    // Opening place 2 after the restart shows the list came back in its old order and still opens
    // its files.
    QTest::newRow("kept over a restart") << QStringList{u"open a.bsr"_s, u"open b.bsr"_s, u"restart"_s, u"recent 2"_s}
                                         << QStringList{entry(1, u"a.bsr"_s + asha), entry(2, u"b.bsr"_s + asha)}
                                         << QStringList();
    // Punctuation that a settings file could treat as structure, and a Devanagari name, must come
    // back unchanged after the restart.
    QTest::newRow("odd characters kept over a restart")
        << QStringList{u"open a, b; \"c\" = d.bsr"_s, u"open आशा.bsr"_s, u"restart"_s}
        << QStringList{entry(1, u"आशा.bsr"_s + asha), entry(2, u"a, b; \"c\" = d.bsr"_s + asha)} << QStringList();
    // A cleared list has to stay empty after a restart, not come back from the settings.
    QTest::newRow("Clear List, then a restart")
        << QStringList{u"open a.bsr"_s, u"open b.bsr"_s, u"clear"_s, u"restart"_s} << QStringList() << QStringList();
    QTest::newRow("a new list after Clear List") << QStringList{u"open a.bsr"_s, u"clear"_s, u"open b.bsr"_s}
                                                 << QStringList{entry(1, u"b.bsr"_s + asha)} << QStringList();
}

void TestFileMenu::shouldKeepRecentReadings()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, messages);
    // Paths in messages are shown with native separators, so the placeholder is replaced by the
    // folder's path in native form, e.g. with backslashes on Windows.
    messages.replaceInStrings(kFolder, QDir::toNativeSeparators(m_folder.dir->path()));

    // Checked before any step: init started the program on a new folder.
    QCOMPARE(recentEntries(main()), QStringList()); // a first start has none
    for (const QString& step : std::as_const(steps)) {
        runStep(step);
        // Stops at the first failing step and names it, because a failure inside runStep or its
        // lambda only returns from there.
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(u"at step "_s + step));
    }

    QCOMPARE(recentEntries(main()), entries);
    QStringList shown;
    // Every message the fake desktop recorded, in the order shown, is compared with the expected
    // list, so an extra message also fails.
    for (const testing::FakeDesktop::Message& message : std::as_const(m_desktop.messages))
        shown << message.text;
    QCOMPARE(shown, messages);
    // Each entry names its file in full where the pointer rests on it.
    for (int place = 1; place <= entries.size(); ++place)
        QVERIFY(recentEntry(main(), place)->toolTip().startsWith(QDir::toNativeSeparators(m_folder.dir->path())));
}

// A saved reading given on the command line is opened as Open opens it, and
// joins the list too.
void TestFileMenu::shouldAddAFileOpenedAtStart()
{
    // Stops the program init started, so the file can be given to a new start.
    QVERIFY(m_folder.stop());
    const QString path = m_folder.dir->filePath(u"given.bsr"_s);
    QCOMPARE(writeReadingFile(path, SavedReading{Sign::Virgo, SavedPerson{u"Ravi"_s, QDate(1990, 9, 1)}}), QString());
    // The path is given to start, which the comment above takes as the command line.
    QVERIFY(m_folder.build(m_desktop).start(path));
    // With a file given, the program opens straight on the result window.
    QVERIFY(m_folder.app->resultWindow());
    testing::findAction(*m_folder.app->resultWindow(), u"backAction"_s)->trigger();
    QCOMPARE(recentEntries(main()), QStringList{u"&1 given.bsr (Ravi)"_s});
    // Open starts in its folder from now on.
    testing::findAction(main(), u"openAction"_s)->trigger();
    // fileRequests records each file dialog the program asked for; the last one is from the Open
    // just triggered.
    QCOMPARE(m_desktop.fileRequests.last().startPath, m_folder.dir->path());
}

} // namespace beadstar

// QTEST_MAIN builds the application and runs every private slot in order, each test between init
// and cleanup.
QTEST_MAIN(beadstar::TestFileMenu)
#include "tst_filemenu.moc"
