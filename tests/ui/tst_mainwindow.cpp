// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "common/fakedesktop.h"
#include "common/windowtesting.h"
#include "core/birthdetails.h"
#include "core/buildconfig.h"
#include "core/carelists.h"
#include "core/webpages.h"
#include "ui/beadstarapp.h"
#include "ui/mainwindow.h"
#include "ui/theme.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace beadstar {

// Tests the main window built on a fake desktop: its look and layout, menus, tab order, the checks
// on name and date, the reading signal, the pages opened and how it asks to leave.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    // Prepared once for all tests, with no language code given.
    void initTestCase() { BeadstarApp::prepareApplication(); }
    void init();
    void cleanup();

    void shouldHaveDefaultValues();
    void shouldLayOutControls_data();
    void shouldLayOutControls();
    void shouldOfferMenus();
    void shouldFollowTabOrder();
    void shouldRefuseDetails_data();
    void shouldRefuseDetails();
    void shouldAnnounceTheReadingMade();
    void shouldMakeTheReadingWithEnter_data();
    void shouldMakeTheReadingWithEnter();
    void shouldOpenPages_data();
    void shouldOpenPages();
    void shouldAskToLeave();
    void shouldCloseAboutWithKey_data();
    void shouldCloseAboutWithKey();

private:
    // Looks a widget up by object name inside the current window, so each test names controls the
    // same way the window does.
    template <typename T>
    T* child(const QString& name) const
    {
        return testing::child<T>(*m_window, name);
    }

    testing::FakeDesktop m_desktop;
    // QPointer clears itself if the window is destroyed elsewhere, and cleanup's delete of a null
    // pointer then does nothing.
    QPointer<MainWindow> m_window;
};

// Each test gets a fresh fake desktop and a new window. The test waits for the window to be
// exposed, since geometry and focus checks need it on screen.
void TestMainWindow::init()
{
    m_desktop = {};
    m_window = new MainWindow(m_desktop);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestMainWindow::cleanup()
{
    // After deleting, the test polls until no top-level widget is left, so a window or dialog left
    // open fails this test instead of leaking into the next.
    delete m_window;
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestMainWindow::shouldHaveDefaultValues()
{
    // The title joins the fixed prefix with the build's version string at compile time.
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Beadstar v" BEADSTAR_VERSION));
    QCOMPARE(m_window->centralWidget()->size(), QSize(497, 379));
    QVERIFY(!m_window->windowIcon().isNull());
    // The central widget's background is black. The link colour checked below is read against it.
    QCOMPARE(m_window->centralWidget()->palette().color(QPalette::Window), QColor(0, 0, 0));

    QCOMPARE(child<QLineEdit>(u"nameEdit"_s)->text(), QString());
    // Each list is compared entry by entry with the shared data source. It must start at its first
    // entry and must not accept typed text.
    const struct
    {
        const char* name;
        QStringList entries;
    } lists[] = {{"dayList", dayEntries()}, {"monthList", monthNames()}, {"yearList", yearEntries()}};
    for (const auto& list : lists) {
        // The name is kept as const char* in the table, so it is converted with fromLatin1 for the
        // lookup.
        auto* box = child<QComboBox>(QString::fromLatin1(list.name));
        QStringList entries;
        for (int i = 0; i < box->count(); ++i)
            entries << box->itemText(i);
        QCOMPARE(entries, list.entries);
        QCOMPARE(box->currentIndex(), 0);
        QVERIFY(!box->isEditable());
    }

    // The benefits label is one text with a line per entry. Splitting on newlines must give
    // exactly the heading plus the entries from benefitsList().
    const QStringList benefits = child<QLabel>(u"benefitsLabel"_s)->text().split(u'\n');
    QCOMPARE(benefits.size(), 6);
    QCOMPARE(benefits.first(), u"Benefits of Rudraksh"_s);
    QCOMPARE(benefits, QStringList(benefitsList().begin(), benefitsList().end()));

    QCOMPARE(child<QPushButton>(u"openButton"_s)->text(), u"&Open Previously Saved Reading"_s);
    QCOMPARE(child<QPushButton>(u"readingButton"_s)->text(), u"&Get My Beadstar Reading"_s);
    QCOMPARE(child<QLabel>(u"promptLabel"_s)->text(),
             u"Enter your name and date of birth to get your Beadstar Reading!"_s);
    QCOMPARE(child<QGroupBox>(u"detailsGroup"_s)->title(), u"Personal Details"_s);

    // The host shown in the forum link comes from the build's site name, so the text length below
    // is derived from it rather than fixed.
    const QString host = makerMainSiteDisplayName();
    const auto* forum = child<QLabel>(u"forumLink"_s);
    QVERIFY(forum->text().contains(host));
    // Screen readers must also hear the host, not only see it.
    QVERIFY(testing::announcedName(*child<QLabel>(u"forumLink"_s)).contains(host));
    QCOMPARE(forum->text().size(), 93 - 20 + host.size()); // 93 with a 20-character host
    // Exactly one sentence break, whether after a full stop or a question mark, so the link reads
    // as two sentences.
    QCOMPARE(forum->text().count(u". "_s) + forum->text().count(u"? "_s), 1);
    const auto* coBrand = child<QLabel>(u"coBrandBanner"_s);
    QVERIFY(coBrand->text().startsWith(u"Co-brand this software for your site."_s));
    QCOMPARE(coBrand->text().size(), 181);
    const auto* fullBrand = child<QLabel>(u"fullBrandBanner"_s);
    QVERIFY(fullBrand->text().startsWith(u"Home Business Opportunity."_s));
    QCOMPARE(fullBrand->text().size(), 161);
    // All three links share one look: pointing hand, underlined bold text and the same cyan
    // colour.
    for (const auto* link : {forum, coBrand, fullBrand}) {
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(link->font().underline());
        QVERIFY(link->font().bold());
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 192, 192));
    }
    // The co-brand banner lies in front until the start-up says otherwise.
    auto* banners = child<QWidget>(u"bannerFrame"_s);
    QCOMPARE(banners->childAt(coBrand->geometry().center()), coBrand);

    // Focus is only checked once the window is active, since an inactive window has no focus
    // widget.
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    QCOMPARE(QApplication::focusWidget(), child<QWidget>(u"nameEdit"_s));
    // Every control must have a name a screen reader can announce.
    QCOMPARE(testing::unnamedForScreenReaders(*m_window), QStringList());
}

void TestMainWindow::shouldLayOutControls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("family");
    QTest::addColumn<qreal>("pointSize");
    QTest::addColumn<bool>("bold");

    // Twips divided by 15.
    QTest::newRow("forumLink") << u"forumLink"_s << QRect(75, 2, 346, 29) << u"Verdana"_s << 8.25 << true;
    QTest::newRow("benefitsLabel") << u"benefitsLabel"_s << QRect(8, 48, 201, 265) << u"Verdana"_s << 8.25 << true;
    QTest::newRow("openButton") << u"openButton"_s << QRect(216, 50, 275, 39) << u"Verdana"_s << 9.75 << true;
    QTest::newRow("promptLabel") << u"promptLabel"_s << QRect(216, 112, 275, 45) << u"Verdana"_s << 8.25 << true;
    QTest::newRow("detailsGroup") << u"detailsGroup"_s << QRect(216, 157, 275, 89) << u"Verdana"_s << 8.25 << true;
    QTest::newRow("nameLabel") << u"nameLabel"_s << QRect(32, 31, 33, 13) << u"Verdana"_s << 8.25 << false;
    QTest::newRow("nameEdit") << u"nameEdit"_s << QRect(70, 26, 200, 23) << u"Verdana"_s << 8.25 << false;
    QTest::newRow("birthDateLabel") << u"birthDateLabel"_s << QRect(4, 60, 58, 13) << u"Verdana"_s << 8.25 << false;
    QTest::newRow("dayList") << u"dayList"_s << QRect(70, 56, 41, 21) << u"Verdana"_s << 8.25 << false;
    QTest::newRow("monthList") << u"monthList"_s << QRect(118, 56, 90, 21) << u"Verdana"_s << 8.25 << false;
    QTest::newRow("yearList") << u"yearList"_s << QRect(215, 56, 55, 21) << u"Verdana"_s << 8.25 << false;
    QTest::newRow("readingButton") << u"readingButton"_s << QRect(216, 267, 275, 41) << u"Verdana"_s << 8.25 << true;
    QTest::newRow("bannerFrame") << u"bannerFrame"_s << QRect(1, 320, 495, 57) << u"Verdana"_s << 8.25 << false;
    QTest::newRow("coBrandBanner") << u"coBrandBanner"_s << QRect(8, 11, 479, 41) << u"Verdana"_s << 8.25 << true;
    QTest::newRow("fullBrandBanner") << u"fullBrandBanner"_s << QRect(8, 11, 479, 41) << u"Verdana"_s << 8.25 << true;
}

// One row per control: position and size inside its parent, font family, point size and weight.
void TestMainWindow::shouldLayOutControls()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, family);
    QFETCH(qreal, pointSize);
    QFETCH(bool, bold);

    const auto* widget = child<QWidget>(name);
    QCOMPARE(widget->geometry(), geometry);
    QCOMPARE(widget->font().family(), family);
    QCOMPARE(widget->font().pointSizeF(), pointSize);
    QCOMPARE(widget->font().bold(), bold);
}

void TestMainWindow::shouldOfferMenus()
{
    const auto* bar = m_window->menuBar();
    // The helpers write a separator as "-", and entries are compared in menu order.
    QCOMPARE(testing::menuBarTexts(*bar), (QStringList{u"&File"_s, u"&Help"_s, u"&Donate"_s}));
    QCOMPARE(testing::menuTexts(*child<QMenu>(u"fileMenu"_s)),
             (QStringList{u"&Open\u2026"_s, u"Open &Recent"_s, u"-"_s, u"E&xit"_s}));
    QCOMPARE(testing::menuTexts(*child<QMenu>(u"helpMenu"_s)),
             (QStringList{u"&Online Help"_s, u"&Visit Us Online"_s, u"-"_s, u"Check for Software &Update"_s, u"-"_s,
                          u"Switch Application &Language…"_s, u"&About Software"_s}));
    // The Open Recent entry is the submenu's own action and has no object name, hence the empty
    // string.
    QCOMPARE(testing::menuObjectNames(*child<QMenu>(u"fileMenu"_s)),
             (QStringList{u"openAction"_s, QString(), u"fileSeparator"_s, u"exitAction"_s}));
    QCOMPARE(child<QMenu>(u"fileMenu"_s)->actions().at(1)->menu(), child<QMenu>(u"recentMenu"_s));
    // A fresh window has no recent files, so only the separator and Clear List are listed.
    QCOMPARE(testing::menuTexts(*child<QMenu>(u"recentMenu"_s)), (QStringList{u"-"_s, u"&Clear List"_s}));
    // The desktop's own keys for the commands every program has.
    QCOMPARE(child<QAction>(u"openAction"_s)->shortcuts(), QKeySequence::keyBindings(QKeySequence::Open));
    // Exit is only required to include Ctrl+Q among its keys, since the platform may add its own.
    QVERIFY(child<QAction>(u"exitAction"_s)->shortcuts().contains(QKeySequence(u"Ctrl+Q"_s)));
    QCOMPARE(testing::menuObjectNames(*child<QMenu>(u"helpMenu"_s)),
             (QStringList{u"onlineHelpAction"_s, u"visitUsAction"_s, u"helpSeparator1"_s, u"updateAction"_s,
                          u"helpSeparator2"_s, u"languageAction"_s, u"aboutAction"_s}));
    // Donate is a command on the bar itself, not a menu.
    QCOMPARE(bar->actions().last(), testing::findAction(*m_window, u"donateAction"_s));
    // The last item on the bar must not open a submenu.
    QVERIFY(!bar->actions().last()->menu());
}

void TestMainWindow::shouldFollowTabOrder()
{
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    const QStringList expected{u"nameEdit"_s,      u"dayList"_s,    u"monthList"_s, u"yearList"_s,
                               u"readingButton"_s, u"openButton"_s, u"nameEdit"_s};
    // Tab is pressed once for each step after the first. The list ends on nameEdit again, which
    // proves focus wraps from the last control back to the first.
    QStringList visited{QApplication::focusWidget()->objectName()};
    for (int i = 1; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, expected);
}

void TestMainWindow::shouldRefuseDetails_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("message");
    QTest::addColumn<MessageIcon>("icon");
    QTest::addColumn<bool>("focusOnName");

    const QString badDate = u"Please Enter Correct Date Or Month!"_s;
    // Combo indexes start at zero: day index n is day n+1, month index 1 is February, year index n
    // is 1900+n. An empty name is refused first and Critical, even though 31 February is also
    // wrong.
    QTest::newRow("empty name, impossible date")
        << QString() << 30 << 1 << 1 << u"Please Enter Your Name"_s << MessageIcon::Critical << true;
    QTest::newRow("29 February 1901") << u"Asha"_s << 28 << 1 << 1 << badDate << MessageIcon::Information << false;
    // Index 4 is 1904, a leap year, so only 30 February is wrong there.
    QTest::newRow("30 February 1904") << u"Asha"_s << 29 << 1 << 4 << badDate << MessageIcon::Information << false;
    // Day index 30 with month index 8 is 31 September in 1900. This refusal's text has a space
    // before the "!", unlike the February one.
    QTest::newRow("31 September") << u"Asha"_s << 30 << 8 << 0 << u"Please Enter Correct Date Or Month !"_s
                                  << MessageIcon::Information << false;
}

void TestMainWindow::shouldRefuseDetails()
{
    QFETCH(QString, name);
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(QString, message);
    QFETCH(MessageIcon, icon);
    QFETCH(bool, focusOnName);

    QVERIFY(QTest::qWaitForWindowActive(m_window));
    child<QLineEdit>(u"nameEdit"_s)->setText(name);
    child<QComboBox>(u"dayList"_s)->setCurrentIndex(day);
    child<QComboBox>(u"monthList"_s)->setCurrentIndex(month);
    child<QComboBox>(u"yearList"_s)->setCurrentIndex(year);
    auto* proceed = child<QPushButton>(u"readingButton"_s);
    // Focus is put on the button so the test can see whether a refusal moves it: to the name for a
    // missing name, nowhere for a bad date.
    proceed->setFocus();
    // The spy is attached before the click, so any reading emitted by the click is counted.
    QSignalSpy made(m_window.data(), &MainWindow::readingMade);

    testing::clickWidget(proceed);

    QCOMPARE(m_desktop.messages.size(), 1);
    QCOMPARE(m_desktop.messages[0].text, message);
    QCOMPARE(m_desktop.messages[0].icon, icon);
    QCOMPARE(made.count(), 0);
    QCOMPARE(QApplication::focusWidget(), focusOnName ? child<QWidget>(u"nameEdit"_s) : proceed);
    // A refused date leaves the chosen day as it was.
    QCOMPARE(child<QComboBox>(u"dayList"_s)->currentIndex(), day);
}

void TestMainWindow::shouldAnnounceTheReadingMade()
{
    // Spaces at the ends are trimmed but the two inside are kept, giving "A  B".
    child<QLineEdit>(u"nameEdit"_s)->setText(u"  A  B "_s);
    child<QComboBox>(u"dayList"_s)->setCurrentIndex(20);  // 21
    child<QComboBox>(u"monthList"_s)->setCurrentIndex(2); // March
    child<QComboBox>(u"yearList"_s)->setCurrentIndex(96); // 1996
    QSignalSpy made(m_window.data(), &MainWindow::readingMade);

    testing::clickWidget(child<QPushButton>(u"readingButton"_s));

    QCOMPARE(made.count(), 1);
    // The first emission's first argument is unpacked as a Reading.
    const auto reading = made.first().first().value<Reading>();
    QCOMPARE(reading.personName, u"A  B"_s);
    QCOMPARE(reading.birthDate, QDate(1996, 3, 21));
    // 21 March 1996 gives the sun sign whose key is Aries.
    QCOMPARE(signKey(reading.sunSign), u"Aries"_s);
    QVERIFY(m_desktop.messages.isEmpty());
}

void TestMainWindow::shouldMakeTheReadingWithEnter_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message"); // the refusal, or nothing for a reading

    // addRow formats the row name, and qPrintable supplies the char* that the %s needs.
    for (const QString& input : {u"nameEdit"_s, u"dayList"_s, u"monthList"_s, u"yearList"_s})
        QTest::addRow("Return in %s", qPrintable(input)) << input << Qt::Key_Return << u"Asha"_s << QString();
    QTest::newRow("keypad Enter in the name box") << u"nameEdit"_s << Qt::Key_Enter << u"Asha"_s << QString();
    QTest::newRow("no name, Return on a list")
        << u"monthList"_s << Qt::Key_Return << QString() << u"Please Enter Your Name"_s;
}

// Enter makes the same reading as the button, with the same checks.
void TestMainWindow::shouldMakeTheReadingWithEnter()
{
    QFETCH(QString, input);
    QFETCH(Qt::Key, key);
    QFETCH(QString, name);
    QFETCH(QString, message);

    QVERIFY(QTest::qWaitForWindowActive(m_window));
    child<QLineEdit>(u"nameEdit"_s)->setText(name);
    child<QComboBox>(u"dayList"_s)->setCurrentIndex(20);  // 21
    child<QComboBox>(u"monthList"_s)->setCurrentIndex(2); // March
    child<QComboBox>(u"yearList"_s)->setCurrentIndex(96); // 1996
    auto* target = child<QWidget>(input);
    target->setFocus();
    QSignalSpy made(m_window.data(), &MainWindow::readingMade);

    // Keypad Enter is sent with KeypadModifier, as a real keypad press would be.
    QTest::keyClick(target, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);

    if (message.isEmpty()) {
        QCOMPARE(made.count(), 1);
        const auto reading = made.first().first().value<Reading>();
        QCOMPARE(reading.personName, name);
        QCOMPARE(reading.birthDate, QDate(1996, 3, 21));
        QVERIFY(m_desktop.messages.isEmpty());
    } else {
        // Without a name, Enter is refused just like the button: no reading, one message.
        QCOMPARE(made.count(), 0);
        QCOMPARE(m_desktop.messages.size(), 1);
        QCOMPARE(m_desktop.messages[0].text, message);
    }
    // The list kept its day: Enter chose nothing in it.
    QCOMPARE(child<QComboBox>(u"dayList"_s)->currentIndex(), 20);
}

// Each row names either a menu action or a clickable label, and gives the page it must open.
void TestMainWindow::shouldOpenPages_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<WebPageKind>("page");

    QTest::newRow("onlineHelpAction") << u"onlineHelpAction"_s << WebPageKind::OnlineHelpPage;
    QTest::newRow("visitUsAction") << u"visitUsAction"_s << WebPageKind::HomePage;
    QTest::newRow("updateAction") << u"updateAction"_s << WebPageKind::DownloadPage;
    QTest::newRow("donateAction") << u"donateAction"_s << WebPageKind::DonatePage;
    QTest::newRow("forumLink") << u"forumLink"_s << WebPageKind::HomePage;
    QTest::newRow("coBrandBanner") << u"coBrandBanner"_s << WebPageKind::CoBrandPage;
    QTest::newRow("fullBrandBanner") << u"fullBrandBanner"_s << WebPageKind::FullyBrandedPage;
}

void TestMainWindow::shouldOpenPages()
{
    QFETCH(QString, control);
    QFETCH(WebPageKind, page);

    // findAction gives null for labels, so those fall through to being clicked.
    if (QAction* action = testing::findAction(*m_window, control)) {
        action->trigger();
    } else {
        auto* label = child<QLabel>(control);
        label->raise(); // a banner is only clickable in front
        testing::clickWidget(label);
    }

    // Exactly one URL was opened, the one for that kind of page, and the window stays open.
    QCOMPARE(m_desktop.openedUrls, QList<QUrl>{webPageUrl(page)});
    QVERIFY(m_window->isVisible());
}

// Exit and the close box only ask: the window says that the person leaves
// and stays until its owner ends it. Once ended (hidden), it takes neither.
void TestMainWindow::shouldAskToLeave()
{
    QSignalSpy leaving(m_window.data(), &MainWindow::leaving);
    // Exit emits leaving once and the window stays visible.
    testing::findAction(*m_window, u"exitAction"_s)->trigger();
    QCOMPARE(leaving.count(), 1);
    QVERIFY(m_window->isVisible());
    // close() returns false because the close is refused. It still emits leaving a second time.
    QVERIFY(!m_window->close());
    QCOMPARE(leaving.count(), 2);
    QVERIFY(m_window->isVisible());

    m_window->hide();
    testing::findAction(*m_window, u"exitAction"_s)->trigger();
    // Once hidden, neither Exit nor close adds to the count, which stays at 2.
    m_window->close();
    QCOMPARE(leaving.count(), 2);
}

void TestMainWindow::shouldCloseAboutWithKey_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("Enter") << Qt::Key_Return;
    QTest::newRow("Esc") << Qt::Key_Escape;
}

void TestMainWindow::shouldCloseAboutWithKey()
{
    QFETCH(Qt::Key, key);
    QString title;
    QString focused;
    bool blocksMain = false;
    // withModalWindow runs the trigger, then inspects the modal About window while it is open,
    // then presses the key. It reports whether the window was seen and whether the key closed it.
    const auto outcome =
        testing::withModalWindow([&] { testing::findAction(*m_window, u"aboutAction"_s)->trigger(); },
                                 [&](QWidget& about) {
                                     title = about.windowTitle();
                                     // The object name of About's focus widget is recorded, or
                                     // empty if nothing has focus.
                                     focused = about.focusWidget() ? about.focusWidget()->objectName() : QString();
                                     blocksMain = about.isModal();
                                 },
                                 key);
    QVERIFY(outcome.seen);
    QVERIFY(outcome.closedByKey);
    // About shares the main window's title, built from the same version string.
    QCOMPARE(title, QStringLiteral("Beadstar v" BEADSTAR_VERSION));
    QCOMPARE(focused, u"okButton"_s);
    QVERIFY(blocksMain);
    // No modal widget remains after the key, and the main window is still shown.
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(m_window->isVisible());
}

} // namespace beadstar

// QTEST_MAIN creates the application and runs each private slot. The .moc include serves the
// Q_OBJECT class declared in this file.
QTEST_MAIN(beadstar::TestMainWindow)
#include "tst_mainwindow.moc"
