// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

// The single-copy lock on Windows: one holder at a time, in this process or
// another, and free again the moment its holder is killed.
//
// The other holder is this test program started again with
// BEADSTAR_HOLD_LOCK naming the lock: it takes the lock, says "held" and
// waits to be killed.

#include "platform/instancelock.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace beadstar {

namespace {

constexpr auto kHoldVariable = "BEADSTAR_HOLD_LOCK";

int holdLock(const QString& path)
{
    InstanceLock lock(path);
    if (!lock.tryLock() || !lock.isLocked())
        return 1;
    std::fputs("held\n", stdout);
    std::fflush(stdout);
    for (;;)
        QThread::sleep(60);
}

} // namespace

class InstanceLockWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void shouldKeepOneHolderInThisProcess();
    void shouldRefuseWhileAnotherProcessHolds();
    void shouldRunWhereTheLockCannotBeChecked();
    void shouldLieInTheLocalApplicationData();

private:
    QProcess* startHolder(const QString& path);
};

void InstanceLockWindowsTest::initTestCase()
{
    // The refusals below are on purpose.
    QLoggingCategory::setFilterRules(u"beadstar.instancelock.info=false\nbeadstar.instancelock.warning=false"_s);
}

QProcess* InstanceLockWindowsTest::startHolder(const QString& path)
{
    auto* holder = new QProcess(this);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kHoldVariable), path);
    holder->setProcessEnvironment(environment);
    holder->start(QCoreApplication::applicationFilePath(), {});
    return holder;
}

void InstanceLockWindowsTest::shouldKeepOneHolderInThisProcess()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The folder is made when it is missing.
    const QString path = dir.filePath(u"local/beadstar/beadstar.lock"_s);
    {
        InstanceLock first(path);
        QVERIFY(first.tryLock());
        QVERIFY(first.isLocked());
        QVERIFY(first.tryLock()); // asked again by its holder
        InstanceLock second(path);
        QVERIFY(!second.tryLock());
        QVERIFY(!second.isLocked());
        // The holder's process id, for people who look.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray::number(QCoreApplication::applicationPid()) + "\r\n");
    }
    InstanceLock after(path);
    QVERIFY(after.tryLock());
}

void InstanceLockWindowsTest::shouldRefuseWhileAnotherProcessHolds()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"beadstar.lock"_s);

    QProcess* holder = startHolder(path);
    QVERIFY(holder->waitForStarted(20000));
    QVERIFY(holder->waitForReadyRead(20000));
    QCOMPARE(holder->readAllStandardOutput().trimmed(), QByteArray("held"));
    {
        InstanceLock probe(path);
        QVERIFY(!probe.tryLock());
    }

    // Killed without a chance to tidy up: the system lets go of its lock.
    holder->kill();
    QVERIFY(holder->waitForFinished(20000));
    QVERIFY(QFileInfo::exists(path));
    InstanceLock next(path);
    QElapsedTimer waited;
    waited.start();
    bool locked = next.tryLock() && next.isLocked();
    // The system frees the locks of an ended process soon, not at once.
    while (!locked && !waited.hasExpired(10000)) {
        QTest::qWait(50);
        locked = next.tryLock() && next.isLocked();
    }
    QVERIFY(locked);
}

void InstanceLockWindowsTest::shouldRunWhereTheLockCannotBeChecked()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A folder where the file should be: the copy runs, holding nothing.
    const QString path = dir.filePath(u"beadstar.lock"_s);
    QVERIFY(QDir(dir.path()).mkdir(u"beadstar.lock"_s));
    InstanceLock lock(path);
    QVERIFY(lock.tryLock());
    QVERIFY(!lock.isLocked());
    QVERIFY(QFileInfo(path).isDir());
}

void InstanceLockWindowsTest::shouldLieInTheLocalApplicationData()
{
    const QString local = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    QVERIFY(!local.isEmpty());
    QCOMPARE(InstanceLock::defaultPath(), local + u"/beadstar/beadstar.lock"_s);
}

} // namespace beadstar

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsSet(beadstar::kHoldVariable))
        return beadstar::holdLock(qEnvironmentVariable(beadstar::kHoldVariable));
    QCoreApplication application(argc, argv);
    beadstar::InstanceLockWindowsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_instancelock_win.moc"
