// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "common/testfiles.h"
#include "platform/settingsstore.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace beadstar {

namespace {

// What stands where the settings file belongs.
enum class SettingsFile
{
    Missing,
    Regular,
    Fifo,
    Folder,
    FileForItsFolder, // a file where the settings' folder belongs
};

} // namespace

} // namespace beadstar

Q_DECLARE_METATYPE(beadstar::SettingsFile)

namespace beadstar {

// The program's settings are read without ever waiting on what stands in
// their place, and every write that does not reach the disk says why.
class TestSettingsStore : public QObject
{
    Q_OBJECT

private slots:
    void keepsOrSaysWhy_data();
    void keepsOrSaysWhy();
};

void TestSettingsStore::keepsOrSaysWhy_data()
{
    QTest::addColumn<SettingsFile>("existing");
    QTest::addColumn<QString>("storedBefore"); // Settings/Language read at the start
    QTest::addColumn<QString>("reason");       // why nothing was kept, or nothing

    QTest::newRow("no file yet") << SettingsFile::Missing << QString() << QString();
    QTest::newRow("a file") << SettingsFile::Regular << u"hi"_s << QString();
    QTest::newRow("a FIFO") << SettingsFile::Fifo << QString() << u"it is not a regular file"_s;
    QTest::newRow("a folder") << SettingsFile::Folder << QString() << u"it is not a regular file"_s;
    QTest::newRow("a file where its folder belongs")
        << SettingsFile::FileForItsFolder << QString() << u"Not a directory"_s;
}

void TestSettingsStore::keepsOrSaysWhy()
{
    QFETCH(SettingsFile, existing);
    QFETCH(QString, storedBefore);
    QFETCH(QString, reason);

    QTemporaryDir config;
    QVERIFY(config.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    const QString folder = config.filePath(u"beadstar"_s);
    const QString file = folder + u"/beadstar.conf"_s;
    if (existing == SettingsFile::FileForItsFolder)
        QVERIFY(testing::writeAll(folder, "in the way\n"));
    else
        QVERIFY(QDir().mkpath(folder));
    switch (existing) {
    case SettingsFile::Missing:
    case SettingsFile::FileForItsFolder:
        break;
    case SettingsFile::Regular:
        QVERIFY(testing::writeAll(file, "[Settings]\nLanguage=hi\n"));
        break;
    case SettingsFile::Fifo:
        QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        break;
    case SettingsFile::Folder:
        QVERIFY(QDir().mkdir(file));
        break;
    }

    // Opened on a thread of its own, so that a start that waits on the FIFO
    // fails the test instead of hanging it; a writer then lets it go.
    std::unique_ptr<QSettings> settings;
    std::atomic<bool> opened = false;
    QThread* const testThread = QThread::currentThread();
    std::thread opening([&settings, &opened, testThread] {
        settings = openProgramSettings();
        settings->moveToThread(testThread);
        opened = true;
    });
    for (int waited = 0; waited < 100 && !opened; ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const bool openedInTime = opened;
    if (!openedInTime) {
        const int writer = ::open(QFile::encodeName(file).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (writer >= 0)
            ::close(writer);
    }
    opening.join();
    QVERIFY2(openedInTime, "Reading the settings waited on what stands in their place");

    QCOMPARE(settings->value(u"Settings/Language"_s).toString(), storedBefore);
    settings->setValue(u"Settings/Language"_s, u"ta"_s);
    const QString kept = keepSettings(*settings);
    if (reason.isEmpty()) {
        QCOMPARE(kept, QString());
        QVERIFY(testing::readAll(file).contains("Language=ta"));
        return;
    }
    QVERIFY2(kept.startsWith(u"The settings could not be kept in "_s + file + u": "_s), qPrintable(kept));
    QVERIFY2(kept.endsWith(reason + u"."_s), qPrintable(kept));
    // Whatever stood there is left as it was.
    struct stat after;
    const bool stillThere = ::lstat(QFile::encodeName(file).constData(), &after) == 0;
    switch (existing) {
    case SettingsFile::Fifo:
        QVERIFY(stillThere && S_ISFIFO(after.st_mode));
        break;
    case SettingsFile::Folder:
        QVERIFY(stillThere && S_ISDIR(after.st_mode));
        QCOMPARE(QDir(file).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
        break;
    default:
        QCOMPARE(testing::readAll(folder), QByteArray("in the way\n"));
        break;
    }
}

} // namespace beadstar

QTEST_GUILESS_MAIN(beadstar::TestSettingsStore)

#include "tst_settingsstore.moc"
