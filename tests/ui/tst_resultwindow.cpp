// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "beadstarapp.h"
#include "fakedesktop.h"
#include "frmbeadstarresult.h"
#include "linktexts.h"
#include "printablereport.h"
#include "theme.h"
#include "webpages.h"
#include "windowtesting.h"

#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

using namespace Qt::Literals::StringLiterals;

namespace beadstar {

class TestResultWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { BeadstarApp::prepareApplication(); }
    void init();
    void cleanup();

    void shouldHaveDefaultValues();
    void shouldLayOutControls_data();
    void shouldLayOutControls();
    void shouldOfferMenus();
    void shouldPrintTheCaptionsItShows();
    void shouldBringTabsFrameToFront();
    void shouldLeaveClipboardAlone();
    void shouldOpenPages_data();
    void shouldOpenPages();
    void shouldCloseAboutWithKey_data();
    void shouldCloseAboutWithKey();

private:
    template <typename T>
    T* child(const QString& name) const
    {
        return testing::child<T>(*m_window, name);
    }

    testing::FakeDesktop m_desktop;
    ReadingRecord m_record;
    QPointer<frmBeadstarResult> m_window;
};

void TestResultWindow::init()
{
    m_desktop = {};
    m_record = {};
    m_window = new frmBeadstarResult(m_desktop, m_record);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestResultWindow::cleanup()
{
    delete m_window;
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestResultWindow::shouldHaveDefaultValues()
{
    QCOMPARE(m_window->windowTitle(), u"Beadstar v1.0"_s);
    QCOMPARE(m_window->centralWidget()->size(), QSize(637, 451));

    const QStringList captions{u"Sign"_s,          u"Element"_s,       u"Ruling Planet"_s,   u"Lucky Number"_s,
                               u"Lucky Color"_s,   u"Lucky Day"_s,     u"Birth Stone"_s,     u"Quality"_s,
                               u"Compatibility"_s, u"Famous Person"_s, u"Positive Traits"_s, u"Negative Traits"_s};
    for (int k = 0; k < captions.size(); ++k) {
        const auto* caption = child<QLabel>(u"lblCaption%1"_s.arg(k));
        QCOMPARE(caption->text(), captions[k]);
        QVERIFY(caption->font().bold());
        QCOMPARE(caption->palette().color(QPalette::WindowText), QColor(0, 255, 255));
    }
    const QStringList samples{u"Sagittarius"_s,        u"Earth"_s,     u"Neptune and Jupiter"_s, u"5, 7"_s,
                              u"Burgundy and Black"_s, u"Wednesday"_s, u"Aquamarine"_s,          u"Cardinal"_s,
                              u"Aries, Sagittarius"_s};
    for (int k = 0; k < samples.size(); ++k)
        QCOMPARE(child<QLabel>(u"lblResult%1"_s.arg(k))->text(), samples[k]);
    QCOMPARE(child<QLabel>(u"lblResult9"_s)->text().split(u", "_s).size(), 7);

    for (const QString& name : {u"txtTraits0"_s, u"txtTraits1"_s}) {
        const auto* traits = child<QPlainTextEdit>(name);
        QCOMPARE(traits->toPlainText(), QString());
        QVERIFY(traits->isReadOnly());
        QCOMPARE(traits->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(traits->palette().color(QPalette::Base), QColor(0, 0, 0));
    }
    QCOMPARE(child<QLabel>(u"picSunSign"_s)->pixmap().toImage(), QPixmap(u":/signs/aquarius.jpg"_s).toImage());

    const auto* tabs = child<QTabWidget>(u"TS"_s);
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->tabText(0), u"Sun Sign Details"_s);
    QCOMPARE(tabs->tabText(1), u"Beadstar Results"_s);
    QCOMPARE(tabs->currentIndex(), 0);
    QVERIFY(child<QWidget>(u"fraSunSign"_s)->isVisible());

    const auto* report = child<QTextEdit>(u"RTB"_s);
    QVERIFY(report->isReadOnly());
    QCOMPARE(report->palette().color(QPalette::Base), QColor(0, 0, 0));

    const QString host = makerMainSiteDisplayName();
    const auto* board = child<QLabel>(u"Label61"_s);
    QVERIFY(board->text().endsWith(host));
    QCOMPARE(board->text().size(), 94 - 20 + host.size()); // 94 with a 20-character host
    QCOMPARE(child<QLabel>(u"lblCobrand"_s)->text(), coBrandBannerText());
    QCOMPARE(child<QLabel>(u"lblFullBrand"_s)->text(), fullBrandBannerText());
    for (const QString& name : {u"Label61"_s, u"lblCobrand"_s, u"lblFullBrand"_s})
        QCOMPARE(child<QLabel>(name)->cursor().shape(), Qt::PointingHandCursor);
    auto* banners = child<QWidget>(u"fraFullBrand"_s);
    QCOMPARE(banners->childAt(banners->rect().center())->objectName(), u"lblCobrand"_s);
    QCOMPARE(child<QPushButton>(u"cmdBack"_s)->text(), u"&Back"_s);
    QCOMPARE(child<QPushButton>(u"cmdSave"_s)->text(), u"&Save"_s);
    QCOMPARE(testing::unnamedForScreenReaders(*m_window), QStringList());
}

void TestResultWindow::shouldLayOutControls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");

    // Twips divided by 15; frames are relative to the window, their
    // controls to the frame.
    QTest::newRow("Label61") << u"Label61"_s << QRect(2, 0, 633, 13);
    QTest::newRow("TS") << u"TS"_s << QRect(2, 20, 633, 373);
    QTest::newRow("fraSunSign") << u"fraSunSign"_s << QRect(8, 43, 620, 340);
    QTest::newRow("fraAstroDesign") << u"fraAstroDesign"_s << QRect(8, 43, 620, 340);
    QTest::newRow("RTB") << u"RTB"_s << QRect(8, 8, 603, 321);
    QTest::newRow("picSunSign") << u"picSunSign"_s << QRect(409, 15, 200, 200);
    QTest::newRow("lblResult9") << u"lblResult9"_s << QRect(136, 224, 473, 27);
    QTest::newRow("txtTraits0") << u"txtTraits0"_s << QRect(8, 277, 293, 57);
    QTest::newRow("txtTraits1") << u"txtTraits1"_s << QRect(316, 277, 293, 57);
    QTest::newRow("fraFullBrand") << u"fraFullBrand"_s << QRect(2, 393, 471, 57);
    QTest::newRow("lblCobrand") << u"lblCobrand"_s << QRect(8, 11, 447, 41);
    QTest::newRow("cmdBack") << u"cmdBack"_s << QRect(480, 408, 73, 27);
    QTest::newRow("cmdSave") << u"cmdSave"_s << QRect(560, 408, 73, 27);
}

void TestResultWindow::shouldLayOutControls()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QCOMPARE(child<QWidget>(name)->geometry(), geometry);
}

// The printable reading names the profile's values as the first tab does.
void TestResultWindow::shouldPrintTheCaptionsItShows()
{
    QStringList shown;
    for (int i = 0; i < 12; ++i)
        shown << child<QLabel>(u"lblCaption%1"_s.arg(i))->text();
    QCOMPARE(signProfileCaptions(), shown);
}

void TestResultWindow::shouldOfferMenus()
{
    QCOMPARE(testing::menuBarTexts(*m_window->menuBar()), (QStringList{u"&File"_s, u"&Help"_s, u"&Donate"_s}));
    QCOMPARE(testing::menuTexts(*child<QMenu>(u"mnuFile"_s)), (QStringList{u"&Back"_s, u"-"_s, u"E&xit"_s}));
    QCOMPARE(testing::menuTexts(*child<QMenu>(u"mnuHelp"_s)),
             (QStringList{u"&Online Help"_s, u"&Visit Us Online"_s, u"-"_s, u"Check for Software &Update"_s, u"-"_s,
                          u"&About Software"_s}));
    QCOMPARE(testing::menuObjectNames(*child<QMenu>(u"mnuFile"_s)),
             (QStringList{u"mnuBack"_s, u"mnuFile1"_s, u"mnuExit"_s}));
    QCOMPARE(testing::menuObjectNames(*child<QMenu>(u"mnuHelp"_s)),
             (QStringList{u"mnuOnline"_s, u"mnuVisit"_s, u"mnuHelp1"_s, u"mnuUpdate"_s, u"mnuHelp2"_s, u"mnuAbout"_s}));
    QVERIFY(!m_window->menuBar()->actions().last()->menu());
}

void TestResultWindow::shouldBringTabsFrameToFront()
{
    auto* tabs = child<QTabWidget>(u"TS"_s);
    auto* profile = child<QWidget>(u"fraSunSign"_s);
    auto* report = child<QWidget>(u"fraAstroDesign"_s);
    const QPoint middle = profile->geometry().center();
    auto* client = m_window->centralWidget();
    const auto frameAt = [&] {
        QWidget* hit = client->childAt(middle);
        while (hit && hit->parentWidget() != client)
            hit = hit->parentWidget();
        return hit;
    };

    QCOMPARE(frameAt(), profile);
    tabs->setCurrentIndex(1);
    QCOMPARE(frameAt(), report);
    QVERIFY(!profile->isVisible());
    tabs->setCurrentIndex(0);
    QCOMPARE(frameAt(), profile);
    QVERIFY(!report->isVisible());
}

void TestResultWindow::shouldLeaveClipboardAlone()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(u"copied elsewhere"_s);
    child<QTabWidget>(u"TS"_s)->setCurrentIndex(1);
    auto* report = child<QTextEdit>(u"RTB"_s);
    report->setPlainText(u"Rudraksha report"_s);
    QTest::mouseMove(report->viewport(), report->viewport()->rect().center());
    QTest::mouseClick(report->viewport(), Qt::LeftButton);
    auto* traits = child<QPlainTextEdit>(u"txtTraits0"_s);
    QTest::mouseClick(traits->viewport(), Qt::LeftButton);
    QCOMPARE(clipboard->text(), u"copied elsewhere"_s);

    // Text can still be selected and copied from the report.
    report->selectAll();
    report->copy();
    QCOMPARE(clipboard->text(), u"Rudraksha report"_s);
    QVERIFY(report->textInteractionFlags().testFlag(Qt::TextSelectableByKeyboard));
}

void TestResultWindow::shouldOpenPages_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<WebPageKind>("page");

    QTest::newRow("mnuOnline") << u"mnuOnline"_s << WebPageKind::OnlineHelpPage;
    QTest::newRow("mnuVisit") << u"mnuVisit"_s << WebPageKind::HomePage;
    QTest::newRow("mnuUpdate") << u"mnuUpdate"_s << WebPageKind::DownloadPage;
    QTest::newRow("mnuDonate") << u"mnuDonate"_s << WebPageKind::DonatePage;
    QTest::newRow("Label61") << u"Label61"_s << WebPageKind::HomePage;
    QTest::newRow("lblCobrand") << u"lblCobrand"_s << WebPageKind::CoBrandPage;
    QTest::newRow("lblFullBrand") << u"lblFullBrand"_s << WebPageKind::FullyBrandedPage;
}

void TestResultWindow::shouldOpenPages()
{
    QFETCH(QString, control);
    QFETCH(WebPageKind, page);

    if (QAction* action = testing::findAction(*m_window, control)) {
        action->trigger();
    } else {
        auto* label = child<QLabel>(control);
        label->raise();
        testing::clickWidget(label);
    }

    QCOMPARE(m_desktop.openedUrls, QList<QUrl>{webPageUrl(page)});
    QVERIFY(m_window->isVisible());
}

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
    const auto outcome = testing::withModalWindow([&] { testing::findAction(*m_window, u"mnuAbout"_s)->trigger(); },
                                                  [&](QWidget& about) { modal = about.isModal(); }, key);
    QVERIFY(outcome.seen);
    QVERIFY(modal);
    QVERIFY(outcome.closedByKey);
    QVERIFY(m_window->isVisible());
}

} // namespace beadstar

QTEST_MAIN(beadstar::TestResultWindow)
#include "tst_resultwindow.moc"
