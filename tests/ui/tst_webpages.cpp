// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "common/fakedesktop.h"
#include "core/webpages.h"
#include "ui/programwindow.h"
#include "ui/webpage.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

using namespace Qt::Literals::StringLiterals;
using beadstar::BannerChoice;
using beadstar::WebPageKind;
using beadstar::testing::FakeDesktop;

// Registering both enums with the meta-type system is what lets QTest::addColumn and QFETCH carry
// them as data-table values.
Q_DECLARE_METATYPE(BannerChoice)
Q_DECLARE_METATYPE(WebPageKind)

class TestWebPages : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void configuredSites();
    void pageAddresses_data();
    void pageAddresses();
    void everyOpenIsItsOwnHandOver();
    void coBrandNumber_data();
    void coBrandNumber();
    void coBrandRandomize_data();
    void coBrandRandomize();
};

void TestWebPages::cleanup()
{
    // QTRY_VERIFY keeps spinning the event loop until its timeout, so windows closed or deleted
    // late still get the chance to go before the next test starts with an empty desktop.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestWebPages::configuredSites()
{
    // The referral carries personal data: every site the program can open
    // must be reached over https, and the root handed to the referral
    // receiver must be the program's own site with a trailing slash.
    for (const QString& site : {beadstar::makerMainSite(), beadstar::makerHelpSite(), beadstar::programSite()}) {
        // StrictMode makes a malformed address fail isValid instead of being quietly repaired by
        // the tolerant parser.
        const QUrl url(site, QUrl::StrictMode);
        QVERIFY2(url.isValid(), qPrintable(site));
        QCOMPARE(url.scheme(), u"https"_s);
        QVERIFY2(!url.host().isEmpty(), qPrintable(site));
        // Page addresses are built by appending a path that starts with "/", as in programSite() +
        // "/download-beadstar.html", so a trailing slash here would give "//".
        QVERIFY2(!site.endsWith(u'/'), qPrintable(site));
    }
    QCOMPARE(beadstar::programSiteRoot(), beadstar::programSite() + u'/');
    // The name shown for the maker's site is the bare host, so no scheme, path or port text
    // reaches the user.
    QCOMPARE(beadstar::makerMainSiteDisplayName(), QUrl(beadstar::makerMainSite()).host());
    QVERIFY(!beadstar::makerMainSiteDisplayName().contains(u':'));
}

void TestWebPages::pageAddresses_data()
{
    // openedAlone says whether openWebPage may be called with the kind by itself; expected is the
    // exact address string webPageUrl must return.
    QTest::addColumn<WebPageKind>("kind");
    QTest::addColumn<bool>("openedAlone");
    QTest::addColumn<QString>("expected");

    using namespace beadstar;
    QTest::newRow("home") << WebPageKind::HomePage << true << makerMainSite();
    QTest::newRow("catalogue") << WebPageKind::SoftwareCataloguePage << true
                               << makerMainSite() + u"/starloomsoftwares"_s;
    QTest::newRow("donate") << WebPageKind::DonatePage << true << makerHelpSite() + u"/donate.html"_s;
    QTest::newRow("fully branded") << WebPageKind::FullyBrandedPage << true
                                   << makerHelpSite() + u"/fully-branded.html"_s;
    QTest::newRow("co-brand") << WebPageKind::CoBrandPage << true << makerHelpSite() + u"/co-brand.html"_s;
    QTest::newRow("online help") << WebPageKind::OnlineHelpPage << true << programSite() + u"/beadstar-help.html"_s;
    QTest::newRow("download") << WebPageKind::DownloadPage << true << programSite() + u"/download-beadstar.html"_s;
    // Opened only with its query, by the referral form.
    QTest::newRow("refer a friend") << WebPageKind::ReferAFriendPage << false
                                    << makerMainSite() + u"/strl-refer-a-friend.php"_s;
}

void TestWebPages::pageAddresses()
{
    // Every kind must map to a bare address with no query or fragment; only openWebPage callers
    // that need one add it.
    QFETCH(WebPageKind, kind);
    QFETCH(bool, openedAlone);
    QFETCH(QString, expected);

    const QUrl url = beadstar::webPageUrl(kind);
    QCOMPARE(url.toString(), expected);
    QVERIFY(!url.hasQuery());
    QVERIFY(!url.hasFragment());
    // Refer-a-friend is skipped here, because opening it without its query would be meaningless.
    if (openedAlone) {
        FakeDesktop desktop;
        beadstar::openWebPage(desktop, kind);
        // Comparing whole lists requires exactly one hand-over to the desktop, carrying the same
        // address webPageUrl gives.
        QCOMPARE(desktop.openedUrls, QList<QUrl>{url});
        QVERIFY(desktop.messages.isEmpty());
    }
}

// Opening the same page twice hands it over twice, with no de-duplication, and the QUrl overload
// passes any address through unchanged, query included.
void TestWebPages::everyOpenIsItsOwnHandOver()
{
    FakeDesktop desktop;
    beadstar::openWebPage(desktop, WebPageKind::DonatePage);
    beadstar::openWebPage(desktop, WebPageKind::DonatePage);
    const QUrl donate = beadstar::webPageUrl(WebPageKind::DonatePage);
    QCOMPARE(desktop.openedUrls, (QList<QUrl>{donate, donate}));

    const QUrl anyAddress(u"https://elsewhere.example/x?y=1"_s);
    beadstar::openWebPage(desktop, anyAddress);
    // last() because the two donate entries stay recorded ahead of it.
    QCOMPARE(desktop.openedUrls.last(), anyAddress);
}

void TestWebPages::coBrandNumber_data()
{
    // Row names trace r through 1 + 6r to the rounded number; ties go to the even neighbour
    // (1.5→2, 2.5→2, 6.5→6), so the rows just either side of a tie fix the rounding direction.
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("number");
    QTest::addColumn<BannerChoice>("choice");

    QTest::newRow("0 -> 1") << 0.0 << 1 << BannerChoice::CoBrand;
    // Just below 1/12 gives just below 1.5, which rounds down to 1.
    QTest::newRow("just below the 1.5 tie") << 1.0 / 12.0 - 1e-9 << 1 << BannerChoice::CoBrand;
    QTest::newRow("1/12 -> 1.5 -> 2") << 1.0 / 12.0 << 2 << BannerChoice::FullBrand;
    QTest::newRow("0.25 -> 2.5 -> 2") << 0.25 << 2 << BannerChoice::FullBrand;
    QTest::newRow("just above 2.5 -> 3") << 0.25 + 1e-9 << 3 << BannerChoice::CoBrand;
    QTest::newRow("5/12 -> 3.5 -> 4") << 5.0 / 12.0 << 4 << BannerChoice::FullBrand;
    QTest::newRow("0.5 -> 4") << 0.5 << 4 << BannerChoice::FullBrand;
    QTest::newRow("7/12 -> 4.5 -> 4") << 7.0 / 12.0 << 4 << BannerChoice::FullBrand;
    // 0.7 gives 5.2, nowhere near a tie, so ordinary rounding gives 5; odd numbers 1, 3 and 5 pick
    // the co-brand banner, even ones the full brand.
    QTest::newRow("0.7 -> 5.2 -> 5") << 0.7 << 5 << BannerChoice::CoBrand;
    QTest::newRow("0.75 -> 5.5 -> 6") << 0.75 << 6 << BannerChoice::FullBrand;
    QTest::newRow("11/12 -> 6.5 -> 6") << 11.0 / 12.0 << 6 << BannerChoice::FullBrand;
    // Only 7 keeps the layout, so r must clear 11/12 to reach it.
    QTest::newRow("just above 6.5 -> 7") << 11.0 / 12.0 + 1e-9 << 7 << BannerChoice::KeepLayout;
    // 1 − 2⁻⁵³ is the largest double below 1; it gives 6.999…, so the top of the range still maps
    // to 7 and never to 8.
    QTest::newRow("largest r -> 7") << 1.0 - 0x1p-53 << 7 << BannerChoice::KeepLayout;
}

void TestWebPages::coBrandNumber()
{
    QFETCH(double, r);
    QFETCH(int, number);
    QFETCH(BannerChoice, choice);

    // Both steps are checked separately, so a wrong number and a wrong choice for a right number
    // fail in different places.
    QCOMPARE(beadstar::coBrandRandomNumber(r), number);
    QCOMPARE(beadstar::bannerChoiceFor(number), choice);
}

void TestWebPages::coBrandRandomize_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<BannerChoice>("choice");
    QTest::addColumn<QString>("inFront");

    // Both stacking orders are tried below, so that every outcome has to
    // change (or keep) what lies in front.
    QTest::newRow("full brand") << 0.25 << BannerChoice::FullBrand << u"fullBrandBanner"_s;
    // 0.0 gives 1: co-brand.
    QTest::newRow("co-brand") << 0.0 << BannerChoice::CoBrand << u"coBrandBanner"_s;
    // 0.99 gives 6.94, which rounds to 7: keep layout; the inFront value of this row is replaced
    // below by whichever banner was already on top.
    QTest::newRow("keep layout") << 0.99 << BannerChoice::KeepLayout << u"fullBrandBanner"_s;
}

void TestWebPages::coBrandRandomize()
{
    QFETCH(double, r);
    QFETCH(BannerChoice, choice);
    QFETCH(QString, inFront);

    // The two banners cover the same rectangle; the later-created full-brand banner stacks above,
    // unless raise() puts the co-brand one on top.
    for (const bool coBrandLaidOutInFront : {false, true}) {
        QWidget frame;
        frame.resize(200, 100);
        auto* coBrandBanner = new QWidget(&frame);
        coBrandBanner->setObjectName(u"coBrandBanner"_s);
        auto* fullBrandBanner = new QWidget(&frame);
        fullBrandBanner->setObjectName(u"fullBrandBanner"_s);
        for (QWidget* banner : {coBrandBanner, fullBrandBanner})
            banner->setGeometry(0, 0, 200, 100);
        if (coBrandLaidOutInFront)
            coBrandBanner->raise();

        FakeDesktop desktop;
        // Exactly one random value is queued, and the check after the call proves chooseBanner
        // consumed exactly one.
        desktop.randoms.enqueue(r);
        QCOMPARE(beadstar::chooseBanner(desktop, *coBrandBanner, *fullBrandBanner), choice);
        QVERIFY(desktop.randoms.isEmpty());

        QString expected = inFront;
        if (choice == BannerChoice::KeepLayout)
            expected = coBrandLaidOutInFront ? u"coBrandBanner"_s : u"fullBrandBanner"_s;
        // childAt at the frame's centre returns the topmost of the two overlapping banners, that
        // is, the one in front.
        QCOMPARE(frame.childAt(100, 50)->objectName(), expected);
    }
}

QTEST_MAIN(TestWebPages)
#include "tst_webpages.moc"
