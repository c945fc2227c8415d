// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "common/fakedesktop.h"
#include "core/textcodec.h"
#include "core/webpages.h"
#include "ui/updatereminder.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using beadstar::encodeText;
using beadstar::testing::FakeDesktop;

namespace {

// Compared exactly, including the lone \r between its two lines.
const QString kQuestion = u"There maybe an update to this software available\rDo you want to check for an update?"_s;

// yyyy-MM-dd, for example 2026-12-13. Rows encode this form to get what the reminder stores.
QString isoDate(QDate date)
{
    return date.toString(u"yyyy-MM-dd"_s);
}

} // namespace

// Each row seeds a stored value (or none), runs checkUpdateReminder once with a fixed day and one
// queued Yes/No answer, then checks whether it asked, whether it opened the download page and what
// date it wrote back.
class TestUpdateReminder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void reminder_data();
    void reminder();
    void noPostponesTheNextQuestion();

private:
    std::unique_ptr<QSettings> openSettings() const;
    QVariant storedValue() const;

    QTemporaryDir m_config;
};

void TestUpdateReminder::initTestCase()
{
    QVERIFY(m_config.isValid());
    // Before the first QSettings: it reads the folder once per process.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
    // Windows keeps them in the registry, which no folder redirects; the
    // user's own would be changed. tst_settingsstore_win checks the store
    // there with the reminder's value.
    if (openSettings()->fileName().startsWith(u"\\HKEY_"_s))
        QSKIP("The settings are in the registry here and cannot be moved aside");
    // The store must now be a file inside the temporary folder, so no row touches the user's real
    // settings.
    QVERIFY(openSettings()->fileName().startsWith(m_config.path()));
}

void TestUpdateReminder::init()
{
    // Emptied before every row, so a value left by the previous row never counts.
    auto settings = openSettings();
    settings->clear();
    settings->sync();
}

std::unique_ptr<QSettings> TestUpdateReminder::openSettings() const
{
    // Each call opens a new QSettings with the same two names, so all of them reach the one store
    // in m_config.
    return std::make_unique<QSettings>(u"beadstar"_s, u"beadstar"_s);
}

// Read through a fresh store, so that only what reached the disk counts.
QVariant TestUpdateReminder::storedValue() const
{
    const auto settings = openSettings();
    // The key is the encoded form of "Duration" under Settings, the same key the rows seed.
    return settings->value(u"Settings/"_s + encodeText(u"Duration"));
}

void TestUpdateReminder::reminder_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QVariant>("stored"); // the raw stored value; invalid: absent
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("downloadOpened");
    QTest::addColumn<QVariant>("storedAfter"); // invalid: today's date

    // A fixed day keeps the rows independent of the real clock; the fake desktop reports it as
    // today.
    const QDate today(2026, 12, 13);
    const auto encoded = [](QDate date) {
        return QVariant(encodeText(isoDate(date)));
    };
    // An invalid storedAfter stands for today's encoded date.
    const QVariant reset;

    QTest::newRow("first start") << today << QVariant() << true << false << false << reset;
    QTest::newRow("stored empty") << today << QVariant(QString()) << true << false << false << reset;
    QTest::newRow("today") << today << encoded(today) << true << false << false << encoded(today);
    // At 14 days nothing is asked and the date is kept. The 15-day rows ask, and reset the date
    // whichever answer is given.
    QTest::newRow("14 days ago") << today << encoded(today.addDays(-14)) << true << false << false
                                 << encoded(today.addDays(-14));
    QTest::newRow("15 days ago, Yes") << today << encoded(today.addDays(-15)) << true << true << true << reset;
    QTest::newRow("15 days ago, No") << today << encoded(today.addDays(-15)) << false << true << false << reset;
    QTest::newRow("14 days ahead") << today << encoded(today.addDays(14)) << true << false << false
                                   << encoded(today.addDays(14));
    // Distance counts in both directions: 15 days ahead asks, 14 days ahead does not.
    QTest::newRow("15 days ahead (clock set back)")
        << today << encoded(today.addDays(15)) << false << true << false << reset;
    QTest::newRow("years ago") << today << encoded(QDate(2001, 1, 1)) << true << true << true << reset;
    // Day boundaries, not 24-hour periods, and the leap day counts.
    QTest::newRow("leap year, 14 days") << QDate(2024, 3, 1) << encoded(QDate(2024, 2, 16)) << true << false << false
                                        << encoded(QDate(2024, 2, 16));
    // From 2024-02-15 to 2024-03-01 is 15 days counting 29 February, while 16 February gives 14.
    QTest::newRow("leap year, 15 days") << QDate(2024, 3, 1) << encoded(QDate(2024, 2, 15)) << true << true << true
                                        << reset;
    // From 2026-12-26 to 2027-01-10 is 15 days, across the change of year.
    QTest::newRow("across the new year") << QDate(2027, 1, 10) << encoded(QDate(2026, 12, 26)) << true << true << true
                                         << reset;
    // A value that is not an ISO date starts the count again instead of
    // silencing the reminder for good.
    QTest::newRow("short date of another locale")
        << today << QVariant(encodeText(u"13/12/2026")) << true << false << false << reset;
    QTest::newRow("plain, unencoded ISO date")
        << today << QVariant(isoDate(today.addDays(-30))) << true << false << false << reset;
    QTest::newRow("ISO date with trailing text")
        << today << QVariant(encodeText(isoDate(today.addDays(-30)) + u"x"_s)) << true << false << false << reset;
    QTest::newRow("impossible date") << today << QVariant(encodeText(u"2026-02-30")) << true << false << false << reset;
    QTest::newRow("damaged bytes") << today << QVariant(u"\u00FF\u0001garbage"_s) << true << false << false << reset;
}

void TestUpdateReminder::reminder()
{
    QFETCH(QDate, today);
    QFETCH(QVariant, stored);
    QFETCH(bool, answer);
    QFETCH(bool, asked);
    QFETCH(bool, downloadOpened);
    QFETCH(QVariant, storedAfter);

    // The seeded value is written back when this QSettings is destroyed at the end of the block.
    if (stored.isValid()) {
        auto settings = openSettings();
        settings->setValue(u"Settings/"_s + encodeText(u"Duration"), stored);
    }

    FakeDesktop desktop;
    desktop.todayDate = today;
    // Only one answer is queued; rows that expect no question leave it unused.
    desktop.yesNoAnswers.enqueue(answer);
    {
        auto settings = openSettings();
        beadstar::checkUpdateReminder(desktop, *settings);
        // The reminder must not leave a group open on the caller's settings.
        QVERIFY(settings->group().isEmpty());
    }

    if (asked) {
        QCOMPARE(desktop.messages.size(), 1);
        QCOMPARE(desktop.messages.first().text, kQuestion);
        QCOMPARE(desktop.messages.first().icon, beadstar::MessageIcon::Information);
        QVERIFY(desktop.messages.first().yesNo);
    } else {
        QVERIFY(desktop.messages.isEmpty());
    }
    const QList<QUrl> expectedUrls =
        downloadOpened ? QList<QUrl>{beadstar::webPageUrl(beadstar::WebPageKind::DownloadPage)} : QList<QUrl>{};
    QCOMPARE(desktop.openedUrls, expectedUrls);

    // Without storedAfter the expected value is today's encoded ISO date.
    const QVariant expectedValue = storedAfter.isValid() ? storedAfter : QVariant(encodeText(isoDate(today)));
    QCOMPARE(storedValue().toString(), expectedValue.toString());
    // The name is stored encoded, never as plain text.
    QVERIFY(!openSettings()->allKeys().contains(u"Settings/Duration"_s));
}

// Answering No still resets the count to that day, so the next question comes 15 days after the
// No, not after the first start.
void TestUpdateReminder::noPostponesTheNextQuestion()
{
    const QDate start(2026, 12, 13);
    const auto runOn = [this](QDate day, bool answer) {
        FakeDesktop desktop;
        desktop.todayDate = day;
        desktop.yesNoAnswers.enqueue(answer);
        auto settings = openSettings();
        beadstar::checkUpdateReminder(desktop, *settings);
        return desktop.messages.size();
    };

    QCOMPARE(runOn(start, false), 0);             // first start: the count begins
    QCOMPARE(runOn(start.addDays(15), false), 1); // asked, answered No
    QCOMPARE(runOn(start.addDays(16), false), 0); // the No moved the date on
    // 29 days after the start is 14 days after the No, so nothing is asked.
    QCOMPARE(runOn(start.addDays(15 + 14), false), 0);
    QCOMPARE(runOn(start.addDays(15 + 15), false), 1);
}

// No widget is shown and the desktop is fake, so a GUI-less application is enough.
QTEST_GUILESS_MAIN(TestUpdateReminder)
#include "tst_updatereminder.moc"
