// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "platform/instancelock.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <memory>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace beadstar {

namespace {

// Whose process id a leftover lock file names.
enum class Owner
{
    Nobody,
    ThisTest,
    OtherProgram,
    DeadProcess
};

} // namespace
} // namespace beadstar

Q_DECLARE_METATYPE(beadstar::Owner)

namespace beadstar {
namespace {

// Ample for a start on a loaded machine; a passing run takes a fraction.
constexpr int kStartTimeout = 20000;
constexpr int kCopies = 20;

// Polls until the condition holds or the time is up. Unlike QTRY_VERIFY it
// does not wait again after a timeout, so a failing run stays short.
template <typename Condition>
bool waitUntil(Condition condition, int timeout)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.hasExpired(timeout))
            return false;
        QTest::qWait(20);
    }
    return true;
}

} // namespace

// Starts the real program as separate processes. Each copy gets its own
// settings folder but all share one runtime folder, as the copies of one
// user do. A copy that gets through the single-copy check runs the update
// reminder, which stores its first date before the main window is built;
// so a settings file tells which copies started. A refused copy says so on
// its error output the moment the lock turns it away, then waits in its
// message box, which no one closes under the offscreen platform; that is
// what a user would see, and cleanup kills it.
class SingleCopyTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void shouldStartOverLeftoverLockFile_data();
    void shouldStartOverLeftoverLockFile();
    void shouldNotFollowPlantedSymlink_data();
    void shouldNotFollowPlantedSymlink();
    void shouldLeaveOneCopyRunningWhenManyStartAtOnce();
    void shouldStartAfterCopyWasKilled();

private:
    QProcess* startProcess(const QString& program, const QStringList& arguments,
                           const QProcessEnvironment& environment);
    QProcess* startCopy(const QString& configName);
    bool startedThrough(const QString& configName) const;
    bool refused(QProcess* copy);
    QString lockPath() const;
    QByteArray lockContent() const;
    bool lockedByAnotherCopy() const;

    std::unique_ptr<QTemporaryDir> m_dir;
    QList<QProcess*> m_processes;
    QHash<QProcess*, QByteArray> m_errorOutput;
};

void SingleCopyTest::initTestCase()
{
    // The probes below are turned away on purpose; their notes are noise.
    QLoggingCategory::setFilterRules(u"beadstar.instancelock.info=false"_s);
}

void SingleCopyTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir(m_dir->path()).mkdir(u"runtime"_s));
    QFile::setPermissions(m_dir->filePath(u"runtime"_s),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

void SingleCopyTest::cleanup()
{
    // Refused copies still sit in their message box; all go, and all are
    // reaped before the next test.
    for (QProcess* process : std::as_const(m_processes))
        process->kill();
    bool allReaped = true;
    for (QProcess* process : std::as_const(m_processes)) {
        if (process->state() != QProcess::NotRunning && !process->waitForFinished(10000))
            allReaped = false;
        // What the copies said (sanitizer reports among it) is kept for the log.
        const QByteArray said = m_errorOutput.value(process) + process->readAllStandardError();
        std::fwrite(said.constData(), 1, size_t(said.size()), stderr);
        delete process;
    }
    m_processes.clear();
    m_errorOutput.clear();
    m_dir.reset();
    QVERIFY(allReaped);
}

QProcess* SingleCopyTest::startProcess(const QString& program, const QStringList& arguments,
                                       const QProcessEnvironment& environment)
{
    auto* process = new QProcess;
    m_processes << process;
    process->setProcessEnvironment(environment);
    process->setStandardOutputFile(QProcess::nullDevice());
    process->start(program, arguments);
    return process;
}

QProcess* SingleCopyTest::startCopy(const QString& configName)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    environment.insert(u"XDG_RUNTIME_DIR"_s, m_dir->filePath(u"runtime"_s));
    environment.insert(u"XDG_CONFIG_HOME"_s, m_dir->filePath(configName));
    // Whatever the user's logging set-up, the lock's notes show, marked.
    environment.insert(u"QT_LOGGING_RULES"_s, u"beadstar.instancelock.info=true"_s);
    environment.insert(u"QT_MESSAGE_PATTERN"_s, u"[%{category}|%{type}] %{message}"_s);
    return startProcess(QStringLiteral(BEADSTAR_EXECUTABLE), {}, environment);
}

bool SingleCopyTest::startedThrough(const QString& configName) const
{
    return QFileInfo(m_dir->filePath(configName + u"/beadstar/beadstar.conf"_s)).size() > 0;
}

bool SingleCopyTest::refused(QProcess* copy)
{
    QByteArray& output = m_errorOutput[copy];
    output += copy->readAllStandardError();
    return output.contains("[beadstar.instancelock|info] Another copy is running");
}

QString SingleCopyTest::lockPath() const
{
    return m_dir->filePath(u"runtime/beadstar.lock"_s);
}

QByteArray SingleCopyTest::lockContent() const
{
    QFile file(lockPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Asks as one more copy would; the probe lets go again at once.
bool SingleCopyTest::lockedByAnotherCopy() const
{
    InstanceLock probe(lockPath());
    return !probe.tryLock();
}

void SingleCopyTest::shouldStartOverLeftoverLockFile_data()
{
    QTest::addColumn<QByteArray>("content"); // "%1" stands for the owner's process id
    QTest::addColumn<Owner>("owner");

    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    QByteArray garbage("\0\xff\xfe\x01 not a lock \x7f\n\n", 18);
    for (int i = 0; i < 4096; ++i)
        garbage += char((i * 37 + 11) % 256);

    // A crash between creating the file and writing it.
    QTest::newRow("empty") << QByteArray() << Owner::Nobody;
    QTest::newRow("garbage bytes") << garbage << Owner::Nobody;
    // The machine was renamed; the process id is even alive here.
    QTest::newRow("another host") << QByteArray("%1\nbeadstar\nsome-other-host.example\n") << Owner::ThisTest;
    // The old owner died and its process id went to an unrelated program.
    QTest::newRow("live process of another program") << "%1\nbeadstar\n" + host + '\n' << Owner::OtherProgram;
    QTest::newRow("dead process") << "%1\nbeadstar\n" + host + '\n' << Owner::DeadProcess;
}

void SingleCopyTest::shouldStartOverLeftoverLockFile()
{
    QFETCH(QByteArray, content);
    QFETCH(Owner, owner);

    qint64 pid = 0;
    if (owner == Owner::ThisTest) {
        pid = QCoreApplication::applicationPid();
    } else if (owner == Owner::OtherProgram) {
        QProcess* sleeper = startProcess(u"sleep"_s, {u"300"_s}, QProcessEnvironment::systemEnvironment());
        QVERIFY(sleeper->waitForStarted());
        pid = sleeper->processId();
    } else if (owner == Owner::DeadProcess) {
        QProcess* gone = startProcess(u"true"_s, {}, QProcessEnvironment::systemEnvironment());
        QVERIFY(gone->waitForStarted());
        pid = gone->processId();
        QVERIFY(gone->waitForFinished());
        QCOMPARE(::kill(pid_t(pid), 0), -1);
    }
    if (pid != 0)
        content.replace("%1", QByteArray::number(pid));
    QFile leftover(lockPath());
    QVERIFY(leftover.open(QIODevice::WriteOnly));
    QCOMPARE(leftover.write(content), content.size());
    leftover.close();

    QProcess* copy = startCopy(u"copy"_s);

    QVERIFY(waitUntil([&] { return startedThrough(u"copy"_s); }, kStartTimeout));
    QCOMPARE(copy->state(), QProcess::Running);
    QVERIFY(lockedByAnotherCopy());
    QCOMPARE(lockContent(), QByteArray::number(copy->processId()) + '\n');
}

void SingleCopyTest::shouldNotFollowPlantedSymlink_data()
{
    QTest::addColumn<bool>("targetExists");

    QTest::newRow("to a file") << true;
    QTest::newRow("to nothing yet") << false;
}

void SingleCopyTest::shouldNotFollowPlantedSymlink()
{
    QFETCH(bool, targetExists);
    const QString elsewhere = m_dir->filePath(u"elsewhere"_s);
    const QByteArray kept("someone else's file\n");
    QFile target(elsewhere);
    if (targetExists) {
        QVERIFY(target.open(QIODevice::WriteOnly));
        QCOMPARE(target.write(kept), kept.size());
        target.close();
    }
    const QFile::Permissions permissions = target.permissions();
    QVERIFY(QFile::link(elsewhere, lockPath()));

    startCopy(u"copy"_s);

    // The copy cannot check for others here, and runs rather than being
    // locked out; nothing is created or written behind the link.
    QVERIFY(waitUntil([&] { return startedThrough(u"copy"_s); }, kStartTimeout));
    QVERIFY(QFileInfo(lockPath()).isSymLink());
    QCOMPARE(target.exists(), targetExists);
    if (targetExists) {
        QVERIFY(target.open(QIODevice::ReadOnly));
        QCOMPARE(target.readAll(), kept);
        QCOMPARE(target.permissions(), permissions);
    }
}

void SingleCopyTest::shouldLeaveOneCopyRunningWhenManyStartAtOnce()
{
    QList<QProcess*> copies;
    for (int i = 0; i < kCopies; ++i)
        copies << startCopy(u"copy%1"_s.arg(i));
    const auto startedCount = [&] {
        int started = 0;
        for (int i = 0; i < kCopies; ++i)
            started += int(startedThrough(u"copy%1"_s.arg(i)));
        return started;
    };
    const auto refusedCount = [&] {
        int refusals = 0;
        for (QProcess* copy : std::as_const(copies))
            refusals += int(refused(copy));
        return refusals;
    };

    // Every copy either gets through or is refused; both are seen as they
    // happen, so nothing has to wait a fixed time.
    QVERIFY(waitUntil([&] { return startedCount() + refusedCount() >= kCopies; }, 45000));

    QCOMPARE(startedCount(), 1);
    QCOMPARE(refusedCount(), kCopies - 1);
    QProcess* running = nullptr;
    for (int i = 0; i < kCopies; ++i) {
        if (startedThrough(u"copy%1"_s.arg(i)))
            running = copies[i];
        else // turned away, and still in its message box or ended after it
            QVERIFY(refused(copies[i]) &&
                    (copies[i]->state() == QProcess::Running || copies[i]->exitStatus() == QProcess::NormalExit));
    }
    QCOMPARE(running->state(), QProcess::Running);
    QVERIFY(lockedByAnotherCopy());
    QCOMPARE(lockContent(), QByteArray::number(running->processId()) + '\n');
}

void SingleCopyTest::shouldStartAfterCopyWasKilled()
{
    QProcess* crashed = startCopy(u"crashed"_s);
    QVERIFY(waitUntil([&] { return startedThrough(u"crashed"_s); }, kStartTimeout));
    QVERIFY(lockedByAnotherCopy());
    const qint64 crashedPid = crashed->processId();
    crashed->kill(); // SIGKILL: no chance to tidy up
    QVERIFY(crashed->waitForFinished());
    QCOMPARE(lockContent(), QByteArray::number(crashedPid) + '\n');

    QProcess* next = startCopy(u"next"_s);

    QVERIFY(waitUntil([&] { return startedThrough(u"next"_s); }, kStartTimeout));
    QCOMPARE(next->state(), QProcess::Running);
    QVERIFY(lockedByAnotherCopy());
    QCOMPARE(lockContent(), QByteArray::number(next->processId()) + '\n');
}

} // namespace beadstar

QTEST_GUILESS_MAIN(beadstar::SingleCopyTest)
#include "tst_singlecopy.moc"
