// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "common/fakedesktop.h"
#include "common/windowtesting.h"
#include "core/buildconfig.h"
#include "core/linktexts.h"
#include "core/reading.h"
#include "core/webpages.h"
#include "report/readingcontent.h"
#include "ui/beadstarapp.h"
#include "ui/resultwindow.h"
#include "ui/theme.h"

#include <QAbstractScrollArea>
#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

using namespace Qt::Literals::StringLiterals;

namespace beadstar {

// Qt Test case for ResultWindow. Each test gets a fresh window on a fresh fake desktop, then
// checks the window's look, layout and keyboard handling, and which pages it asks the desktop to
// open.
class TestResultWindow : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the first test and before any window is built.
    void initTestCase() { BeadstarApp::prepareApplication(); }
    void init();
    void cleanup();

    void shouldHaveDefaultValues();
    void shouldLayOutControls_data();
    void shouldLayOutControls();
    void shouldOfferMenus();
    void shouldPrintTheCaptionsItShows();
    void shouldShowEachTabsFrameOnItsPage();
    void shouldLeaveClipboardAlone();
    void shouldLayOutTraitsAtShownWidthWhileHidden();
    void shouldHandTabOnFromTextBoxes_data();
    void shouldHandTabOnFromTextBoxes();
    void shouldOpenReportMenuWithShiftF10();
    void shouldOpenPages_data();
    void shouldOpenPages();
    void shouldCloseAboutWithKey_data();
    void shouldCloseAboutWithKey();

private:
    // Finds a child of the current window by object name, so it needs init to have built m_window
    // first.
    template <typename T>
    T* child(const QString& name) const
    {
        return testing::child<T>(*m_window, name);
    }

    // Records what the window asks of the desktop. shouldOpenPages compares its openedUrls list,
    // so it must start empty for each test.
    testing::FakeDesktop m_desktop;
    // QPointer goes null if the window is destroyed elsewhere, so the delete in cleanup never acts
    // on a dangling pointer.
    QPointer<ResultWindow> m_window;
};

void TestResultWindow::init()
{
    // Reset before the window is built, because the window takes the desktop in its constructor.
    // URLs left from an earlier test would make the single-URL comparison in shouldOpenPages fail.
    m_desktop = {};
    m_window = new ResultWindow(m_desktop);
    m_window->show();
    // Geometry and visibility checks need the window mapped and laid out, so each test starts only
    // after it is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestResultWindow::cleanup()
{
    delete m_window;
    // QTRY_VERIFY runs the event loop until no top-level widget is left, including popups and
    // dialogs a test opened. A leftover window fails here instead of disturbing the next test.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

// Checks the window as constructed, before any reading has been shown in it.
void TestResultWindow::shouldHaveDefaultValues()
{
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Beadstar v" BEADSTAR_VERSION));
    // The geometry rows in shouldLayOutControls assume this exact client size in pixels.
    QCOMPARE(m_window->centralWidget()->size(), QSize(637, 451));

    const QStringList captions{u"Sign"_s,          u"Element"_s,       u"Ruling Planet"_s,   u"Lucky Number"_s,
                               u"Lucky Color"_s,   u"Lucky Day"_s,     u"Birth Stone"_s,     u"Quality"_s,
                               u"Compatibility"_s, u"Famous Person"_s, u"Positive Traits"_s, u"Negative Traits"_s};
    // Captions and testing::kProfileCaptions are matched by index, so both must give the twelve
    // captions in the same order.
    for (int k = 0; k < captions.size(); ++k) {
        const auto* caption = child<QLabel>(testing::kProfileCaptions[k]);
        QCOMPARE(caption->text(), captions[k]);
        QVERIFY(caption->font().bold());
        QCOMPARE(caption->palette().color(QPalette::WindowText), QColor(0, 255, 255));
    }
    // Covers the first nine entries of testing::kProfileValues. The famous persons are checked
    // only by count, and the two trait boxes are checked separately below.
    const QStringList samples{u"Sagittarius"_s,        u"Earth"_s,     u"Neptune and Jupiter"_s, u"5, 7"_s,
                              u"Burgundy and Black"_s, u"Wednesday"_s, u"Aquamarine"_s,          u"Cardinal"_s,
                              u"Aries, Sagittarius"_s};
    for (int k = 0; k < samples.size(); ++k)
        QCOMPARE(child<QLabel>(testing::kProfileValues[k])->text(), samples[k]);
    // Splitting the famous persons text on ", " must give exactly seven names.
    QCOMPARE(child<QLabel>(u"famousPersonsValue"_s)->text().split(u", "_s).size(), 7);

    // Both trait boxes start empty and read-only. Their vertical scroll bar is always on, so the
    // viewport width does not change when the text overflows.
    for (const QString& name : {u"positiveTraitsView"_s, u"negativeTraitsView"_s}) {
        const auto* traits = child<QPlainTextEdit>(name);
        QCOMPARE(traits->toPlainText(), QString());
        QVERIFY(traits->isReadOnly());
        QCOMPARE(traits->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(traits->palette().color(QPalette::Base), QColor(0, 0, 0));
    }
    // QPixmap has no equality operator, so the picture is compared as images, pixel for pixel.
    QCOMPARE(child<QLabel>(u"signPicture"_s)->pixmap().toImage(), QPixmap(u":/signs/aquarius.jpg"_s).toImage());

    const auto* tabs = child<QTabWidget>(u"readingTabs"_s);
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->tabText(0), u"Sun Sign Details"_s);
    QCOMPARE(tabs->tabText(1), u"Beadstar Results"_s);
    // The first tab is current, which is why the profile frame is the visible one.
    QCOMPARE(tabs->currentIndex(), 0);
    QVERIFY(child<QWidget>(u"profileFrame"_s)->isVisible());

    const auto* report = child<QTextEdit>(u"reportView"_s);
    QVERIFY(report->isReadOnly());
    QCOMPARE(report->palette().color(QPalette::Base), QColor(0, 0, 0));

    // The host's length is not fixed, so the expected link length is worked out from it.
    const QString host = makerMainSiteDisplayName();
    const auto* board = child<QLabel>(u"forumLink"_s);
    QVERIFY(board->text().endsWith(host));
    // The link is a fixed part plus the host. 94 characters with a 20-character host means the
    // fixed part is 74, so a 12-character host gives 86.
    QCOMPARE(board->text().size(), 94 - 20 + host.size()); // 94 with a 20-character host
    QCOMPARE(child<QLabel>(u"coBrandBanner"_s)->text(), coBrandBannerText());
    QCOMPARE(child<QLabel>(u"fullBrandBanner"_s)->text(), fullBrandBannerText());
    for (const QString& name : {u"forumLink"_s, u"coBrandBanner"_s, u"fullBrandBanner"_s})
        QCOMPARE(child<QLabel>(name)->cursor().shape(), Qt::PointingHandCursor);
    auto* banners = child<QWidget>(u"bannerFrame"_s);
    // childAt returns the topmost child at a point, so at the frame's centre the co-brand banner
    // lies above its siblings.
    QCOMPARE(banners->childAt(banners->rect().center())->objectName(), u"coBrandBanner"_s);
    QCOMPARE(child<QPushButton>(u"backButton"_s)->text(), u"&Back"_s);
    QCOMPARE(child<QPushButton>(u"saveButton"_s)->text(), u"&Save"_s);
    // The helper's list of controls a screen reader could not name must be empty.
    QCOMPARE(testing::unnamedForScreenReaders(*m_window), QStringList());
}

// One row per control: its object name and the rectangle its geometry() must equal.
void TestResultWindow::shouldLayOutControls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");

    // Twips divided by 15, each relative to its parent: the window, a tab
    // page (which covers the tab widget's pane, under its tabs) or a frame.
    QTest::newRow("forumLink") << u"forumLink"_s << QRect(2, 0, 633, 13);
    // Starts at y 20, just below the 13-pixel forum link.
    QTest::newRow("readingTabs") << u"readingTabs"_s << QRect(2, 20, 633, 373);
    QTest::newRow("profileFrame") << u"profileFrame"_s << QRect(6, 0, 620, 340);
    QTest::newRow("reportFrame") << u"reportFrame"_s << QRect(6, 0, 620, 340);
    // Inset 8 pixels from the top-left of reportFrame.
    QTest::newRow("reportView") << u"reportView"_s << QRect(8, 8, 603, 321);
    QTest::newRow("signPicture") << u"signPicture"_s << QRect(409, 15, 200, 200);
    QTest::newRow("famousPersonsValue") << u"famousPersonsValue"_s << QRect(136, 224, 473, 27);
    QTest::newRow("positiveTraitsView") << u"positiveTraitsView"_s << QRect(8, 277, 293, 57);
    QTest::newRow("negativeTraitsView") << u"negativeTraitsView"_s << QRect(316, 277, 293, 57);
    // Starts at y 393, directly under the tabs (20 + 373).
    QTest::newRow("bannerFrame") << u"bannerFrame"_s << QRect(2, 393, 471, 57);
    QTest::newRow("coBrandBanner") << u"coBrandBanner"_s << QRect(8, 11, 447, 41);
    // Back and Save share a row at y 408. Save begins 7 pixels after Back's right edge (480 + 73 =
    // 553, then 560).
    QTest::newRow("backButton") << u"backButton"_s << QRect(480, 408, 73, 27);
    QTest::newRow("saveButton") << u"saveButton"_s << QRect(560, 408, 73, 27);
}

void TestResultWindow::shouldLayOutControls()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    // geometry() is relative to the parent widget, which is why each row uses parent-relative
    // numbers.
    QCOMPARE(child<QWidget>(name)->geometry(), geometry);
}

// The printable reading names the profile's values as the first tab does.
void TestResultWindow::shouldPrintTheCaptionsItShows()
{
    // Built from the labels themselves, so renaming a caption in the window fails here unless
    // signProfileCaptions changes with it.
    QStringList shown;
    for (int i = 0; i < 12; ++i)
        shown << child<QLabel>(testing::kProfileCaptions[i])->text();
    QCOMPARE(signProfileCaptions(), shown);
}

void TestResultWindow::shouldOfferMenus()
{
    // Donate sits on the menu bar itself, as the last check of this test shows.
    QCOMPARE(testing::menuBarTexts(*m_window->menuBar()), (QStringList{u"&File"_s, u"&Help"_s, u"&Donate"_s}));
    QCOMPARE(testing::menuTexts(*child<QMenu>(u"fileMenu"_s)),
             (QStringList{u"&Save\u2026"_s, u"&Back"_s, u"-"_s, u"&Print\u2026"_s, u"Print Pre&view\u2026"_s,
                          u"Export as P&DF\u2026"_s, u"Export as Pict&ure\u2026"_s, u"-"_s, u"E&xit"_s}));
    QCOMPARE(testing::menuTexts(*child<QMenu>(u"helpMenu"_s)),
             (QStringList{u"&Online Help"_s, u"&Visit Us Online"_s, u"-"_s, u"Check for Software &Update"_s, u"-"_s,
                          u"Switch Application &Language…"_s, u"&About Software"_s}));
    // Separators are named too, so the names line up one-to-one with the texts. Other tests find
    // actions by these names, for example shouldOpenPages.
    QCOMPARE(
        testing::menuObjectNames(*child<QMenu>(u"fileMenu"_s)),
        (QStringList{u"saveAction"_s, u"backAction"_s, u"printSeparator"_s, u"printAction"_s, u"printPreviewAction"_s,
                     u"exportPdfAction"_s, u"exportPictureAction"_s, u"fileSeparator"_s, u"exitAction"_s}));
    // The desktop's own keys for the commands every program has.
    QCOMPARE(child<QAction>(u"saveAction"_s)->shortcuts(), QKeySequence::keyBindings(QKeySequence::Save));
    // Exit only has to include Ctrl+Q, whereas Save must equal the platform's Save bindings
    // exactly.
    QVERIFY(child<QAction>(u"exitAction"_s)->shortcuts().contains(QKeySequence(u"Ctrl+Q"_s)));
    QCOMPARE(testing::menuObjectNames(*child<QMenu>(u"helpMenu"_s)),
             (QStringList{u"onlineHelpAction"_s, u"visitUsAction"_s, u"helpSeparator1"_s, u"updateAction"_s,
                          u"helpSeparator2"_s, u"languageAction"_s, u"aboutAction"_s}));
    // The last menu-bar entry is a plain action, not a submenu.
    QVERIFY(!m_window->menuBar()->actions().last()->menu());
}

// Each tab's frame lies on its own page and shows in the window where the
// forms have always put it, 8 by 43 pixels into the client area.
void TestResultWindow::shouldShowEachTabsFrameOnItsPage()
{
    auto* tabs = child<QTabWidget>(u"readingTabs"_s);
    auto* profile = child<QWidget>(u"profileFrame"_s);
    auto* report = child<QWidget>(u"reportFrame"_s);
    QCOMPARE(profile->parentWidget(), tabs->widget(0));
    QCOMPARE(report->parentWidget(), tabs->widget(1));
    auto* client = m_window->centralWidget();
    // Both frames must map to the same rectangle in the client area, even though they sit on
    // different tab pages.
    for (QWidget* frame : {profile, report})
        QCOMPARE(QRect(frame->mapTo(client, QPoint(0, 0)), frame->size()), QRect(8, 43, 620, 340));
    // The centre of that rectangle: 8 + 620/2 and 43 + 340/2.
    const QPoint middle(8 + 310, 43 + 170);
    // childAt returns the deepest widget at the point, so the loop walks up through the parents to
    // the frame. It returns null if neither frame lies there.
    const auto frameAt = [&] {
        QWidget* hit = client->childAt(middle);
        while (hit && hit != profile && hit != report)
            hit = hit->parentWidget();
        return hit;
    };

    QCOMPARE(frameAt(), profile);
    // Switching tabs hides the other page, so the same point now hits the report frame.
    tabs->setCurrentIndex(1);
    QCOMPARE(frameAt(), report);
    QVERIFY(!profile->isVisible());
    tabs->setCurrentIndex(0);
    QCOMPARE(frameAt(), profile);
    QVERIFY(!report->isVisible());
}

// A window built ahead is filled while hidden: its traits are laid out
// then, at the width they are shown at, and showing it moves no line.
void TestResultWindow::shouldLayOutTraitsAtShownWidthWhileHidden()
{
    // Built on the stack and never shown before showReading. It is destroyed when the test
    // returns, before cleanup counts top-level widgets.
    ResultWindow hidden(m_desktop);
    hidden.showReading(Reading{u"Ravi"_s, QDate(1980, 3, 25), Sign::Aries});
    QVERIFY(!hidden.isVisible());
    // The viewport width and the laid-out document size are taken while the window is still
    // hidden.
    struct Laid
    {
        int width;
        QSizeF size;
    };
    QList<QPlainTextEdit*> boxes{hidden.findChild<QPlainTextEdit*>(u"positiveTraitsView"_s),
                                 hidden.findChild<QPlainTextEdit*>(u"negativeTraitsView"_s)};
    QList<Laid> before;
    for (QPlainTextEdit* box : boxes)
        before.append({box->viewport()->width(), box->document()->documentLayout()->documentSize()});

    hidden.show();
    QVERIFY(QTest::qWaitForWindowExposed(&hidden));

    // Unchanged width and size after showing mean the text was not laid out again at another
    // width.
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        QCOMPARE(boxes[i]->viewport()->width(), before[i].width);
        QCOMPARE(boxes[i]->document()->documentLayout()->documentSize(), before[i].size);
        QVERIFY(before[i].size.height() > 1); // the traits wrap over several lines
    }
}

void TestResultWindow::shouldLeaveClipboardAlone()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    // A known text goes on the clipboard first, so any copy triggered by a click would replace it.
    clipboard->setText(u"copied elsewhere"_s);
    child<QTabWidget>(u"readingTabs"_s)->setCurrentIndex(1);
    auto* report = child<QTextEdit>(u"reportView"_s);
    report->setPlainText(u"Rudraksha report"_s);
    // Plain clicks in the report and in a trait box must leave the clipboard as it was.
    QTest::mouseMove(report->viewport(), report->viewport()->rect().center());
    QTest::mouseClick(report->viewport(), Qt::LeftButton);
    auto* traits = child<QPlainTextEdit>(u"positiveTraitsView"_s);
    QTest::mouseClick(traits->viewport(), Qt::LeftButton);
    QCOMPARE(clipboard->text(), u"copied elsewhere"_s);

    // Text can still be selected and copied from the report.
    report->selectAll();
    report->copy();
    QCOMPARE(clipboard->text(), u"Rudraksha report"_s);
    // Keyboard selection stays on, so the report text can still be selected without a mouse.
    QVERIFY(report->textInteractionFlags().testFlag(Qt::TextSelectableByKeyboard));
}

// Each box comes with the tab page that must be current for it to be visible and take focus.
void TestResultWindow::shouldHandTabOnFromTextBoxes_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("page");

    QTest::newRow("positive traits") << u"positiveTraitsView"_s << 0;
    QTest::newRow("negative traits") << u"negativeTraitsView"_s << 0;
    QTest::newRow("report") << u"reportView"_s << 1;
}

// Boxes that only show text take no Tab as text: Tab and Shift+Tab move on,
// so Back and Save are reachable from the keyboard.
void TestResultWindow::shouldHandTabOnFromTextBoxes()
{
    QFETCH(QString, box);
    QFETCH(int, page);

    m_window->showReading(Reading{u"Asha"_s, QDate(1991, 8, 9), Sign::Leo});
    // Key clicks go to the active window's focus widget, so the window must be active first.
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    child<QTabWidget>(u"readingTabs"_s)->setCurrentIndex(page);
    auto* view = child<QAbstractScrollArea>(box);
    view->setFocus();
    QCOMPARE(QApplication::focusWidget(), view);
    // Both QPlainTextEdit and QTextEdit have a plainText property, so one line serves every row.
    // The final check uses it to show that Tab inserted nothing.
    const QString before = view->property("plainText").toString();

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != view);
    // Shift+Tab must bring focus straight back to the box.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), view);
    // Back and Save come within a few presses, then the tabs (their bar) again.
    QStringList visited;
    // Within six presses, Back, Save and the tab bar must all have had focus. The failure message
    // lists the order they were reached in.
    for (int press = 0; press < 6; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QVERIFY2(visited.contains(u"backButton"_s) && visited.contains(u"saveButton"_s) &&
                 visited.contains(u"qt_tabwidget_tabbar"_s),
             qPrintable(visited.join(u", "_s)));
    QCOMPARE(view->property("plainText").toString(), before);
}

void TestResultWindow::shouldOpenReportMenuWithShiftF10()
{
    m_window->showReading(Reading{u"Asha"_s, QDate(1991, 8, 9), Sign::Leo});
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    child<QTabWidget>(u"readingTabs"_s)->setCurrentIndex(1);
    auto* report = child<QTextEdit>(u"reportView"_s);
    report->setFocus();

    // Shift+F10 asks for the context menu from the keyboard.
    QTest::keyClick(report, Qt::Key_F10, Qt::ShiftModifier);

    QMenu* menu = nullptr;
    // The popup appears through the event loop, so QTRY polls for it. The assignment inside keeps
    // the menu for the checks below.
    QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr);
    QStringList items;
    for (const QAction* action : menu->actions())
        items << action->objectName();
    QVERIFY2(items.contains(u"exportPictureAction"_s), qPrintable(items.join(u", "_s)));
    // Closed so that cleanup does not find the popup still among the top-level widgets.
    menu->close();
}

// Each control, a menu action or a clickable label, paired with the page it must open.
void TestResultWindow::shouldOpenPages_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<WebPageKind>("page");

    QTest::newRow("onlineHelpAction") << u"onlineHelpAction"_s << WebPageKind::OnlineHelpPage;
    QTest::newRow("visitUsAction") << u"visitUsAction"_s << WebPageKind::HomePage;
    QTest::newRow("updateAction") << u"updateAction"_s << WebPageKind::DownloadPage;
    QTest::newRow("donateAction") << u"donateAction"_s << WebPageKind::DonatePage;
    // The forum link opens the same page as Visit Us.
    QTest::newRow("forumLink") << u"forumLink"_s << WebPageKind::HomePage;
    QTest::newRow("coBrandBanner") << u"coBrandBanner"_s << WebPageKind::CoBrandPage;
    QTest::newRow("fullBrandBanner") << u"fullBrandBanner"_s << WebPageKind::FullyBrandedPage;
}

void TestResultWindow::shouldOpenPages()
{
    QFETCH(QString, control);
    QFETCH(WebPageKind, page);

    // Controls with an action are triggered directly. The others are labels, clicked with the
    // mouse.
    if (QAction* action = testing::findAction(*m_window, control)) {
        action->trigger();
    } else {
        auto* label = child<QLabel>(control);
        // The co-brand banner lies over the frame's centre, so the label is raised first to make
        // sure the click reaches it rather than an overlapping sibling.
        label->raise();
        testing::clickWidget(label);
    }

    // Exactly one URL, which relies on init having cleared the desktop's records.
    QCOMPARE(m_desktop.openedUrls, QList<QUrl>{webPageUrl(page)});
    // Opening a page must not close the result window.
    QVERIFY(m_window->isVisible());
}

// Both Enter and Escape must close the About window.
void TestResultWindow::shouldCloseAboutWithKey_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("Enter") << Qt::Key_Return;
    QTest::newRow("Esc") << Qt::Key_Escape;
}

void TestResultWindow::shouldCloseAboutWithKey()
{
    QFETCH(Qt::Key, key);
    bool modal = false;
    // The first lambda opens About from its menu action, and the second records whether the window
    // that appears is modal. The row's key goes as the last argument.
    const auto outcome = testing::withModalWindow([&] { testing::findAction(*m_window, u"aboutAction"_s)->trigger(); },
                                                  [&](QWidget& about) { modal = about.isModal(); }, key);
    QVERIFY(outcome.seen);
    QVERIFY(modal);
    QVERIFY(outcome.closedByKey);
    QVERIFY(m_window->isVisible());
}

} // namespace beadstar

// Creates the application object and runs the private slots in declaration order, starting with
// initTestCase.
QTEST_MAIN(beadstar::TestResultWindow)
#include "tst_resultwindow.moc"
