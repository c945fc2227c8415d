// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "common/apptesting.h"
#include "common/fakedesktop.h"
#include "common/windowtesting.h"
#include "language/translations.h"
#include "ui/beadstarapp.h"
#include "ui/languageswitch.h"
#include "ui/mainwindow.h"
#include "ui/resultwindow.h"

#include <QDir>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace beadstar {

// Help → Switch Application Language… on both windows: the list offered,
// the choice kept in the settings for the next start, and what the person
// is told.
class TestLanguageSwitch : public QObject
{
    Q_OBJECT

private slots:
    // The application is prepared once with the code "en" for every test in this class, so the
    // windows start in English and each expected text below is the English one.
    void initTestCase() { BeadstarApp::prepareApplication(u"en"_s); }
    void init();
    void cleanup();

    void shouldOfferEveryLanguageInItsOwnName();
    void shouldKeepTheChoiceForTheNextStart_data();
    void shouldKeepTheChoiceForTheNextStart();
    void shouldIgnoreAStoredCodeItDoesNotSpeak();
    void shouldSayWhenTheChoiceCannotBeKept();

private:
    void chooseFromMenu(bool onResultWindow);

    testing::FakeDesktop m_desktop;
    testing::AppFolder m_folder;
};

// The fake desktop is reset before the app is built on it, so lists, messages and queued choices
// from an earlier test cannot reach this one.
void TestLanguageSwitch::init()
{
    m_desktop = {};
    QVERIFY(m_folder.open());
    QVERIFY(m_folder.build(m_desktop).start());
}

// Closing is verified, so a folder or app that cannot be torn down fails the test that just ran.
void TestLanguageSwitch::cleanup()
{
    QVERIFY(m_folder.close());
}

// Triggers the language action on one of the two windows. The result window exists only after a
// reading, so a name is filled in and the reading button clicked on the main window first. If no
// choice was queued, the fake desktop cancels the list.
void TestLanguageSwitch::chooseFromMenu(bool onResultWindow)
{
    QWidget* window = m_folder.app->mainWindow();
    if (onResultWindow) {
        MainWindow* main = m_folder.app->mainWindow();
        testing::fillReading(*main, u"Asha"_s);
        testing::child<QPushButton>(*main, u"readingButton"_s)->click();
        window = m_folder.app->resultWindow();
    }
    testing::child<QAction>(*window, u"languageAction"_s)->trigger();
}

// The list should hold the desktop's language first, English second, then every spoken language in
// its own script. That makes spokenLanguages().size() + 2 rows.
void TestLanguageSwitch::shouldOfferEveryLanguageInItsOwnName()
{
    chooseFromMenu(false);

    QCOMPARE(m_desktop.lists.size(), 1);
    const testing::FakeDesktop::List& list = m_desktop.lists.first();
    QCOMPARE(list.label, u"Language:"_s);
    QCOMPARE(list.items.size(), spokenLanguages().size() + 2);
    QCOMPARE(list.items.at(0), u"The desktop's language"_s);
    QCOMPARE(list.items.at(1), u"English"_s);
    QVERIFY(list.items.contains(u"हिन्दी"_s));
    QVERIFY(list.items.contains(u"தமிழ்"_s));
    QVERIFY(list.items.contains(u"বাংলা"_s));
    QCOMPARE(list.current, 0);             // nothing chosen yet: the desktop's
    QVERIFY(m_desktop.messages.isEmpty()); // cancelled
    // A cancelled list stores nothing: the key must stay absent, not be written empty.
    QVERIFY(!m_folder.settings->contains(u"Settings/Language"_s));
}

// Codes are given rather than row numbers. The test turns them into rows with the same order the
// list uses.
void TestLanguageSwitch::shouldKeepTheChoiceForTheNextStart_data()
{
    QTest::addColumn<bool>("onResultWindow");
    QTest::addColumn<QString>("stored");  // before
    QTest::addColumn<QString>("chosen");  // the item's code; empty: the desktop's
    QTest::addColumn<QString>("message"); // empty: none

    QTest::newRow("Hindi from the main window")
        << false << QString() << u"hi"_s << u"Beadstar will speak हिन्दी from its next start."_s;
    QTest::newRow("Tamil from the result window")
        << true << QString() << u"ta"_s << u"Beadstar will speak தமிழ் from its next start."_s;
    QTest::newRow("English over Hindi") << false << u"hi"_s << u"en"_s
                                        << u"Beadstar will speak English from its next start."_s;
    QTest::newRow("back to the desktop's")
        << false << u"bn"_s << QString() << u"Beadstar will speak the desktop's language from its next start."_s;
    // Choosing the language already stored is no change, so the person is told nothing.
    QTest::newRow("the same again") << false << u"hi"_s << u"hi"_s << QString();
}

void TestLanguageSwitch::shouldKeepTheChoiceForTheNextStart()
{
    QFETCH(bool, onResultWindow);
    QFETCH(QString, stored);
    QFETCH(QString, chosen);
    QFETCH(QString, message);
    if (!stored.isEmpty())
        storeChosenLanguage(*m_folder.settings, stored);
    // The codes mirror the list's rows: empty for the desktop's, "en", then spokenLanguages(). So
    // indexOf(chosen) is the row the fake desktop answers with. An empty chosen maps to row 0, and
    // "en" maps to row 1.
    const QStringList codes = QStringList{QString(), u"en"_s} + spokenLanguages();
    m_desktop.listChoices.enqueue(int(codes.indexOf(chosen)));

    chooseFromMenu(onResultWindow);

    QCOMPARE(m_desktop.lists.size(), 1);
    // The stored code's row is the one preselected. With nothing stored, indexOf(QString()) finds
    // the empty code at row 0, the desktop's.
    QCOMPARE(m_desktop.lists.first().current, int(codes.indexOf(stored)));
    QCOMPARE(chosenLanguage(*m_folder.settings), chosen);
    // The raw key is read as well as the accessor. For the desktop's choice this passes whether
    // the key holds an empty string or is absent, since toString() of a missing value is empty.
    QCOMPARE(m_folder.settings->value(u"Settings/Language"_s).toString(), chosen);
    if (message.isEmpty()) {
        QVERIFY(m_desktop.messages.isEmpty());
    } else {
        QCOMPARE(m_desktop.messages.size(), 1);
        QCOMPARE(m_desktop.messages.first().text, message);
    }
    // The windows keep the language they were started in until then.
    QCOMPARE(testing::child<QAction>(*(onResultWindow ? static_cast<QWidget*>(m_folder.app->resultWindow())
                                                      : static_cast<QWidget*>(m_folder.app->mainWindow())),
                                     u"languageAction"_s)
                 ->text(),
             u"Switch Application &Language…"_s);
}

// The next start would be in the old language: the person hears that the
// choice was not kept, and why, rather than that it was.
void TestLanguageSwitch::shouldSayWhenTheChoiceCannotBeKept()
{
    // The settings file is swapped for a directory of the same name, so writing the choice must
    // fail. The directory is removed at the end so cleanup finds the path free.
    const QString settingsFile = m_folder.settings->fileName();
    QVERIFY(QFile::remove(settingsFile));
    QVERIFY(QDir().mkdir(settingsFile));
    const QStringList codes = QStringList{QString(), u"en"_s} + spokenLanguages();
    m_desktop.listChoices.enqueue(int(codes.indexOf(u"hi"_s)));

    chooseFromMenu(false);

    QCOMPARE(m_desktop.messages.size(), 1);
    // The refusal is Critical and gives the general sentence first. The reason follows after a
    // blank line and names the settings path.
    QCOMPARE(m_desktop.messages.first().icon, MessageIcon::Critical);
    QCOMPARE(m_desktop.messages.first().text,
             u"The language could not be kept.\n\nThe settings could not be kept in "_s + settingsFile +
                 u": it is not a regular file."_s);
    QVERIFY(QDir().rmdir(settingsFile));
}

// An unknown stored code reads back as empty, the same as having chosen the desktop's language. A
// spoken code reads back as stored. No window is involved.
void TestLanguageSwitch::shouldIgnoreAStoredCodeItDoesNotSpeak()
{
    m_folder.settings->setValue(u"Settings/Language"_s, u"xx"_s);
    QCOMPARE(chosenLanguage(*m_folder.settings), QString());
    m_folder.settings->setValue(u"Settings/Language"_s, u"hi"_s);
    QCOMPARE(chosenLanguage(*m_folder.settings), u"hi"_s);
}

} // namespace beadstar

// QTEST_MAIN creates the application and runs each private slot. The .moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(beadstar::TestLanguageSwitch)
#include "tst_languageswitch.moc"
