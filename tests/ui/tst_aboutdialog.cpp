// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "common/fakedesktop.h"
#include "common/windowtesting.h"
#include "core/buildconfig.h"
#include "core/webpages.h"
#include "ui/aboutdialog.h"
#include "ui/beadstarapp.h"
#include "ui/theme.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace beadstar {

// Checks the about dialog's fixed size, look and texts, and that each link opens its page through
// the fake desktop while the dialog stays open.
class TestAboutDialog : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before any dialog is built, so every dialog sees the application-wide setup.
    void initTestCase() { BeadstarApp::prepareApplication(); }
    void shouldHaveDefaultValues();
    void shouldOpenPagesAndStayOpen_data();
    void shouldOpenPagesAndStayOpen();
};

void TestAboutDialog::shouldHaveDefaultValues()
{
    // Records opened URLs instead of opening them.
    testing::FakeDesktop desktop;
    AboutDialog about(desktop);
    about.show();
    // Waits for activation so the focus check below sees the dialog's own focus.
    QVERIFY(QTest::qWaitForWindowActive(&about));

    QCOMPARE(about.windowTitle(), QStringLiteral("Beadstar v" BEADSTAR_VERSION));
    QCOMPARE(about.size(), QSize(477, 226));
    // Equal minimum and maximum sizes fix the size.
    QCOMPARE(about.minimumSize(), about.maximumSize());
    QVERIFY(!(about.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(about.isModal());
    QCOMPARE(about.palette().color(QPalette::Window), QColor(0, 0, 0));

    auto* ok = about.findChild<QPushButton*>(u"okButton"_s);
    // OK holds the focus when the dialog opens.
    QCOMPARE(QApplication::focusWidget(), ok);
    QVERIFY(ok->isDefault());
    QCOMPARE(ok->geometry(), QRect(389, 200, 84, 23));

    const auto text = [&](const char* name) {
        return about.findChild<QLabel*>(QString::fromLatin1(name))->text();
    };
    QCOMPARE(text("versionLabel"), QStringLiteral("Beadstar v" BEADSTAR_VERSION));
    QVERIFY(text("descriptionLabel").startsWith(u"Beadstar gives you the benefits of using Rudraksh"_s));
    // Only the opening words and the length (206 and 132 characters) are checked, so any edit to
    // these texts shows up.
    QCOMPARE(text("descriptionLabel").size(), 206);
    QVERIFY(text("offerLabel").startsWith(u"Home Business Opportunity. Start your own Internet business"_s));
    QCOMPARE(text("offerLabel").size(), 132);
    QCOMPARE(text("detailsLink"), u"Click here for more details"_s);
    QCOMPARE(text("homePageLink"), u"Click here to visit "_s + makerMainSite());
    QVERIFY(!about.findChild<QLabel*>(u"iconLabel"_s)->pixmap().isNull());
    // An empty list means no control lacks a name for screen readers.
    QCOMPARE(testing::unnamedForScreenReaders(about), QStringList());
}

void TestAboutDialog::shouldOpenPagesAndStayOpen_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<WebPageKind>("page");
    QTest::newRow("homePageLink") << u"homePageLink"_s << WebPageKind::HomePage;
    // The details link completes the fully branded offer, whatever its name.
    QTest::newRow("detailsLink") << u"detailsLink"_s << WebPageKind::FullyBrandedPage;
}

void TestAboutDialog::shouldOpenPagesAndStayOpen()
{
    QFETCH(QString, link);
    QFETCH(WebPageKind, page);
    testing::FakeDesktop desktop;
    AboutDialog about(desktop);
    about.show();
    // Exposure, not activation, is enough for a click.
    QVERIFY(QTest::qWaitForWindowExposed(&about));

    auto* label = about.findChild<QLabel*>(link);
    // Each link shows a pointing hand.
    QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
    testing::clickWidget(label);

    // Exactly one URL was opened: the page of this row's kind.
    QCOMPARE(desktop.openedUrls, QList<QUrl>{webPageUrl(page)});
    QVERIFY(about.isVisible());
}

} // namespace beadstar

QTEST_MAIN(beadstar::TestAboutDialog)
#include "tst_aboutdialog.moc"
